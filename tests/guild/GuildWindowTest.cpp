// The guild window's tabs and panels as the player touches them: which panel each tab shows in and
// out of a guild, the request badge, the guild list's order and fitted names, the create form's name
// and level rules, the logo grid, the join requests' order and the member panel's join button.
#include <gtest/gtest.h>

#include "Game/Guild/BtnShopGuild.h"
#include "Game/Guild/BtnTabGuild.h"
#include "Game/Guild/CellItemLogoGuild.h"
#include "Game/Guild/ItemListAllGuild.h"
#include "Game/Guild/TabCreateGuild.h"
#include "Game/Guild/TabListAllGuild.h"
#include "Game/Guild/TabListJoinGuild.h"
#include "Game/Guild/TabLogoGuildSelect.h"
#include "Game/Guild/TabMemberGuild.h"
#include "Game/Guild/TabShopGuild.h"
#include "Game/Guild/TableViewJoinGuild.h"
#include "Game/Guild/TableViewListAllGuild.h"
#include "Game/Guild/TableViewLogoGuild.h"
#include "Game/Guild/TableViewMemberGuild.h"
#include "Gui/Image.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CommandId.h"
#include "engine/ui/EditBox.h"
#include "guild/GuildFixture.h"
#include "support/WorldBox.h"

namespace {

using namespace guildtest;
using standin::Bytes;
using standin::WireWriter;

// Each test starts as the logged-in leader with the screens hidden and gets its guild data from
// packets the test builds and delivers itself. The helpers hold the wire layouts, so a change in
// field order has to be made there as well as in the client's reader.
class GuildWindowTest : public GuildSession {
  protected:
    void SetUp() override {
        GuildSession::SetUp();
        // A fatal failure here keeps the test body from running, so the tests may rely on a loaded
        // player.
        ASSERT_TRUE(playAs(kLeader));
        guiMgr->hideAll();
        for (int command : {cmd::kGetAllGuild, cmd::kGetGuild, cmd::kGetDataGuild, cmd::kGetListMemberRequire,
                            cmd::kGetShopGuild, cmd::kGetDataShopUser, cmd::kSearchGuild})
            server.off(command);
    }
    void open() {
        window()->show();
        settle();
    }
    // Each tuple reads id, name, members, level, but the packet carries the level before the
    // members. {8002, "Room", 3, 1} therefore goes out as 8002, "Room", level 1, 3 members. The
    // leading count must match the number of entries that follow.
    void guildsOf(const std::vector<std::tuple<int, std::string, int, int>>& list) {
        WireWriter out;
        out.i16(static_cast<int>(list.size()));
        for (const auto& [id, name, members, level] : list)
            out.i32(id).text(name).i32(level).i32(members).i32(10).i16(1);
        deliver(cmd::kGetAllGuild, out.bytes());
    }
    // Puts the player at the head of guild 7001: first the guild's own data, then its member list.
    // The pairs are the other members' ids and levels.
    void leadGuild(const std::vector<std::pair<int, int>>& levels) {
        deliver(cmd::kGetDataGuild, WireWriter().i32(0).i32(7001).text("Own").i16(3).i32(10).bytes());
        WireWriter out;
        // One more than the pairs, for the leader's own row written next. Three pairs give a count
        // of 4, and an empty list still gives 1.
        out.i16(static_cast<int>(levels.size()) + 1);
        // The leader is level 20, which decides his place wherever members are sorted by level.
        // His row carries 1 in the byte where the other members carry 2.
        out.i32(kLeader).i32(20).text("me").text("").u8(1).i32(0);
        for (const auto& [id, level] : levels) out.i32(id).i32(level).text("m").text("").u8(2).i32(0);
        out.i32(7001);
        deliver(cmd::kGetGuild, out.bytes());
    }
    void tapTab(int id) { tapButton(window()->getTab(id)); }
};

TEST_F(GuildWindowTest, OutsideAGuildTheRequestAndShopTabsShowNoPanel) {
    open();
    EXPECT_TRUE(window()->getTabList()->isVisible());
    for (int tab : {GUITableGuild::ID_TAB_REQUEST, GUITableGuild::ID_TAB_SHOP}) {
        // The tap still counts as a change of tab: the tab becomes current and takes the focus
        // mark, although no panel replaces the guild list.
        tapTab(tab);
        EXPECT_EQ(window()->getCurrentTab(), tab);
        EXPECT_TRUE(window()->getTab(tab)->getFocus()->isVisible());
        EXPECT_FALSE(window()->getTabList()->isVisible());
        EXPECT_FALSE(window()->getTabJoin()->isVisible());
        EXPECT_FALSE(window()->getTabShop()->isVisible());
    }
    EXPECT_FALSE(window()->getIdLabel()->isVisible());
    EXPECT_STREQ(window()->getIdLabel()->getString().c_str(), "ID:");
}

TEST_F(GuildWindowTest, TheListRunsFromTheEmptiestGuildAndFitsLongNames) {
    open();
    // No list has been delivered yet, so the empty text has to be showing before the four guilds
    // arrive and hide it.
    EXPECT_TRUE(window()->getTabList()->getEmptyLabel()->isVisible());
    const std::string longName = "The Harvest Moon Club of the Northern Valley";
    // Sent as 5, 2, 9 and 3 members, so the expected order 2, 3, 5, 9 can't come from arrival
    // order, id or level. It puts "TwelveBytes!" in row 0, the long name in row 1 and "Full" in
    // row 3.
    guildsOf({{1, "Nine", 5, 1}, {2, "TwelveBytes!", 2, 1}, {3, "Full", 9, 7}, {4, longName, 3, 1}});
    const auto& rows = window()->getTabList()->getTable()->getRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].numMember, 2);
    EXPECT_EQ(rows[1].numMember, 3);
    EXPECT_EQ(rows[2].numMember, 5);
    EXPECT_EQ(rows[3].numMember, 9);
    EXPECT_FALSE(window()->getTabList()->getEmptyLabel()->isVisible());
    // Rows are reached by button id, counted from kFirstRowId. The cast gives null for a missing
    // button or one of another type, so each row is checked before it is used.
    auto row = [&](int index) {
        return dynamic_cast<ItemListAllGuild*>(
            window()->getTabList()->getButton(TableViewListAllGuild::kFirstRowId + index));
    };
    ASSERT_NE(row(0), nullptr);
    ASSERT_NE(row(1), nullptr);
    // A name with room for it is shown whole; a longer one loses its end, marked "..", in its room.
    EXPECT_EQ(row(0)->getNameLabel()->getString(), "TwelveBytes!");
    EXPECT_LE(row(0)->getNameLabel()->getWidth(), row(0)->getNameRoom());
    const std::string cut = row(1)->getNameLabel()->getString();
    // The next check takes the last two characters; with a shorter string the unsigned size() - 2
    // would wrap and substr would throw.
    ASSERT_GT(cut.size(), 2u);
    EXPECT_EQ(cut.substr(cut.size() - 2), "..");
    // All but the two dots must equal the start of the full name, so only the end may be lost.
    EXPECT_EQ(longName.compare(0, cut.size() - 2, cut, 0, cut.size() - 2), 0) << cut;
    EXPECT_LE(row(1)->getNameLabel()->getWidth(), row(1)->getNameRoom());
    // A level beyond the settings' table allows 50 members.
    ASSERT_NE(row(3), nullptr);
    EXPECT_STREQ(row(3)->getMemberLabel()->getString().c_str(), "9/50");
}

TEST_F(GuildWindowTest, TheCreateFormsNameAndLevelRules) {
    open();
    tapButton(window()->getTabList()->getButton(TabListAllGuild::kBtnCreate));
    TabCreateGuild* form = window()->getTabCreate();
    ASSERT_TRUE(form->isVisible());
    BaseButton* action = form->getButton(TabCreateGuild::kBtnAction);
    struct Name {
        std::string typed;
        std::string kept;
        bool enabled;
    };
    // The length is judged on what is kept, not on what was typed: the third entry has nine
    // characters but keeps two and leaves the button off. The last loses its outer spaces and one
    // of the inner pair, and the three characters left are enough.
    for (const Name& n : std::vector<Name>{{"ab", "ab", false},
                                           {"abc", "abc", true},
                                           {"a,/\"\\;'b", "ab", false},
                                           {"  a  b ", "a b", true}}) {
        form->getNameBox()->openKeyboard();
        form->getNameBox()->commitEntry(n.typed);
        EXPECT_EQ(std::string(form->getNameBox()->getText()), n.kept) << n.typed;
        EXPECT_EQ(action->isEnable(), n.enabled) << n.typed;
    }
    const int low = GuildConfig::share()->getLevelUnlock();
    BaseButton* up = form->getButton(TabCreateGuild::kBtnUp);
    BaseButton* down = form->getButton(TabCreateGuild::kBtnDown);
    EXPECT_EQ(form->getLevelRequire(), low);
    EXPECT_FALSE(down->isEnable());
    // One step above the lowest level, so that the next tap on the down button has a level to take
    // back.
    form->doAddActionBtnLevel(TabCreateGuild::kBtnUp, 1);
    tapButton(down);
    EXPECT_EQ(form->getLevelRequire(), low);
    // Reaching the limit doesn't switch the button off; the next tap, which finds nothing left to
    // lower, does. The up button is held to the same rule at kMaxLevel below.
    EXPECT_TRUE(down->isEnable());
    tapButton(down);
    EXPECT_EQ(form->getLevelRequire(), low);
    EXPECT_FALSE(down->isEnable());
    // Lands one short of the maximum, counting from low, so a single tap reaches it.
    form->doAddActionBtnLevel(TabCreateGuild::kBtnUp, TabCreateGuild::kMaxLevel - 1 - low);
    tapButton(up);
    EXPECT_EQ(form->getLevelRequire(), TabCreateGuild::kMaxLevel);
    EXPECT_TRUE(up->isEnable());
    tapButton(up);
    EXPECT_EQ(form->getLevelRequire(), TabCreateGuild::kMaxLevel);
    EXPECT_FALSE(up->isEnable());
    // Holding raises by 1, 1, 2, 2, 3 per repeat.
    form->clean();
    // The count is the repeat's number from 0, and the five steps add up to 9. The level was left
    // at the maximum above, so the form has to be cleaned first for the sum to start from low.
    for (int count = 0; count < 5; ++count) form->onButtonAction(TabCreateGuild::kBtnUp, count);
    EXPECT_EQ(form->getLevelRequire(), low + 1 + 1 + 2 + 2 + 3);
}

TEST_F(GuildWindowTest, TheLogoGridHoldsFortyEightLogosAndADragIsNoChoice) {
    open();
    tapButton(window()->getTabList()->getButton(TabListAllGuild::kBtnCreate));
    tapButton(window()->getTabCreate()->getButton(TabCreateGuild::kBtnLogo));
    TabLogoGuildSelect* logos = window()->getTabLogo();
    ASSERT_TRUE(logos->isVisible());
    // The size is in rows: 48 logos in 8 rows make 6 to a row, so the third of the second row is 6
    // + 3 = 9. Logo numbers start at 1 but button ids at kFirstLogoId, hence the + 8 below.
    EXPECT_EQ(logos->getTable()->getSizeList(), 8);
    // The third logo of the second row is logo 9.
    BaseButton* nine = logos->getButton(TableViewLogoGuild::kFirstLogoId + 8);
    ASSERT_NE(nine, nullptr);
    tapButton(nine);
    EXPECT_EQ(logos->getIndexLogo(), 9);
    // A drag of more than 40 points that ends on a logo leaves the choice.
    BaseButton* two = logos->getButton(TableViewLogoGuild::kFirstLogoId + 1);
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    const eng::Point at = centreOf(two);
    // The finger goes 60 points away and returns to where it began, so start and end alone look
    // like a tap on logo 2. The choice stays at 9 only if the distance moved on the way is
    // remembered.
    touches->touchesBegan({{1, at}});
    touches->touchesMoved({{1, at + eng::Point(0, 60)}});
    touches->touchesMoved({{1, at}});
    touches->touchesEnded({{1, at}});
    EXPECT_EQ(logos->getIndexLogo(), 9);
    // Confirming outside a guild opens the create form with that logo.
    tapButton(logos->getButton(TabLogoGuildSelect::kBtnConfirm));
    EXPECT_TRUE(window()->getTabCreate()->isVisible());
    EXPECT_EQ(window()->getTabCreate()->getIndexLogo(), 9);
}

TEST_F(GuildWindowTest, TheLeaderSeesRequestsHighestLevelFirstWithTheBadge) {
    // No pairs, so the leader is the guild's only member.
    leadGuild({});
    for (auto [id, level] : std::vector<std::pair<int, int>>{{401, 12}, {402, 30}, {403, 7}})
        deliver(cmd::kJoinGuild, WireWriter().i32(id).i32(level).text("").text("r").bytes());
    open();
    EXPECT_EQ(window()->getTab(GUITableGuild::ID_TAB_REQUEST)->getBadgeLabel()->getString(), "3");
    EXPECT_TRUE(window()->getTab(GUITableGuild::ID_TAB_REQUEST)->getBadge()->isVisible());
    tapTab(GUITableGuild::ID_TAB_REQUEST);
    const auto& rows = window()->getTabJoin()->getTable()->getRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].level, 30);
    EXPECT_EQ(rows[1].level, 12);
    EXPECT_EQ(rows[2].level, 7);
    // Refusing all three leaves the empty text and no badge.
    for (int i = 0; i < 3; ++i)
        tapButton(window()->getTabJoin()->getButton(TableViewJoinGuild::kFirstRefuseId));
    ASSERT_TRUE(nettest::stepUntil([&] { return server.requestsFor(cmd::kResponseJoinGuild).size() == 3; }));
    EXPECT_TRUE(window()->getTabJoin()->getEmptyLabel()->isVisible());
    EXPECT_FALSE(window()->getTab(GUITableGuild::ID_TAB_REQUEST)->getBadge()->isVisible());
}

TEST_F(GuildWindowTest, TheMembersListHighestLevelFirstAndTheJoinButtonFollowsRoomAndLevel) {
    // With the leader's own 20 the levels sort to 30, 20, 12, 7, which is why four rows are
    // expected.
    leadGuild({{301, 12}, {302, 30}, {303, 7}});
    open();
    TabMemberGuild* members = window()->getTabMember();
    ASSERT_TRUE(members->isVisible());
    const auto& rows = members->getTable()->getRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].level, 30);
    EXPECT_EQ(rows[3].level, 7);
    EXPECT_TRUE(members->getButton(TabMemberGuild::kBtnEdit)->isEnable());
    EXPECT_TRUE(window()->getIdLabel()->isVisible());
    EXPECT_STREQ(window()->getIdLabel()->getString().c_str(), "ID: 7001");
    // Another guild, full or above the player's level, cannot be joined.
    guildsOf({{8001, "Full", 20, 1}, {8002, "Room", 3, 1}});
    for (auto [id, joinable] : std::vector<std::pair<int, bool>>{{8001, false}, {8002, true}}) {
        // An empty member list: a count of 0, then the guild's id, the same layout leadGuild ends
        // with. The panel is opened for that id afterwards.
        deliver(cmd::kGetGuild, WireWriter().i16(0).i32(id).bytes());
        window()->visibleTabMemberGuild(id);
        // The join button is shown in both cases; only whether it can be pressed depends on the
        // guild.
        EXPECT_EQ(members->getButton(TabMemberGuild::kBtnJoin)->getVisible(), true);
        EXPECT_EQ(members->getButton(TabMemberGuild::kBtnJoin)->isEnable(), joinable) << id;
    }
}

}  // namespace

namespace {

TEST_F(GuildWindowTest, AShopSlotsCountPriceAndSoldMarkStayInsideTheSlot) {
    // The slot, its price tag and the gold on it as the package draws them; a slot as a cell of the
    // shop's strip holds it, on a layer of the frame.
    addFrame("guiRoadShop/slot.png", 140, 140);
    addFrame("guiRoadShop/bg_price.png", 100, 40);
    addFrame("guiInfo/icon_gold_small.png", 32, 32);
    auto* slot = new BtnShopGuild();
    layerMgr->getLayerByIndex(2)->addChild(slot->image);
    slot->image->setPosition(eng::Point(480, 320));
    // Measured once, after the slot is placed; the slot doesn't move again, so every label is held
    // against this box.
    const eng::Rect box = testsupport::worldBox(slot->image);
    // A label's letters: its box but the line's room above and below them.
    auto letters = [](LabelBM* label) {
        const eng::Rect line = testsupport::worldBox(label);
        return eng::Rect(line.getMinX(), line.getMinY() + 0.15f * line.size.height, line.size.width,
                         0.7f * line.size.height);
    };
    // Standing on 0.36 of the slot's height, the count rose half over the slot's top edge; a price or
    // a sale's gold of four digits and more ran off the slot's left edge.
    const std::pair<int, int> offers[] = {{1, 30}, {5, 120}, {99, 1500}, {9999, 2000000}};
    for (const auto& [count, price] : offers) {
        SCOPED_TRACE(std::to_string(count) + " for " + std::to_string(price));
        // The pair is count then price, but refresh takes the price first.
        slot->refresh(price, count, "product/crop_corn.png", false, 1);
        ASSERT_TRUE(slot->getNumLabel()->isVisible());
        EXPECT_TRUE(testsupport::within(letters(slot->getNumLabel()), box));
        EXPECT_TRUE(testsupport::within(letters(slot->getPriceLabel()), box));
    }
    // The sale uses the largest amount from the offers, the widest text the gold label has to fit.
    slot->addBuyer(42, "buyer", "", 2000000);
    ASSERT_TRUE(slot->getSoldLabel()->isVisible());
    EXPECT_TRUE(testsupport::within(letters(slot->getSoldLabel()), box));
    EXPECT_TRUE(testsupport::within(letters(slot->getMoneyLabel()), box));
    // The image hangs on a frame layer while the test holds the slot, so it is taken off the layer
    // before the slot is deleted.
    slot->image->removeFromParent();
    delete slot;
}

}  // namespace
