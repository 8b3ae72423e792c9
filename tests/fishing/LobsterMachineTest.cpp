// The lobster machine drawn from the pool: construction sites, the machine, and its lobster figures.
#include <gtest/gtest.h>

#include "Animation/FlashAnimationMgr.h"
#include "FishingFixture.h"
#include "Game/Fishing/LobsterMachine.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"

namespace fishingtest {
namespace {

class LobsterMachineTest : public FishingTest {
  protected:
    void SetUp() override {
        FishingTest::SetUp();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
    }
    void TearDown() override {
        FishingTest::TearDown();
        delete animationMgr;
        animationMgr = nullptr;
    }
    // A pool of the reply's state with its machine placed on the map by the load.
    LobsterMachine* load(long long built, const std::vector<int>& slots, int level) {
        fishing->clean();
        reply(cmd::kGetFishingData, data(0, {}, slots, built, level));
        return dynamic_cast<LobsterMachine*>(
            world->getModelByType(ModelKind::LobsterMachine, "lobster_machine"));
    }
    static std::string armature(QELAnimation* node) {
        return node && node->getArmature() ? node->getArmature()->getName() : "";
    }
};

TEST_F(LobsterMachineTest, ConstructionSitesAreNamedFromTheArea) {
    LobsterMachine* machine = load(game->currentTime - 601, {}, 1);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->getArea(), eng::Size(2, 2));
    EXPECT_EQ(armature(machine->getConstruction()), "foundation2x2finish");
    EXPECT_EQ(machine->getConstruction()->getCurrentAnimationId(), "idle");
    EXPECT_EQ(machine->getAnimation(), nullptr);
}

TEST_F(LobsterMachineTest, ABuiltPoolShowsItsLobstersInTheirPlaces) {
    const int now = static_cast<int>(game->currentTime);
    LobsterMachine* machine = load(0, {now - 700, 0, now}, 3);
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(machine->getAnimation(), nullptr);
    EXPECT_EQ(machine->getConstruction(), nullptr);
    ASSERT_EQ(machine->getLobsterPositions().size(), 6u);
    ASSERT_NE(machine->getLobster(0), nullptr);
    EXPECT_EQ(machine->getLobster(1), nullptr);
    ASSERT_NE(machine->getLobster(2), nullptr);
    EXPECT_EQ(machine->getLobster(2)->getPosition(), machine->getLobsterPositions()[2]);
    // Lower slots are drawn over higher ones.
    EXPECT_GT(machine->getLobster(0)->getZOrder(), machine->getLobster(2)->getZOrder());
    // The lobster cooked before the load is ready at once; the other still cooks.
    EXPECT_EQ(machine->getLobster(0)->getCurrentAnimationId(), "full_idle_1");
    EXPECT_EQ(machine->getLobster(2)->getCurrentAnimationId(), "idle1");
    // A harvest plays on the figure, which stays for the next lobster of the slot.
    ASSERT_TRUE(fishing->getLobsterPool()->doHarvest(0));
    reply(cmd::kHarvestLobster, standin::WireWriter().u8(0));
    EXPECT_EQ(machine->getLobster(0)->getCurrentAnimationId(), "harvest");
    fishing->getLobsterPool()->doProduce(1);
    EXPECT_EQ(machine->getLobster(0)->getCurrentAnimationId(), "idle1");
}

TEST_F(LobsterMachineTest, ATapRestoresAnInterruptedFadeAndAFinishedSiteOpens) {
    LobsterMachine* machine = load(game->currentTime - 601, {}, 1);
    ASSERT_NE(machine, nullptr);
    fishing->doSelectedLobsterMachine(nullptr);
    EXPECT_EQ(sent(cmd::kFinishBuildLobster).at(0), (Bytes{0, 0, 0, 111}));
    offer(cmd::kFinishBuildLobster, header(cmd::kFinishBuildLobster));
    ASSERT_NE(machine->getAnimation(), nullptr);
    if (machine->getConstruction()) {
        // The site opened: the machine fades in and a tap shows it at once.
        EXPECT_EQ(machine->getAnimation()->getOpacity(), 0);
        machine->doSelected(nullptr);
        EXPECT_EQ(machine->getAnimation()->getOpacity(), 255);
        EXPECT_EQ(machine->getAnimation()->getCurrentAnimationId(), "selected");
        machine->onAnimationEvent(0, "play");
        EXPECT_EQ(machine->getConstruction(), nullptr);
    }
    machine->onAnimationEvent(0, "selected");
    EXPECT_EQ(machine->getAnimation()->getCurrentAnimationId(), "idle");
}

TEST_F(LobsterMachineTest, ACleanedMachineIsTurnedBackForTheNextFarm) {
    LobsterMachine* machine = load(0, {}, 2);
    ASSERT_NE(machine, nullptr);
    const eng::Size area = machine->getArea();
    machine->rotate(false);
    ASSERT_TRUE(machine->isRotated());
    machine->clean();
    EXPECT_FALSE(machine->isRotated());
    EXPECT_EQ(machine->getArea(), area);
}

}  // namespace
}  // namespace fishingtest
