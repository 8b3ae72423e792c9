// The friend bar: the rows of each tab, the slide open and closed, the followers' guide and the touch
// routing to its list.
#include <memory>
#include <string>
#include <vector>

#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/GUIFriend.h"
#include "Game/Friend/ItemBtnFriend.h"
#include "Game/Friend/TableViewFriend.h"
#include "Game/Friend/net/ReceiveGetFriendList.h"
#include "Gui/GUIMgr.h"
#include "Gui/RenderingSurface.h"
#include "HudFixture.h"
#include "Network/packet/CommandId.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "farmload/FarmBytes.h"

namespace {

using farmtest::Bytes;
using farmtest::ReplyBuilder;

// The tests drive a real GUIFriend without a server: giveFriends() builds the bytes of a friend
// list reply, lets the reply class parse them and hands the result to the friend manager. A
// refresh() of the bar then turns that data into rows. The first refresh only makes the list and a
// later one fills it, which is why tests that need rows call it twice. Sliding runs over time, so
// positions are read after a step().
class FriendBarTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        utility = new Utility();
        // The frames are registered before the bar is built, so that it finds pictures with known
        // sizes.
        guitest::addFrame("guiFriend/bgGuiFriend.png", 800, 200);
        guitest::addFrame("guiFriend/imgSlotFriend.png", 80, 90);
        guitest::addFrame("guiFriend/btn_tab_friend.png", 100, 40);
        // The player's own id lies outside the friends' ids, which count up from 7.
        dataMgr->getMyInfo()->setUId(100);
        friendMgr = new FriendMgr();
        guiMgr = new GUIMgr();
        bar = new GUIFriend();
        guiMgr->friendBar = bar;
        bar->initWithParent(2, false);
    }
    void TearDown() override {
        // The GUI manager's pointer is cleared before the bar goes, so deleting the manager later
        // never meets a freed bar. The rest is freed in reverse order of creation, and the globals
        // are set to null for the next test.
        guiMgr->friendBar = nullptr;
        delete bar;
        delete guiMgr;
        guiMgr = nullptr;
        delete friendMgr;
        friendMgr = nullptr;
        delete utility;
        utility = nullptr;
        HudTest::TearDown();
    }

    // Friends 7 (asking for help) and 8, as the server's friend list gives them.
    void giveFriends() { giveFriends({"n7", "n8"}); }
    // Friends 7, 8, ... of these names.
    void giveFriends(const std::vector<std::string>& names) {
        // The fields must be written in the order readData() takes them: a short with the count,
        // then for each friend the id, a number, the name and three more strings. The names {"n7",
        // "n8"} give a count of 2 and the ids 7 and 8.
        ReplyBuilder r(cmd::kGetDataNpcFriend, 0);
        r.putShort(static_cast<int16_t>(names.size()));
        for (int uid = 7; uid < 7 + static_cast<int>(names.size()); ++uid) {
            r.putInt(uid);
            r.putInt(3);
            r.putString(names[static_cast<size_t>(uid - 7)]);
            r.putString("");
            r.putString("f" + std::to_string(uid));
            r.putString("s" + std::to_string(uid));
        }
        const Bytes payload = r.bytes();
        // The reply is given a pointer into payload, so payload has to outlive the reading.
        ReceiveGetFriendList reply(reinterpret_cast<const char*>(payload.data()),
                                   static_cast<int>(payload.size()));
        reply.readData();
        friendMgr->initData(&reply);
    }
    std::vector<int> rowKinds() {
        std::vector<int> kinds;
        for (const FriendObj& row : bar->getTableFriend()->getRowList()) kinds.push_back(row.kind);
        return kinds;
    }
    float surfaceY() { return bar->getSurface()->getPositionY(); }
    float barHeight() { return bar->getImage(GUIFriend::IMG_BACKGROUND)->getHeight(); }

    GUIFriend* bar = nullptr;
};

TEST_F(FriendBarTest, TheFriendTabStartsWithTheFanPageAndTheConnectRowThenTheFriends) {
    bar->refresh();  // makes the empty list
    ASSERT_NE(bar->getTableFriend(), nullptr);
    EXPECT_TRUE(bar->getTableFriend()->getRowList().empty());
    giveFriends();
    bar->refresh();
    const std::vector<int> kinds = rowKinds();
    // Stops before kinds[0] and kinds[1] are read from a list that is too short.
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], FriendObj::kFanPage);
    EXPECT_EQ(kinds[1], FriendObj::kConnectFacebook);
    for (size_t i = 2; i < kinds.size(); ++i) EXPECT_EQ(kinds[i], FriendObj::kPlayer);
    // The table view must agree with the row list; a difference would leave rows undrawn or ask
    // for rows that do not exist.
    EXPECT_EQ(bar->getTableFriend()->getTableView()->numberOfCells(), kinds.size());
}

TEST_F(FriendBarTest, TheFollowersTabGuidesWhenEmptyAndTheNextReleaseHidesTheGuide) {
    bar->refresh();
    // The release is called directly with a button id and no button object, so the tab is chosen
    // by the id alone.
    bar->onButtonRelease(GUIFriend::TAB_FOLLOWER, nullptr);
    EXPECT_TRUE(bar->isTabFollower());
    EXPECT_TRUE(bar->getTableFriend()->getRowList().empty());
    EXPECT_TRUE(bar->getGuideLabel()->isVisible());
    bar->onButtonRelease(GUIFriend::TAB_HELP, nullptr);
    EXPECT_FALSE(bar->getGuideLabel()->isVisible());
    EXPECT_TRUE(bar->isShowingTabHelp());
    bar->onButtonRelease(GUIFriend::TAB_FRIEND, nullptr);
    EXPECT_TRUE(bar->isTabFriend());
    EXPECT_EQ(rowKinds().front(), FriendObj::kFanPage);
}

TEST_F(FriendBarTest, TheBarSlidesOpenAndClosedAndSetShowFriendEndsOppositeToItsFlag) {
    EXPECT_FALSE(bar->isShowFriend());
    EXPECT_FALSE(bar->isVisible());
    // Closed, the bar rests one and a half heights below zero; open, it rests at half a height.
    // For a background 200 high that is -300 and 100.
    EXPECT_FLOAT_EQ(surfaceY(), -1.5f * barHeight());

    bar->moveGuiFriend();
    // Long enough for the slide to end; the exact positions hold only once it is over.
    step(0.3f);
    EXPECT_TRUE(bar->isShowFriend());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(surfaceY(), barHeight() / 2);
    // Drawn at its size, not at the zero scale that hiding it at set-up gave it.
    EXPECT_FLOAT_EQ(bar->getSurface()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(bar->getSurface()->getScaleY(), 1.0f);

    bar->setShowFriend(true);  // on an open bar: closes it
    step(0.3f);
    EXPECT_FALSE(bar->isShowFriend());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FLOAT_EQ(surfaceY(), -1.5f * barHeight());

    bar->offGuiFriend();  // already closed: nothing
    EXPECT_FALSE(bar->isShowFriend());
}

TEST_F(FriendBarTest, TheBackgroundSwallowsTouchesAndRowsAreButtonsOfTheBar) {
    giveFriends();
    // Two calls, as the first only makes the list and the second fills in the rows.
    bar->refresh();
    bar->refresh();
    bar->moveGuiFriend();
    step(0.3f);
    // The top right of the panel, away from the list and the tabs.
    Image* panel = bar->getImage(GUIFriend::IMG_BACKGROUND);
    // The panel's position is in its parent's coordinates, so the parent converts it to world
    // space. An offset of 0.45 of the size stays just inside the edge, which lies at half the size
    // from the centre.
    const eng::Point corner = panel->getParent()->convertToWorldSpace(
        eng::Point(panel->getPositionX() + 0.45f * panel->getWidth(),
                   panel->getPositionY() - 0.45f * panel->getHeight()));
    begin(corner);
    EXPECT_TRUE(bar->getSurface()->isVisible());
    end(corner);

    int rows = 0;
    // Rows are registered with the bar as buttons, numbered from kFirstRowButtonId. An id without
    // a button yields a null pointer, which the cast passes on as null, so gaps add 0 and each row
    // adds 1.
    for (int id = TableViewFriend::kFirstRowButtonId; id < TableViewFriend::kFirstRowButtonId + 10; ++id)
        rows += dynamic_cast<ItemBtnFriend*>(bar->getButton(id)) != nullptr;
    EXPECT_GE(rows, 1);
}

TEST_F(FriendBarTest, EachNameUnderItsAvatarStaysInsideItsRowOfTheList) {
    // The slot and its star at the package's sizes: the list's rows are 1.4 slots wide.
    guitest::addFrame("guiFriend/imgIconStarLevel.png", 32, 32);
    // Short and long names together: one fits easily, while the longest cannot be shown whole
    // inside a row.
    giveFriends({"Cedar farm", "Birch farm", "Neighbour farm of the valley", "Ann"});
    bar->refresh();
    bar->refresh();
    bar->moveGuiFriend();
    step(0.3f);
    int names = 0;
    for (int id = TableViewFriend::kFirstRowButtonId; id < TableViewFriend::kFirstRowButtonId + 10; ++id) {
        auto* row = dynamic_cast<ItemBtnFriend*>(bar->getButton(id));
        // Skips ids without a row and rows that hide their name, as the fan page row does.
        if (!row || !row->getNameLabel()->isVisible()) continue;
        auto* cell = dynamic_cast<eng::TableViewCell*>(row->image->getParent());
        ASSERT_NE(cell, nullptr);
        // The slot is laid out from the cell's own origin and carried to world space, so that it
        // can be compared with the name's box.
        const eng::Rect slot =
            cell->getNodeToWorldTransform().apply(eng::Rect(eng::Point(), cell->getSlotSize()));
        LabelBM* name = row->getNameLabel();
        // A bounding box is given in the parent's coordinates, hence the parent's transform and
        // not the label's own.
        const eng::Rect box = name->getParent()->getNodeToWorldTransform().apply(name->getBoundingBox());
        EXPECT_GE(box.getMinX(), slot.getMinX()) << name->getString();
        EXPECT_LE(box.getMaxX(), slot.getMaxX()) << name->getString();
        // Smaller, but not past reading.
        EXPECT_GE(name->getScaleX(), 0.6f) << name->getString();
        ++names;
    }
    // Without this count the loop would also pass if it had found no names at all to check.
    EXPECT_EQ(names, 4);
}

}  // namespace
