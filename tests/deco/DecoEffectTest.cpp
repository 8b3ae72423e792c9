// The effect state of a placed decoration: the production clock counted at placement and after a
// start-time correction, products made strictly after each period, the pause while full, collection,
// and the other effect kinds, which keep a state that never produces.
#include <gtest/gtest.h>

#include "Game.h"
#include "Game/Deco/DecoEffect.h"
#include "Game/Deco/DecoEffectObject.h"
#include "Utility/Utility.h"

namespace {

class DecoEffectClock : public ::testing::Test {
  protected:
    void SetUp() override {
        made = game == nullptr;
        if (made) game = new Game();
        production.typeEffect = DecoEffect::kProduction;
        production.time = 3600;
        production.maxItem = 3;
        production.reward = "crop_wheat";
    }
    void TearDown() override {
        if (made) {
            delete game;
            game = nullptr;
        }
    }
    static void at(long long second) { game->currentTime = second; }

    DecoEffect production;
    bool made = false;
};

TEST_F(DecoEffectClock, CountsTheProductsDueSinceTheStartAndKeepsTheRunningPeriod) {
    struct Case {
        long long start;
        long long now;
        int products;
        long long startAfter;
    };
    const Case cases[] = {
        {1000, 1000, 0, 1000},    // nothing elapsed
        {1000, 900, 0, 1000},     // a start in the future waits
        {1000, 4599, 0, 1000},    // one second short of a period
        {1000, 4600, 1, 4600},    // a product counts exactly at start + time
        {1000, 8200, 2, 8200},    // two periods kept
        {1000, 9000, 2, 8200},    // the spent part of the third period counts toward it
        {1000, 12000, 3, 12000},  // full: the clock pauses at now
        {1000, 99000, 3, 99000},
    };
    for (const Case& c : cases) {
        DecoEffectObject state;
        state.init(&production, c.start);
        EXPECT_FALSE(state.getIsInited());
        at(c.now);
        state.countProductInit();
        EXPECT_TRUE(state.getIsInited());
        EXPECT_EQ(state.getNumProduct(), c.products) << c.start << " at " << c.now;
        EXPECT_EQ(state.getStartTime(), c.startAfter) << c.start << " at " << c.now;
        EXPECT_EQ(state.canHarvest(), c.products > 0);
    }
}

TEST_F(DecoEffectClock, MakesAProductTheFirstSecondAfterAPeriodAndPausesWhenFull) {
    DecoEffectObject state;
    at(1000);
    state.init(&production, 1000);
    state.countProductInit();
    at(4600);
    EXPECT_FALSE(state.isCompleteProduce());
    EXPECT_FALSE(state.makeProduct()) << "not strictly after the period yet";
    EXPECT_EQ(state.getTimeRemainCanHarvest(), 0);
    at(4601);
    EXPECT_TRUE(state.makeProduct());
    EXPECT_EQ(state.getNumProduct(), 1);
    EXPECT_EQ(state.getStartTime(), 4601) << "the next period starts from that second";
    EXPECT_FALSE(state.makeProduct());
    EXPECT_EQ(state.getTimeRemainCanHarvest(), 0) << "a product waits";
    at(4601 + 3601);
    EXPECT_TRUE(state.makeProduct());
    at(4601 + 2 * 3601);
    EXPECT_TRUE(state.makeProduct());
    EXPECT_EQ(state.getNumProduct(), 3);
    at(50000);
    EXPECT_FALSE(state.makeProduct()) << "full";
    EXPECT_EQ(state.getStartTime(), 4601 + 2 * 3601) << "the clock stays while full";
}

TEST_F(DecoEffectClock, CollectingFromAFullDecorationRestartsItsPeriod) {
    struct Case {
        long long start;
        long long countedAt;
        int waiting;
        long long startAfterCollect;
    };
    // Full at 20000 (its clock paused at 20000 when counted): collecting restarts the period at
    // 25000; with 2 of 3 waiting the period keeps running from its own start.
    const Case cases[] = {{1000, 20000, 3, 25000}, {1000, 8200, 2, 8200}};
    for (const Case& c : cases) {
        DecoEffectObject state;
        state.init(&production, c.start);
        at(c.countedAt);
        state.countProductInit();
        ASSERT_EQ(state.getNumProduct(), c.waiting);
        at(25000);
        EXPECT_TRUE(state.harvestProduct());
        EXPECT_EQ(state.getNumProduct(), c.waiting - 1);
        EXPECT_EQ(state.getStartTime(), c.startAfterCollect) << c.waiting;
    }
    DecoEffectObject empty;
    empty.init(&production, 25000);
    empty.countProductInit();
    EXPECT_FALSE(empty.harvestProduct());
    at(25100);
    EXPECT_EQ(empty.getTimeRemainCanHarvest(), 3500);
}

TEST_F(DecoEffectClock, OtherEffectsKeepAStateThatNeverProduces) {
    for (int type : {DecoEffect::kNone, DecoEffect::kFalling, DecoEffect::kRainbow, DecoEffect::kFirework}) {
        DecoEffect effect = production;
        effect.typeEffect = type;
        DecoEffectObject state;
        state.init(&effect, 1000);
        at(99999);
        state.countProductInit();
        EXPECT_TRUE(state.getIsInited());
        EXPECT_EQ(state.getNumProduct(), 0) << type;
        EXPECT_FALSE(state.makeProduct());
        EXPECT_FALSE(state.canHarvest());
        EXPECT_FALSE(state.isCompleteProduce());
        EXPECT_EQ(state.getTimeRemainCanHarvest(), 0);
        EXPECT_EQ(state.getIdItemEff(), "crop_wheat");
    }
    // A production row without a usable period never produces (and divides nothing by zero).
    for (int time : {0, -5}) {
        DecoEffect broken = production;
        broken.time = time;
        DecoEffectObject state;
        state.init(&broken, 1000);
        at(99999);
        state.countProductInit();
        EXPECT_EQ(state.getNumProduct(), 0);
        EXPECT_FALSE(state.makeProduct());
    }
    DecoEffectObject unbound;
    EXPECT_EQ(unbound.getIdItemEff(), "");
    EXPECT_FALSE(unbound.makeProduct());
}

}  // namespace
