// The helper end to end: the own farm's load brings the helper home and its tray, a tap on the helper
// hires it, the find screen sends it for an item, the offers are bought and the bought items are
// collected from the tray, all with the finger and answered by the stand-in server.
#include "Game/Helper/GUIHireZava.h"
#include "Game/Helper/GUISelectItemToBuy.h"
#include "Game/Helper/GUISelectItemToFind.h"
#include "Game/Helper/ItemSlotBuy.h"
#include "Game/Helper/ItemSlotHire.h"
#include "Game/Helper/TrayOrderZaVa.h"
#include "Game/Helper/ZavaNpcModel.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Product.h"
#include "HelperSessionFixture.h"
#include "Network/packet/CommandId.h"
#include "server/standin/Wire.h"

namespace {

using standin::Bytes;
using standin::WireWriter;

class StandinHelperTest : public helpertest::HelperSession {
  protected:
    void SetUp() override {
        HelperSession::SetUp();
        server.scenario().newPlayerLevel = 12;
        standin::HelperState start;
        start.freeHire = false;
        helper.setState(start);
    }
    // Loads the own farm and waits for the helper's state.
    ZavaNpcObject* loadWithHelper() {
        EXPECT_TRUE(loadFarm());
        ZavaNpcObject* zava = ZavaNpcObject::share();
        EXPECT_TRUE(nettest::stepUntil([&] { return !zava->getListHire().empty(); }));
        return zava;
    }
    static bool atHome(ZavaNpcModel* model) {
        return model->getStateZava() == ZavaNpcModel::ZAVA_IDLE && !model->isMoving();
    }
};

TEST_F(StandinHelperTest, TheHelperIsHiredSentToFindAndItsPurchaseCollectedFromTheTray) {
    ZavaNpcObject* zava = loadWithHelper();
    ZavaNpcModel* model = zava->getZavaModel();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(zava->getTrayOrder(), nullptr);
    EXPECT_TRUE(model->isVisible());
    EXPECT_EQ(model->getPosLogic(), ZavaNpcModel::homeTile());
    EXPECT_EQ(server.requestsFor(cmd::kGetDataZava).at(0).body, (Bytes{0, 0, 0, 111}));

    // Unhired: the hire offers. Offer 0 (10 ruby for an hour) stands on slot 102.
    tapAt(onScreen(model));
    GUIHireZava* hire = zava->getGuiHireZava();
    ASSERT_TRUE(hire->isVisible());
    const int ruby = stock("ruby");
    press(hire->getSlot(GUIHireZava::kFirstSlot + 2));
    EXPECT_EQ(stock("ruby"), ruby - 10);
    EXPECT_EQ(sent(cmd::kHireZava), std::vector<Bytes>{{0}});

    // Hired: the find screen opens on the silo tab; the first item is the one held least.
    GUISelectItemToFind* find = zava->getGuiSelectItemToFind();
    ASSERT_TRUE(nettest::stepUntil([&] { return find->isVisible(); }));
    EXPECT_TRUE(zava->isHiredZava());
    EXPECT_FALSE(find->getFindButton()->isEnable());
    press(find->getButton(GUISelectItemToFind::kFirstItem));
    const std::string item = find->getPickedItem();
    ASSERT_FALSE(item.empty());
    press(find->getFindButton());
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(sent(cmd::kRequestItemHireZava), std::vector<Bytes>{WireWriter().text(item).bytes()});
    EXPECT_TRUE(model->isMovingRelatingItem());

    // Back home with three offers; a tap shows them.
    ASSERT_TRUE(nettest::stepUntil([&] { return atHome(model) && zava->getListItemHire().size() == 3; }));
    tapAt(onScreen(model));
    GUISelectItemToBuy* buy = zava->getGuiSelectItemToBuy();
    ASSERT_TRUE(buy->isVisible());
    EXPECT_TRUE(buy->getSlot(GUISelectItemToBuy::kFirstSlot)->hasObject());
    const int gold = stock("gold");
    press(buy->getSlot(GUISelectItemToBuy::kFirstSlot));
    EXPECT_EQ(stock("gold"), gold - 100);
    EXPECT_EQ(sent(cmd::kBuyItemHireZava), (std::vector<Bytes>{{0, 0}}));

    // The helper fetches the item and puts it on the tray.
    ASSERT_TRUE(nettest::stepUntil([&] { return atHome(model) && zava->hadItemBoughtToStore(); }));
    TrayOrderZaVa* tray = zava->getTrayOrder();
    ASSERT_NE(tray->getIcon(), nullptr);
    EXPECT_EQ(tray->getIcon()->getItemId(), item);

    // A tap on the tray collects once; a second tap has nothing left to add.
    const int held = stock(item);
    tapAt(onScreen(tray, eng::Point(0, 10)));
    EXPECT_EQ(stock(item), held + 1);
    EXPECT_FALSE(zava->hadItemBoughtToStore());
    EXPECT_EQ(tray->getIcon(), nullptr);
    EXPECT_EQ(sent(cmd::kCollectItemHireZava), (std::vector<Bytes>{{0, 0, 0, 111}}));
    EXPECT_TRUE(model->isSleep());  // cheering at home
    tapAt(onScreen(tray, eng::Point(0, 10)));
    EXPECT_EQ(stock(item), held + 1);
    EXPECT_EQ(server.requestsFor(cmd::kCollectItemHireZava).size(), 1u);
}

TEST_F(StandinHelperTest, RefusedRequestsGiveBackWhatTheyTookAndFreeTheHelper) {
    helper.refuse(cmd::kHireZava);
    ZavaNpcObject* zava = loadWithHelper();
    ZavaNpcModel* model = zava->getZavaModel();
    ASSERT_NE(model, nullptr);
    tapAt(onScreen(model));
    const int ruby = stock("ruby");
    press(zava->getGuiHireZava()->getSlot(GUIHireZava::kFirstSlot + 1));  // offer 1: 30 ruby at 20 %
    EXPECT_EQ(stock("ruby"), ruby - 24);
    EXPECT_TRUE(zava->isWaitingResponse());
    ASSERT_TRUE(nettest::stepUntil([&] { return !zava->isWaitingResponse(); }));
    EXPECT_EQ(stock("ruby"), ruby);
    EXPECT_FALSE(zava->isHiredZava());

    // Hired after all, the helper finds; the purchase is refused and its gold comes back.
    helper.refuse(cmd::kHireZava, 0);
    helper.refuse(cmd::kBuyItemHireZava);
    tapAt(onScreen(model));
    press(zava->getGuiHireZava()->getSlot(GUIHireZava::kFirstSlot + 2));
    GUISelectItemToFind* find = zava->getGuiSelectItemToFind();
    ASSERT_TRUE(nettest::stepUntil([&] { return find->isVisible(); }));
    press(find->getButton(GUISelectItemToFind::kFirstItem));
    press(find->getFindButton());
    ASSERT_TRUE(nettest::stepUntil([&] { return atHome(model) && !zava->getListItemHire().empty(); }));
    tapAt(onScreen(model));
    const int gold = stock("gold");
    press(zava->getGuiSelectItemToBuy()->getSlot(GUISelectItemToBuy::kFirstSlot + 2));  // 450 gold
    EXPECT_EQ(stock("gold"), gold - 450);
    ASSERT_TRUE(nettest::stepUntil([&] { return !zava->isWaitingResponse(); }));
    EXPECT_EQ(stock("gold"), gold);
    EXPECT_FALSE(zava->hadItemBoughtToStore());
}

TEST_F(StandinHelperTest, AReplyLostWithTheConnectionDoesNotBlockTheHelper) {
    ZavaNpcObject* zava = loadWithHelper();
    // The hire goes out and the connection drops before its answer.
    server.off(cmd::kHireZava);
    tapAt(onScreen(zava->getZavaModel()));
    press(zava->getGuiHireZava()->getSlot(GUIHireZava::kFirstSlot + 2));
    ASSERT_TRUE(zava->isWaitingResponse());
    server.closeConnection();
    ASSERT_TRUE(nettest::stepUntil([&] { return !zava->isWaitingResponse(); }));
    EXPECT_FALSE(zava->getGuiHireZava()->isVisible());
}

}  // namespace
