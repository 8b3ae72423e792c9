// The growth timer: its single-precision discounted duration, the strict finish test, the early finish
// and the durations it takes from the tables.
#include <gtest/gtest.h>

#include <climits>

#include "FieldsFixture.h"

namespace {

// Runs the growth timer against a clock the tests control: kNow is the reference second, and
// moving game->currentTime or the start time makes time pass. Duration, discount and start go in
// through setters or init, and the remaining time and the finish test are read back from them. The
// two readings meet at zero: a contract with 0 seconds left is still running, and it counts as
// finished only at -1.
class ContractTest : public FieldsFixture {};

TEST_F(ContractTest, EffectiveDurationIsComputedStepByStepInSinglePrecision) {
    const struct {
        // The result is cut, not rounded: 301 at 50 % is 150.5 and gives 150. In single precision
        // 1 - 0.6 falls just short of 0.4, so 100 at 60 % gives 39 where exact arithmetic gives
        // 40. INT_MAX must come back unchanged although a float cannot hold it exactly, and a
        // negative discount lengthens the time.
        int duration, discount, expected;
    } cases[] = {
        {3600, 0, 3600}, {3600, 50, 1800}, {100, 60, 39},         {301, 50, 150},
        {0, 0, 0},       {7200, 100, 0},   {INT_MAX, 0, INT_MAX}, {1000, -100, 2000},
    };
    for (const auto& c : cases) {
        Contract contract;
        contract.setDuration(c.duration);
        contract.setDiscountTime(c.discount);
        EXPECT_EQ(contract.getContractTime(), c.expected) << c.duration << " at " << c.discount << " %";
    }
}

TEST_F(ContractTest, FinishesOnlyWhenStrictlyMoreThanItsDurationHasPassed) {
    const struct {
        int duration, discount;
        long long elapsed;
        bool finished;
        int remain;
    } cases[] = {
        {3600, 50, 1799, false, 1},
        {3600, 50, 1800, false, 0},
        {3600, 50, 1801, true, -1},
        {0, 0, 0, false, 0},
        {0, 0, 1, true, -1},
        {7200, 100, 1, true, -1},
        // The server's clock ahead of ours: the start lies in the future.
        {600, 0, -30, false, 630},
    };
    for (const auto& c : cases) {
        Contract contract;
        contract.setDuration(c.duration);
        contract.setDiscountTime(c.discount);
        contract.setStartTime(kNow - c.elapsed);
        EXPECT_EQ(contract.checkFinishContract(), c.finished) << c.duration << " after " << c.elapsed;
        EXPECT_EQ(contract.getTimeRemain(), c.remain) << c.duration << " after " << c.elapsed;
    }
}

// The early finish leaves one second on the clock instead of ending the contract. Because zero
// remaining is not yet finished, the contract ends at kNow + 2, not at kNow + 1.
TEST_F(ContractTest, EarlyFinishTakesTwoMoreSecondsOfTheClock) {
    Contract contract;
    contract.setDuration(3600);
    contract.setStartTime(kNow - 10);
    contract.setFinishContract();
    EXPECT_EQ(contract.getTimeRemain(), 1);
    EXPECT_FALSE(contract.checkFinishContract());
    game->currentTime = kNow + 1;
    EXPECT_EQ(contract.getTimeRemain(), 0);
    EXPECT_FALSE(contract.checkFinishContract());
    game->currentTime = kNow + 2;
    EXPECT_TRUE(contract.checkFinishContract());
}

TEST_F(ContractTest, DiscountShortensARunningContractAtOnce) {
    Contract contract;
    contract.setDuration(7200);
    contract.setStartTime(kNow - 5400);
    EXPECT_FALSE(contract.checkFinishContract());
    // The discounted duration is worked out when it is read, with the start left alone: 7200
    // becomes 3600, and 3600 - 5400 leaves -1800.
    contract.setDiscountTime(50);
    EXPECT_EQ(contract.getStartTime(), kNow - 5400);
    EXPECT_TRUE(contract.checkFinishContract());
    EXPECT_EQ(contract.getTimeRemain(), -1800);
}

TEST_F(ContractTest, InitTakesTheTableTimeAndStartsNowKeepingTheDiscount) {
    const struct {
        int type;
        const char* id;
        int expected;
    } cases[] = {
        {2, "crop_wheat", 60},
        {2, "crop_carrot", 900},
        {2, "missing_crop", 0},
        {3, "chicken_coop", 0},
    };
    for (const auto& c : cases) {
        Contract contract;
        EXPECT_EQ(contract.getStartTime(), 0);
        EXPECT_EQ(contract.getContractTime(), 0);
        // Set before init on purpose, to show that init does not reset it: wheat's 60 seconds then
        // read as 30. An id missing from the table gives a duration of 0 but still starts at kNow.
        contract.setDiscountTime(50);
        contract.init(c.type, c.id);
        EXPECT_EQ(contract.getStartTime(), kNow) << c.id;
        EXPECT_EQ(contract.getDiscountTime(), 50) << c.id;
        EXPECT_EQ(contract.getContractTime(), c.expected / 2) << c.id;
    }
    Contract tree;
    tree.init(8, "fruit_apple");
    EXPECT_EQ(tree.getContractTime(), 300);
}

}  // namespace
