// Fishing end to end against the stand-in server's farm: the load brings the dock, the boats and the
// pool, a trip that ends on the game clock brings its catch, and collecting it fills the storage.
#include "Game/Fishing/BoatFishing.h"
#include "Game/Fishing/FishBoatObject.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterPool.h"
#include "Network/packet/CommandId.h"
#include "server/standin/FishingScenario.h"
#include "support/FarmSessionFixture.h"

namespace {

class StandinFishingTest : public farmtest::FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        std::string error;
        ASSERT_TRUE(
            fishing.load(std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile, &error))
            << error;
        fishing.install(server);
    }
    void TearDown() override {
        FishingObject::share()->destroy();
        FarmSession::TearDown();
    }
    standin::FishingScenario fishing;
};

TEST_F(StandinFishingTest, TheLoadBringsTheBoatsAndThePoolAndATripComesBackWithItsCatch) {
    ASSERT_TRUE(loadOwnFarm());
    FishingObject* controller = FishingObject::share();
    ASSERT_TRUE(nettest::stepUntil([&] { return controller->getBoatFishObject(1) != nullptr; }));
    EXPECT_EQ(server.requestsFor(cmd::kGetFishingData).at(0).body, (standin::Bytes{0, 0, 0, 111}));
    EXPECT_EQ(controller->getStateDockFishing(), 3);
    EXPECT_EQ(controller->getBoatFishObject(1)->getState(), 3);
    EXPECT_EQ(controller->getBoatFishObject(2)->getState(), 1);
    EXPECT_EQ(controller->getLobsterPool()->getLevel(), 2);
    // The machine stands where the pool says, and the lobster cooked before the load is ready.
    ASSERT_NE(game->world->getModelByType(ModelKind::LobsterMachine, "lobster_machine"), nullptr);
    EXPECT_EQ(game->world->getModelByType(ModelKind::LobsterMachine, "lobster_machine")->getPosLogic(),
              eng::Point(19, 0));
    EXPECT_TRUE(controller->getLobsterPool()->canHarvest(0));

    // The trip was over at the load: the first frame asks for its catch.
    controller->updateTime(0.025f);
    ASSERT_TRUE(nettest::stepUntil(
        [&] { return controller->getBoatFishing()->getOutputObjectFishing(1) != nullptr; }));
    EXPECT_EQ(server.requestsFor(cmd::kGetBoatOutputData).size(), 1u);
    EXPECT_EQ(server.requestsFor(cmd::kGetBoatOutputData).at(0).body, (standin::Bytes{1}));
    const int fish = dataMgr->getNumItemInventory("seafood_fish_fillet");
    ASSERT_TRUE(controller->doSailIn(1));
    ASSERT_TRUE(
        nettest::stepUntil([&] { return dataMgr->getNumItemInventory("seafood_fish_fillet") == fish + 5; }));
    EXPECT_FALSE(controller->isRequestPending());
    EXPECT_EQ(controller->getBoatFishObject(1)->getState(), 1);
}

}  // namespace
