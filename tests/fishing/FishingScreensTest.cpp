// The boat expansion screen and the net harvest screen, and the boat taps that open them: an empty berth
// shows the price of a boat there, a boat back from a net trip shows its catch in the net.
#include "Animation/FlashAnimationMgr.h"
#include "FishingFixture.h"
#include "Game/Fishing/GUIExpandBoat.h"
#include "Game/Fishing/GUINetFish.h"
#include "Gui/BaseButton.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/Config.h"
#include "Utility/Inventory.h"
#include "engine/touch/TouchDispatcher.h"

namespace fishingtest {
namespace {

class FishingScreens : public FishingTest {
  protected:
    void SetUp() override {
        FishingTest::SetUp();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
        animationMgr->loadGuiData();
        guiMgr->expandBoat = new GUIExpandBoat();
        guiMgr->expandBoat->initWithParent(2, true);
        guiMgr->netFish = new GUINetFish();
        guiMgr->netFish->initWithParent(2, true);
        step(0.025f);
    }
    void TearDown() override {
        delete guiMgr->expandBoat;
        guiMgr->expandBoat = nullptr;
        delete guiMgr->netFish;
        guiMgr->netFish = nullptr;
        FishingTest::TearDown();
    }
    GUIExpandBoat* expand() { return guiMgr->expandBoat; }
    GUINetFish* net() { return guiMgr->netFish; }
    FishingModel* boatModel(int index) {
        while (!world->getFishModelByIndex(index)) {
            if (!world->createModel(ModelKind::FishingBoat, "fishing_dock_boat")) return nullptr;
        }
        return world->getFishModelByIndex(index);
    }
    // A built dock with boat 1 back from a net trip and the catch the server named.
    void boatBackWith(const std::vector<std::pair<std::string, int>>& items) {
        reply(cmd::kGetFishingData,
              data(0, {{"toolfish_fishing_net", game->currentTime - 4000, 1}}, {}, 0, 3));
        fishing->updateTime(0.025f);
        reply(cmd::kGetBoatOutputData, catchOf(items, 1));
    }
    static eng::TouchDispatcher* touches() { return eng::Director::getInstance()->getTouchDispatcher(); }
    // Lets a screen's pop-in end, then taps it.
    void tapScreen(const eng::Point& at) {
        for (int i = 0; i < 20; ++i) step(0.025f);
        touches()->touchesBegan({{1, at}});
        touches()->touchesEnded({{1, at}});
    }
    eng::Point centreOf(BaseButton* button) {
        Image* image = button->image;
        return image->getParent()->convertToWorldSpace(image->getPosition());
    }
    static std::string text(LabelBM* label) { return label ? label->getString() : "<none>"; }
};

TEST_F(FishingScreens, ABoatTapOpensTheScreenOfItsBerth) {
    reply(cmd::kGetFishingData, data(0, {{"toolfish_fishing_net", game->currentTime - 4000, 1}}, {}, 0, 3));
    FishingModel* first = boatModel(1);
    FishingModel* second = boatModel(2);
    ASSERT_TRUE(first && second);
    fishing->doTochFishingModel(second);
    EXPECT_TRUE(expand()->isVisible());
    EXPECT_EQ(expand()->getBoatIndex(), 2);
    expand()->hide();
    // Still at sea: nothing opens; back with its catch: the net.
    fishing->doTochFishingModel(first);
    EXPECT_FALSE(net()->isVisible());
    fishing->updateTime(0.025f);
    reply(cmd::kGetBoatOutputData, catchOf({{"seafood_fish_fillet", 2}}, 1));
    fishing->doTochFishingModel(first);
    EXPECT_TRUE(net()->isVisible());
    EXPECT_EQ(net()->getBoatIndex(), 1);
}

TEST_F(FishingScreens, TheExpansionScreenShowsWhatIsShortAndBuysItForRuby) {
    // The rows come from berth 2's entry (300 gold, 3 planks), gold not among them.
    ASSERT_EQ(expand()->getRows(), std::vector<std::string>{"tool_plank"});
    dataMgr->getInventory()->setLevelWare(1);
    dataMgr->getMyInfo()->setGold(200);
    dataMgr->getMyInfo()->setXu(1000);
    give("tool_plank", 1);
    expand()->show(2);
    EXPECT_EQ(text(expand()->getRowCountLabel(0)), "1/3");
    EXPECT_EQ(expand()->getRowCountLabel(0)->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_TRUE(expand()->getRowRubyButton(0)->getVisible());
    EXPECT_FALSE(expand()->getRowCheck(0)->isVisible());
    const int plankRuby = config->calculateGemFromItem("tool_plank", 3);
    const int goldRuby = config->calculateGemFromItem("gold", 300);
    EXPECT_EQ(plankRuby, 2 * 2) << "the price of the required count is that of the two missing";
    EXPECT_EQ(text(expand()->getRowRubyLabel(0)), std::to_string(plankRuby));
    EXPECT_EQ(text(expand()->getGoldRubyLabel()), std::to_string(goldRuby));
    EXPECT_TRUE(expand()->getGoldRubyButton()->getVisible());
    EXPECT_FALSE(expand()->getBuildButton()->isEnable());

    // Buying asks the server for the shortfall and takes the ruby at once.
    expand()->onTouchBtnAddGem(GUIExpandBoat::BTN_ITEM_RUBY, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 1000 - plankRuby);
    expand()->onButtonRelease(GUIExpandBoat::BTN_GOLD_RUBY, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 1000 - plankRuby - goldRuby);
    const std::vector<Bytes> bodies = sent(cmd::kBuyMissItem, 2);
    standin::WireReader planks(bodies.at(0));
    EXPECT_EQ(planks.text(), "tool_plank");
    EXPECT_EQ(planks.i32(), 2);
    standin::WireReader gold(bodies.at(1));
    EXPECT_EQ(gold.text(), "gold");
    EXPECT_EQ(gold.i32(), 100);
    // A button of an item that is not short buys nothing.
    give("tool_plank", 2);
    expand()->onTouchBtnAddGem(GUIExpandBoat::BTN_ITEM_RUBY, nullptr);
    EXPECT_EQ(countSent(cmd::kBuyMissItem), 2u);
}

TEST_F(FishingScreens, WithEverythingThereTheBuildTakesTheItemsAndARefusalGivesThemBack) {
    dataMgr->getInventory()->setLevelWare(1);
    dataMgr->getMyInfo()->setGold(2500);
    give("tool_plank", 6);
    reply(cmd::kGetFishingData, data(0, {{"", 0, 1}}));
    expand()->show(2);
    EXPECT_TRUE(expand()->getBuildButton()->isEnable());
    EXPECT_FALSE(expand()->getRowRubyButton(0)->getVisible());
    EXPECT_FALSE(expand()->getGoldRubyButton()->getVisible());
    EXPECT_TRUE(expand()->getGoldCheck()->isVisible());
    expand()->onButtonRelease(GUIExpandBoat::BTN_BUILD, nullptr);
    EXPECT_FALSE(expand()->isVisible());
    EXPECT_EQ(sent(cmd::kBuildBoatFishing).at(0), (Bytes{2}));
    EXPECT_EQ(stock("gold"), 2200);
    EXPECT_EQ(stock("tool_plank"), 3);
    EXPECT_TRUE(fishing->isRequestPending());
    // The server refuses: the gold and the planks come back and no boat is added.
    offer(cmd::kBuildBoatFishing, with(farmtest::ReplyBuilder(cmd::kBuildBoatFishing, 3).bytes(), Bytes{2}));
    EXPECT_FALSE(fishing->isRequestPending());
    EXPECT_EQ(stock("gold"), 2500);
    EXPECT_EQ(stock("tool_plank"), 6);
    EXPECT_EQ(fishing->getBoatFishObject(2), nullptr);
    // Accepted the next time: the berth has its boat.
    fishing->doBuildBoat(2);
    reply(cmd::kBuildBoatFishing, standin::WireWriter().u8(2));
    ASSERT_NE(fishing->getBoatFishObject(2), nullptr);
    EXPECT_EQ(fishing->getBoatFishObject(2)->getState(), 1);
    EXPECT_EQ(stock("gold"), 2200);
}

TEST_F(FishingScreens, ABerthWithoutGoldInItsEntryShowsAGoldPriceOfNothing) {
    expand()->show(9);
    EXPECT_EQ(expand()->getGoldLabel()->getNumItem(), 0);
    EXPECT_TRUE(expand()->getGoldCheck()->isVisible());
    EXPECT_FALSE(expand()->getGoldRubyButton()->getVisible());
}

TEST_F(FishingScreens, TheNetShowsFishInItsSlotsAndOtherItemsAsPictures) {
    boatBackWith({{"seafood_fish_fillet", 3}, {"crop_wheat", 1}, {"good_egg", 2}});
    net()->showGui(1);
    ASSERT_TRUE(net()->isVisible());
    EXPECT_TRUE(net()->getFish(1)->isVisible());
    EXPECT_FALSE(net()->getFish(2)->isVisible());
    EXPECT_FALSE(net()->getFish(3)->isVisible());
    ASSERT_EQ(net()->getItemImages().size(), 2u);
    EXPECT_EQ(net()->getItemImages()[0]->getPosition(), net()->getFish(2)->getPosition());
    EXPECT_EQ(net()->getItemImages()[1]->getPosition(), net()->getFish(3)->getPosition());
    EXPECT_EQ(net()->getNet()->getCurrentAnimationId(), "idle");
    // Each slot has its place on the screen; a slot that does not exist has none.
    EXPECT_NE(net()->getPosIndexFish(1), net()->getPosIndexFish(2));
    EXPECT_EQ(net()->getPosIndexFish(8), eng::Point(0, 0));

    // A catch of nine shows seven; shown again the previous pictures are gone.
    std::vector<std::pair<std::string, int>> nine;
    for (int i = 0; i < 9; ++i) nine.emplace_back(i % 2 ? "crop_wheat" : "seafood_fish_fillet", 1);
    reply(cmd::kGetBoatOutputData, catchOf(nine, 1));
    net()->showGui(1);
    EXPECT_EQ(net()->getItemImages().size(), 3u);
    for (int slot : {1, 3, 5, 7}) EXPECT_TRUE(net()->getFish(slot)->isVisible()) << slot;
}

TEST_F(FishingScreens, ATapOnTheNetSendsTheBoatInAndTheCatchFliesToTheStorage) {
    dataMgr->getInventory()->setLevelWare(1);
    boatBackWith({{"seafood_fish_fillet", 3}});
    FishingModel* boat = boatModel(1);
    ASSERT_NE(boat, nullptr);
    fishing->doTochFishingModel(boat);
    ASSERT_TRUE(net()->isVisible());
    // The close button shuts it without collecting.
    BaseButton* close = net()->getButton(GUINetFish::kClose);
    ASSERT_NE(close, nullptr);
    for (int i = 0; i < 20; ++i) step(0.025f);
    tapScreen(centreOf(close));
    EXPECT_FALSE(net()->isVisible());
    EXPECT_EQ(countSent(cmd::kSailInFishing), 0u);

    fishing->doTochFishingModel(boat);
    tapScreen(eng::Point(50, 50));
    EXPECT_EQ(sent(cmd::kSailInFishing).at(0), (Bytes{1}));
    EXPECT_EQ(net()->getNet()->getCurrentAnimationId(), "harvest");
    EXPECT_EQ(net()->getFish(1)->getCurrentAnimationId(), "falling");
    tapScreen(eng::Point(50, 50));  // the sail-in waits for its reply
    EXPECT_EQ(countSent(cmd::kSailInFishing), 1u);
    const size_t flights = effMgr->getQueuedCount();
    reply(cmd::kSailInFishing, standin::WireWriter().u8(1));
    EXPECT_EQ(stock("seafood_fish_fillet"), 3);
    EXPECT_GT(effMgr->getQueuedCount(), flights);
    EXPECT_EQ(fishing->getBoatFishObject(1)->getState(), 1);
    net()->onAnimationEvent(0, "harvest");
    EXPECT_FALSE(net()->isVisible());
    EXPECT_EQ(net()->getBoatIndex(), -1);
}

TEST_F(FishingScreens, ANetShownForNoBoatClosesOnTheFirstTap) {
    boatBackWith({{"seafood_fish_fillet", 1}});
    net()->showGui(1);
    net()->harvest();
    tapScreen(eng::Point(50, 50));
    EXPECT_FALSE(net()->isVisible());
    EXPECT_EQ(countSent(cmd::kSailInFishing), 0u);
    // A boat without a catch shows nothing.
    net()->showGui(2);
    EXPECT_FALSE(net()->isVisible());
}

}  // namespace
}  // namespace fishingtest
