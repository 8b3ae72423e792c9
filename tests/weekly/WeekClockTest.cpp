// The event week's clock and state as a state reply loads them: the position in the week, the slots
// and their lookups, the state label, the combo table, a feeding's weight and combo, the recent slots'
// fed marks and the heavy form's edges.
#include <gtest/gtest.h>

#include "Game.h"
#include "Game/EventVereDaz/VereDazManagerObject.h"
#include "Game/EventVereDaz/net/ReceiveEventVereDaz.h"

namespace {

using State = VereDazManagerObject;
constexpr int kDay = 86400;
constexpr long long kNow = 1700000000LL;

class WeekClock : public ::testing::Test {
  protected:
    void SetUp() override {
        static Game* clock = new Game();
        game = clock;
        game->currentTime = kNow;
        reply.event = true;
        reply.food = ProductObject("crop_wheat", 2);
        reply.foodWeight = 30;
        reply.serverTime = "12:30:00";
        reply.serverWeekday = 2;
        reply.startWeekday = 1;
        reply.feedHours = {8, 12, 20};
        reply.comboPercents = {5, 10, 15, 20, 25};
        reply.feedDuration = 2;
        reply.rewardReceived = true;
        reply.claryWeight = 3000;
        reply.claryHours = 2;
    }
    void TearDown() override { game = nullptr; }

    // Loads the reply with the server's clock at day `day`, "time" of the week.
    void loadAt(int day, const char* time) {
        reply.serverWeekday = reply.startWeekday + day;
        reply.serverTime = time;
        state.clean();
        ASSERT_TRUE(state.load(reply));
        state.calStateType();
    }
    void advance(long long seconds) {
        game->currentTime += seconds;
        state.calStateType();
    }

    ReceiveEventVereDaz reply;
    State state;
};

TEST_F(WeekClock, ThePositionInTheWeekComesFromTheWeekdaysAndTheTimeOfDay) {
    loadAt(0, "0:00:05");
    EXPECT_EQ(state.getTimeInWeek(), 5);
    EXPECT_EQ(state.getDayInWeek(), 0);
    EXPECT_EQ(state.getHourInWeek(), 0);
    // The server a weekday before the start weekday, late: the closed last hours of the week.
    reply.serverWeekday = reply.startWeekday - 1;
    reply.serverTime = "23:00:00";
    state.clean();
    ASSERT_TRUE(state.load(reply));
    state.calStateType();
    EXPECT_EQ(state.getTimeInWeek(), 6LL * kDay + 23 * 3600);
    EXPECT_EQ(state.getTypeLb(), State::kNoFeeding);
    // Then it runs with the game clock, and past the week's end nothing is left of it.
    advance(3600);
    EXPECT_EQ(state.getTimeEndWeek(), 0);
}

TEST_F(WeekClock, SlotsAreFoundByTheHourOfTheWeek) {
    loadAt(1, "13:30:00");
    EXPECT_EQ(state.listFeedTime.size(), 21u);
    EXPECT_EQ(state.getTimeObjIndex(), 4);
    EXPECT_EQ(state.getPreviousObjIndex(), 4);
    EXPECT_EQ(state.getNextObjIndex(), 5);
    EXPECT_EQ(state.getTypeLb(), State::kFeedingOpen);
    EXPECT_EQ(state.getTimeLb(), 30 * 60);
    advance(30 * 60);  // 14:00: between slots
    EXPECT_EQ(state.getTimeObjIndex(), -1);
    EXPECT_EQ(state.getTypeLb(), State::kWaitingForSlot);
    EXPECT_EQ(state.getTimeLb(), 6 * 3600);
    // The last slot of the week fed, nothing is left to wait for.
    loadAt(6, "20:30:00");
    state.listFeedTime[20].fed = true;
    state.calStateType();
    EXPECT_EQ(state.getTypeLb(), State::kNoFeeding);
    EXPECT_TRUE(state.outOfTimeFeed());
}

TEST_F(WeekClock, TheComboTableStartsAtZeroAndLeavesOutTheLastPercent) {
    struct Case {
        std::vector<int> percents;
        int maxCombo;
        std::vector<int> table;
    };
    for (const Case& c :
         {Case{{5, 10, 15, 20, 25}, 4, {0, 5, 10, 15, 20}}, Case{{7}, 0, {0}}, Case{{}, 0, {0}}}) {
        reply.comboPercents = c.percents;
        loadAt(1, "12:30:00");
        EXPECT_EQ(state.maxCombo, c.maxCombo);
        EXPECT_EQ(state.listIncreasePercent, c.table);
    }
}

TEST_F(WeekClock, AFeedingAddsTheFoodWeightWithTheBonusOfTheComboBeforeIt) {
    struct Case {
        int combo;
        int weightAdded;
        int comboAfter;
    };
    // combo 2 carries 10 %: 30 x 110 / 100; at the highest combo 4 the combo stays and uses 20 %; a
    // combo beyond the table adds no bonus.
    for (const Case& c : {Case{0, 30, 1}, Case{2, 33, 3}, Case{4, 36, 4}, Case{9, 30, 4}}) {
        reply.combo = c.combo;
        reply.weight = 100;
        loadAt(1, "12:30:00");
        state.processFeed();
        EXPECT_EQ(state.weight, 100 + c.weightAdded) << c.combo;
        EXPECT_EQ(state.combo, c.comboAfter) << c.combo;
        EXPECT_TRUE(state.listFeedTime[4].fed);
    }
}

TEST_F(WeekClock, TheHeavyFormOpensFeedingBetweenSlotsFromItsWindow) {
    reply.weight = 3000;
    // The window opens 7200 s before feeding closes (day 6, 20:00); exactly there it is not open yet.
    loadAt(6, "20:00:00");
    EXPECT_FALSE(state.isClary());
    advance(1);
    EXPECT_TRUE(state.isClary());
    EXPECT_EQ(state.getTypeLb(), State::kHeavy);
    // Below the heavy weight the same moment is the slot's ordinary feeding.
    reply.weight = 2999;
    loadAt(6, "20:00:01");
    EXPECT_EQ(state.getTypeLb(), State::kFeedingOpen);
    // A longer window feeds between slots: no slot is marked, weight and combo grow.
    reply.weight = 3000;
    reply.claryHours = 6;
    loadAt(6, "18:00:00");
    ASSERT_EQ(state.getTypeLb(), State::kHeavy);
    state.processFeed();
    EXPECT_EQ(state.weight, 3030);
    EXPECT_EQ(state.combo, 1);
    for (const FeedTimeObject& slot : state.listFeedTime) EXPECT_FALSE(slot.fed);
    // After feeding closes the label is 0 but the heavy form, and the goat's look, stay.
    advance(4 * 3600 + 60);
    EXPECT_EQ(state.getTypeLb(), State::kNoFeeding);
    EXPECT_TRUE(state.isClary());
}

TEST_F(WeekClock, RecentSlotRecordsMarkTheSlotsBackFromTheLatestMatchingOne) {
    auto record = [](int hour, bool fed) {
        FeedTimeObject2 r;
        r.hour = hour;
        r.fed = fed;
        return r;
    };
    auto fedMarks = [&] {
        std::vector<bool> marks;
        for (int i = 0; i < 6; ++i) marks.push_back(state.listFeedTime[i].fed);
        return marks;
    };
    // At day 1, 13:30 the latest record (noon) pairs with today's noon slot, then back.
    reply.recentSlots = {record(20, true), record(8, false), record(12, true)};
    loadAt(1, "13:30:00");
    EXPECT_EQ(fedMarks(), (std::vector<bool>{false, false, true, false, true, false}));
    // The latest record is yesterday's evening: pairing starts at that slot.
    reply.recentSlots = {record(8, true), record(12, false), record(20, true)};
    loadAt(1, "13:30:00");
    EXPECT_EQ(fedMarks(), (std::vector<bool>{true, false, true, false, false, false}));
    // An hour that matches no slot at or before the previous one copies nothing, and more records
    // than slots stop at the first slot.
    reply.recentSlots = {record(9, true)};
    loadAt(1, "13:30:00");
    EXPECT_EQ(fedMarks(), std::vector<bool>(6, false));
    reply.recentSlots = std::vector<FeedTimeObject2>(10, record(8, true));
    loadAt(0, "9:00:00");
    EXPECT_TRUE(state.listFeedTime[0].fed);
}

TEST_F(WeekClock, BadDaysHoursAndClocksFromTheServerStayInsideTheWeek) {
    // Weekdays are bytes: any two give a day of the week.
    reply.serverWeekday = -100;
    reply.startWeekday = 100;
    reply.serverTime = "not a time";
    reply.feedHours = {8, 99, -3, 12};
    reply.claryHours = 1 << 30;
    state.clean();
    ASSERT_TRUE(state.load(reply));
    EXPECT_GE(state.getTimeInWeek(), 0);
    EXPECT_LT(state.getTimeInWeek(), State::kWeekSeconds);
    EXPECT_EQ(state.getTimeInWeek() % kDay, 0);
    EXPECT_EQ(state.listFeedHour, (std::vector<int>{8, 12}));
    EXPECT_EQ(state.listFeedTime.size(), 14u);
    EXPECT_EQ(state.claryTime, State::kWeekSeconds);
}

TEST_F(WeekClock, AReplyWithTheEventOffLoadsNothing) {
    reply.event = false;
    state.clean();
    EXPECT_FALSE(state.load(reply));
    EXPECT_FALSE(state.infoDone);
    state.calStateType();
    EXPECT_EQ(state.getTypeLb(), State::kNoFeeding);
}

}  // namespace
