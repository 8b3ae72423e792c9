// The helper's service: hire prices, the find tables and their lists, the data request's level gate
// and its one request in flight, the rules of a data reply, the tap's choice of screen, and what the
// player's actions send, take and give back.
#include "Game/Helper/GUIHireZava.h"
#include "Game/Helper/GUIInfoTimeZava.h"
#include "Game/Helper/GUIIntroZava.h"
#include "Game/Helper/GUISelectItemToBuy.h"
#include "Game/Helper/GUISelectItemToFind.h"
#include "Game/Helper/TrayOrderZaVa.h"
#include "Game/Helper/ZavaNpcModel.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Hud/GUIFullInventory.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "HelperFixture.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/Inventory.h"
#include "server/standin/HelperScenario.h"

namespace {

using helpertest::Bytes;
using helpertest::WireWriter;

class HelperServiceTest : public helpertest::HelperFixture {
  protected:
    void SetUp() override {
        HelperFixture::SetUp();
        guiMgr->infoItemMiss = new GUIInfoItemMiss();
        guiMgr->infoItemMiss->initWithParent(3, true);
        guiMgr->fullInventory = new GUIFullInventory();
        guiMgr->fullInventory->initWithParent(3, true);
        place(11, TrayOrderZaVa::kTypeId, 22, 30);
        zava = ZavaNpcObject::share();
        zava->initGui();
    }
    void TearDown() override {
        delete guiMgr->infoItemMiss;
        guiMgr->infoItemMiss = nullptr;
        delete guiMgr->fullInventory;
        guiMgr->fullInventory = nullptr;
        HelperFixture::TearDown();
    }
    // The data reply of a helper state, as the server sends it.
    void data(const standin::HelperState& state) {
        ASSERT_TRUE(reply(zava, cmd::kGetDataZava, 0, standin::HelperScenario::stateBody(state)));
    }
    static standin::HelperState hired(long long untilFromNow = 3600) {
        standin::HelperState state;
        state.freeHire = false;
        state.hireEnd = kNow + untilFromNow;
        return state;
    }
    static Bytes findReply(const std::string& item, long long readyAt) {
        return WireWriter().i64(readyAt).text(item).i16(1).i16(3).i16(5).i16(100).i16(280).i16(450).bytes();
    }
    ZavaNpcObject* zava = nullptr;
};

TEST(HireOffer, PriceIsTheDiscountedWholeRubiesAndNeverBelowOne) {
    const struct {
        int ruby, discount, price;
    } cases[] = {{10, 33, 7}, {0, 50, 1}, {50, 100, 1}, {30, 20, 24}, {60, 0, 60}};
    for (const auto& c : cases) {
        ObjectHireZava offer;
        offer.priceRuby = c.ruby;
        offer.discount = c.discount;
        EXPECT_EQ(offer.getPriceHire(), c.price) << c.ruby << " at " << c.discount;
    }
    ObjectHireZava day;
    day.hours = 24;
    EXPECT_EQ(day.getTimeSecondService(), 86400);
}

TEST_F(HelperServiceTest, FindTablesHoldTheStoredKindsAndLeaveOutTheExcludedTools) {
    const auto& silo = zava->getMapFindSilo();
    const auto& ware = zava->getMapFindWarehouse();
    EXPECT_EQ(silo.at("crop_wheat"), 1);
    EXPECT_EQ(silo.at("crop_corn"), 3);
    EXPECT_EQ(silo.at("fruit_apple"), 3);
    EXPECT_EQ(ware.at("food_chicken"), 1);
    EXPECT_EQ(ware.at("tool_axe"), 1);
    // A coop's good with the coop's level; the fish fillet with the fishing level.
    EXPECT_EQ(ware.at("good_egg"), 1);
    EXPECT_EQ(ware.at("good_milk"), 5);
    EXPECT_EQ(ware.count("seafood_fish_fillet"), 1u);
    for (const char* excluded : {"toolfish_fishing_net", "toolfish_lobster_trap", "tool_screw", "tool_plank",
                                 "tool_land_deed", "tool_revive_apple"})
        EXPECT_EQ(ware.count(excluded), 0u) << excluded;

    // The revive tools are findable where the home-market features are open (read when built).
    zava->destroy();
    const int saved = ConfigBuild::LANGUAGE_VERSION;
    ConfigBuild::LANGUAGE_VERSION = 0;
    EXPECT_EQ(ZavaNpcObject::share()->getMapFindWarehouse().count("tool_revive_apple"), 1u);
    ConfigBuild::LANGUAGE_VERSION = saved;
}

TEST_F(HelperServiceTest, TheListShowsWhatTheLevelReachesFewestHeldFirst) {
    setLevel(3);
    give("crop_corn", 12);
    const auto list = zava->getObjectListItemToFind(0);
    std::vector<std::string> ids;
    for (const auto& entry : list) ids.push_back(entry.itemId);
    EXPECT_NE(std::find(ids.begin(), ids.end(), "crop_corn"), ids.end());        // unlocks at 3
    EXPECT_EQ(std::find(ids.begin(), ids.end(), "fruit_raspberry"), ids.end());  // at 9
    for (size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1].num, list[i].num);
    EXPECT_EQ(list.back().itemId, "crop_corn");
    EXPECT_EQ(list.back().num, 12);
}

TEST_F(HelperServiceTest, AnEmptyFindTableGivesTheEmptyItem) {
    zava->destroy();
    Config* tables = config;
    config = nullptr;
    ZavaNpcObject* bare = ZavaNpcObject::share();
    config = tables;
    ASSERT_TRUE(bare->getMapFindWarehouse().empty());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bare->randItemFind(), "");
}

TEST_F(HelperServiceTest, TheDataRequestWaitsForLevel10AndForItsAnswer) {
    setLevel(9);
    zava->doGetData();
    EXPECT_TRUE(sent(cmd::kGetDataZava).empty());
    EXPECT_FALSE(zava->isWaitingResponse());
    // The level-up to 10 asks at once; a second ask before the answer sends nothing.
    setLevel(10);
    game->doUplevel(9, 10);
    EXPECT_EQ(sent(cmd::kGetDataZava).size(), 1u);
    zava->doGetData();
    EXPECT_EQ(sent(cmd::kGetDataZava).size(), 1u);
    data(hired());
    EXPECT_FALSE(zava->isWaitingResponse());
    zava->doGetData();
    EXPECT_EQ(sent(cmd::kGetDataZava).size(), 2u);
}

TEST_F(HelperServiceTest, ADataReplySetsTheStateAndItsRules) {
    standin::HelperState state = hired();
    state.counts[0] = 4;  // no requested item: no offers, whatever the counts
    data(state);
    EXPECT_TRUE(zava->isHiredZava());
    EXPECT_TRUE(zava->canUseZavaToFind());
    EXPECT_TRUE(zava->getListItemHire().empty());
    ASSERT_EQ(zava->getListHire().size(), 3u);
    EXPECT_EQ(zava->getListHire()[1].getPriceHire(), 24);
    EXPECT_EQ(zava->getLevelUnlock(), 10);
    ASSERT_NE(zava->getZavaModel(), nullptr);
    ASSERT_NE(zava->getTrayOrder(), nullptr);
    EXPECT_EQ(zava->getZavaModel()->getStateZava(), ZavaNpcModel::ZAVA_IDLE);

    // A hire that ends before the next find leaves the helper unhired with both times 0.
    state.findReadyAt = kNow + 7200;
    data(state);
    EXPECT_FALSE(zava->isHiredZava());
    EXPECT_EQ(zava->getTimeExpireRemain(), static_cast<int>(-kNow));
    EXPECT_EQ(zava->getTimeWaitZavaAction(), static_cast<int>(-kNow));

    // Hired, waiting and with nothing on the way: the helper sleeps at once.
    state.findReadyAt = kNow + 60;
    data(state);
    EXPECT_TRUE(zava->getZavaModel()->isSleep());
    EXPECT_FALSE(zava->canUseZavaToFind());

    // The free hire unlocks at 15; a bought item shows on the tray.
    state = standin::HelperState();
    state.bought = "crop_corn";
    state.boughtCount = 2;
    data(state);
    EXPECT_EQ(zava->getLevelUnlock(), 15);
    EXPECT_TRUE(zava->hadItemBoughtToStore());
    EXPECT_NE(zava->getTrayOrder()->getIcon(), nullptr);
}

TEST_F(HelperServiceTest, ATapOpensTheScreenOfThePhase) {
    standin::HelperState state = hired();
    state.freeHire = false;
    state.hireEnd = 0;
    data(state);
    zava->openGui();
    EXPECT_TRUE(zava->getGuiHireZava()->isVisible());
    zava->getGuiHireZava()->hide();

    data(hired());
    zava->openGui();
    EXPECT_TRUE(zava->getGuiSelectItemToFind()->isVisible());
    zava->getGuiSelectItemToFind()->hide();

    standin::HelperState waiting = hired();
    waiting.findReadyAt = kNow + 60;
    waiting.requested = "";
    data(waiting);
    zava->openGui();
    EXPECT_TRUE(zava->getGuiInfoTimeZava()->isVisible());
    zava->getGuiInfoTimeZava()->hide();

    // While the helper runs for an item a tap does nothing.
    data(hired());
    zava->doRequestItem("crop_corn");
    ASSERT_TRUE(reply(zava, cmd::kRequestItemHireZava, 0, findReply("crop_corn", kNow + 600)));
    EXPECT_TRUE(zava->getZavaModel()->isMovingRelatingItem());
    zava->openGui();
    EXPECT_FALSE(zava->getGuiSelectItemToBuy()->isVisible());
    for (int i = 0; i < 2000 && zava->getZavaModel()->isMovingRelatingItem(); ++i) frames(1);
    zava->openGui();
    EXPECT_TRUE(zava->getGuiSelectItemToBuy()->isVisible());

    // Below the unlock level nothing opens.
    zava->getGuiSelectItemToBuy()->hide();
    setLevel(9);
    zava->openGui();
    EXPECT_FALSE(zava->getGuiSelectItemToBuy()->isVisible());
}

TEST_F(HelperServiceTest, BuyingTakesTheGoldOrAsksForItAndADeclineKeepsTheItemUntilTheNextData) {
    data(hired());
    zava->doRequestItem("crop_corn");
    ASSERT_TRUE(reply(zava, cmd::kRequestItemHireZava, 0, findReply("crop_corn", kNow + 600)));
    ASSERT_EQ(zava->getListItemHire().size(), 3u);
    EXPECT_FALSE(zava->canUseZavaToFind());

    // Too little gold: the miss-item dialog asks for the shortfall; paying repeats the buy with ruby.
    dataMgr->getMyInfo()->setGold(99);
    zava->doBuyItem(0, false);
    GUIInfoItemMiss* miss = guiMgr->infoItemMiss;
    EXPECT_EQ(miss->getListener(), zava);
    EXPECT_EQ(miss->getItems(), (std::map<std::string, int>{{"gold", 100}}));
    EXPECT_TRUE(sent(cmd::kBuyItemHireZava).empty());
    dataMgr->getMyInfo()->setGold(100);
    zava->onDoMissItemListener({{"gold", 1}});
    EXPECT_EQ(sent(cmd::kBuyItemHireZava), (std::vector<Bytes>{{0, 1}}));
    EXPECT_EQ(stock("gold"), 0);  // gold equal to the price buys
    ASSERT_TRUE(reply(zava, cmd::kBuyItemHireZava, 0, WireWriter().text("crop_corn").i32(1).bytes()));
    EXPECT_EQ(zava->getItemStore(), "crop_corn");
    EXPECT_FALSE(zava->hadItemRequested());

    // A decline leaves the requested item reported until the next data reply.
    data(hired());
    zava->getZavaModel()->playIdleZava();
    zava->doRequestItem("fruit_apple");
    ASSERT_TRUE(reply(zava, cmd::kRequestItemHireZava, 0, findReply("fruit_apple", kNow - 1)));
    zava->doCancelItem();
    EXPECT_EQ(sent(cmd::kCancelItemHireZava).size(), 1u);
    EXPECT_TRUE(zava->getListItemHire().empty());
    EXPECT_EQ(zava->getItemRequest(), "fruit_apple");
    EXPECT_FALSE(zava->isWaitingResponse());
    data(hired());
    EXPECT_EQ(zava->getItemRequest(), "");
}

// The tray takes the offer bought, whatever the answer names; an answer with no purchase in flight, or a
// second one, puts nothing there.
TEST_F(HelperServiceTest, ThePurchaseAnswerPutsTheOfferBoughtOnTheTray) {
    data(hired());
    ASSERT_TRUE(reply(zava, cmd::kBuyItemHireZava, 0, WireWriter().text("crop_corn").i32(5).bytes()));
    EXPECT_FALSE(zava->hadItemBoughtToStore());

    zava->doRequestItem("crop_corn");
    ASSERT_TRUE(reply(zava, cmd::kRequestItemHireZava, 0, findReply("crop_corn", kNow + 600)));
    dataMgr->getMyInfo()->setGold(1000);
    zava->doBuyItem(1, false);  // 3 corn for 280 gold
    ASSERT_TRUE(reply(zava, cmd::kBuyItemHireZava, 0, WireWriter().text("ruby").i32(30000).bytes()));
    EXPECT_EQ(zava->getItemStore(), "crop_corn");
    EXPECT_EQ(zava->getNumItemStore(), 3);
    ASSERT_TRUE(reply(zava, cmd::kBuyItemHireZava, 0, WireWriter().text("ruby").i32(9).bytes()));
    EXPECT_EQ(zava->getItemStore(), "crop_corn");
    EXPECT_EQ(zava->getNumItemStore(), 3);
}

TEST_F(HelperServiceTest, CollectingDecidesTheRoomFirstAndAddsOnce) {
    standin::HelperState state = hired();
    state.bought = "tool_axe";
    state.boughtCount = 3;
    data(state);
    // The warehouse is full: the popup shows, the items stay on the tray, a second tap adds nothing.
    Inventory* store = dataMgr->getInventory();
    give("tool_saw", store->getCapacityWareStogage() - store->getTotalWare());
    const int axes = stock("tool_axe");
    zava->openGui();
    EXPECT_TRUE(guiMgr->fullInventory->isVisible());
    EXPECT_FALSE(guiMgr->fullInventory->isSiloFull());
    zava->openGui();
    EXPECT_EQ(stock("tool_axe"), axes);
    EXPECT_TRUE(zava->hadItemBoughtToStore());
    EXPECT_TRUE(sent(cmd::kCollectItemHireZava).empty());

    // Gold kept outside the storage is collected at once, and only once.
    state.bought = "gold";
    state.boughtCount = 40;
    data(state);
    const int gold = stock("gold");
    zava->openGui();
    zava->openGui();
    EXPECT_EQ(stock("gold"), gold + 40);
    EXPECT_EQ(sent(cmd::kCollectItemHireZava).size(), 1u);
    EXPECT_FALSE(zava->hadItemBoughtToStore());

    // A refused collect puts the items back onto the tray.
    ASSERT_TRUE(reply(zava, cmd::kCollectItemHireZava, 1));
    EXPECT_EQ(stock("gold"), gold);
    EXPECT_EQ(zava->getItemStore(), "gold");
    EXPECT_EQ(zava->getNumItemStore(), 40);
}

TEST_F(HelperServiceTest, ARefusedDataOrFindFreesTheHelperAndChangesNothing) {
    data(hired());
    zava->doGetData();
    ASSERT_TRUE(zava->isWaitingResponse());
    EXPECT_TRUE(reply(zava, cmd::kGetDataZava, 5));
    EXPECT_FALSE(zava->isWaitingResponse());
    EXPECT_TRUE(zava->isHiredZava());
    zava->doRequestItem("crop_corn");
    EXPECT_TRUE(reply(zava, cmd::kRequestItemHireZava, 5));
    EXPECT_FALSE(zava->isWaitingResponse());
    EXPECT_TRUE(zava->getListItemHire().empty());
    EXPECT_FALSE(zava->hadItemRequested());
    // Other commands are not the helper's.
    EXPECT_FALSE(reply(zava, 11017, 0));
}

}  // namespace
