// The fishing screens played against the stand-in server: a boat back from its trip is tapped on the
// map, its net is emptied on the net screen and the fish land in the storage; an empty berth is tapped
// and a boat is bought there.
#include "Game/Fishing/BoatFishing.h"
#include "Game/Fishing/FishBoatObject.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/GUIExpandBoat.h"
#include "Game/Fishing/GUINetFish.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "server/standin/FishingScenario.h"
#include "support/PlayerSession.h"

namespace {

// The tests play through taps and real request and reply traffic, so after each action they wait
// for the controller or the inventory to change instead of checking at once.
class FishingScreensStandin : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        std::string error;
        ASSERT_TRUE(
            fishing.load(std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile, &error))
            << error;
        // The scenario is installed before a test loads the farm, so the fishing requests of that
        // load find their answers.
        fishing.install(server);
    }
    void TearDown() override {
        // The controller is shared by the whole process; destroying it keeps the boats and pool of
        // one test out of the next.
        FishingObject::share()->destroy();
        PlayerSession::TearDown();
    }
    FishingObject* controller() { return FishingObject::share(); }
    FishingModel* boat(int index) { return game->world->getFishModelByIndex(index); }

    standin::FishingScenario fishing;
};

TEST_F(FishingScreensStandin, TheNetOfABoatBackFromItsTripIsEmptiedIntoTheStorage) {
    ASSERT_TRUE(loadOwnFarm());
    ASSERT_TRUE(waitFor([&] { return controller()->getBoatFishObject(1) != nullptr; }));
    ASSERT_NE(boat(1), nullptr);
    dataMgr->getInventory()->setLevelWare(1);
    // The trip was over at the load: its catch is asked for at once.
    ASSERT_TRUE(
        waitFor([&] { return controller()->getBoatFishing()->getOutputObjectFishing(1) != nullptr; }));
    // The count is taken before the tap, so the check below measures only the 5 fish of this
    // catch.
    const int fish = dataMgr->getNumItemInventory("seafood_fish_fillet");

    tapOn(boat(1));
    GUINetFish* net = guiMgr->netFish;
    ASSERT_TRUE(net->isVisible());
    EXPECT_TRUE(net->getFish(1)->isVisible());
    // The net screen pops in first; these frames let that end before the next tap.
    frames(20);
    tapAt(eng::Point(60, 60));
    EXPECT_EQ(net->getNet()->getCurrentAnimationId(), "harvest");
    ASSERT_TRUE(waitFor([&] { return dataMgr->getNumItemInventory("seafood_fish_fillet") == fish + 5; }));
    // State 1 is also that of a newly bought boat: the trip is closed and its catch is gone.
    EXPECT_EQ(controller()->getBoatFishObject(1)->getState(), 1);
    EXPECT_FALSE(controller()->isRequestPending());
}

TEST_F(FishingScreensStandin, AnEmptyBerthIsTappedAndABoatIsBoughtThere) {
    ASSERT_TRUE(loadOwnFarm());
    // Boat 2 appearing shows that the fishing data has arrived, so a null boat 3 below means an
    // empty berth and not a late reply. The berth has a model to tap even without a boat.
    ASSERT_TRUE(waitFor([&] { return controller()->getBoatFishObject(2) != nullptr; }));
    ASSERT_NE(boat(3), nullptr);
    ASSERT_EQ(controller()->getBoatFishObject(3), nullptr);
    dataMgr->getInventory()->setLevelWare(1);
    dataMgr->getMyInfo()->setGold(5000);
    dataMgr->addItemInventory("tool_plank", 10, false);

    tapOn(boat(3));
    GUIExpandBoat* screen = guiMgr->expandBoat;
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->getBoatIndex(), 3);
    // The build button is enabled only when the gold and the planks are both there, hence the
    // stock given above.
    ASSERT_TRUE(screen->getBuildButton()->isEnable());
    tapOn(screen->getBuildButton());
    EXPECT_FALSE(screen->isVisible());
    // The screen closes on the tap, but the boat is added only once the server accepts.
    ASSERT_TRUE(waitFor([&] { return controller()->getBoatFishObject(3) != nullptr; }));
    EXPECT_EQ(server.requestsFor(cmd::kBuildBoatFishing).at(0).body, (standin::Bytes{3}));
    EXPECT_EQ(controller()->getBoatFishObject(3)->getState(), 1);
    // Berth 3 costs 400 gold: 5000 - 400 = 4600.
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 4600);
    EXPECT_EQ(dataMgr->getNumItemInventory("tool_plank"), 5);
}

}  // namespace
