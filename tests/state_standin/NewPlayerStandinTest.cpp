// A beginner's farm as the stand-in server answers it: the silo holds what its items add up to.
#include "Utility/Inventory.h"
#include "server/standin/GuidanceScenario.h"
#include "support/FarmSessionFixture.h"

namespace {

class NewPlayerFarm : public farmtest::FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        std::string error;
        ASSERT_TRUE(farm.load(standin::FarmScenario::newPlayerFileBeside(std::string(FARM_TEST_ASSETS) + "/" +
                                                                         standin::FarmScenario::kDefaultFile),
                              &error))
            << error;
        guidance.install(server);
        // The scenario has to be complete before loadOwnFarm, whose requests are answered from it.
        server.scenario().newPlayerTutorialStep = 0;
        ASSERT_TRUE(loadOwnFarm());
    }
    standin::GuidanceScenario guidance;
};

TEST_F(NewPlayerFarm, TheSiloHoldsWhatItsItemsAddUpTo) {
    Inventory* store = dataMgr->getInventory();
    // The silo can fill after loadOwnFarm has returned, so the totals below are read only once the
    // wheat is there.
    ASSERT_TRUE(nettest::stepUntil([&] { return store->getNumSilo("crop_wheat") == 10; }));
    EXPECT_EQ(store->getTotalSilo(), 10) << "ten wheat, and nothing else in the silo";
    EXPECT_EQ(store->getCapacitySiloStorage(), 75);
    // Holds for whatever number of food_chicken there is, and fails if anything else lies in the
    // warehouse.
    EXPECT_EQ(store->getTotalWare(), store->getNumWare("food_chicken"));
}

}  // namespace
