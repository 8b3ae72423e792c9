/*
 * Turns one state reply into a table of feeding slots and a running position in the week, and
 * works out from them which slot is open, past or next. Slots are counted in hours from the week's
 * start, and the index lookups rely on their ascending order. load() appends to the lists, so
 * clean() has to run before it. calStateType() stores the label that getTimeLb() and canFeed()
 * read, so it has to run again after time passes or a feeding is applied.
 */
#include "Game/EventVereDaz/VereDazManagerObject.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Game.h"
#include "Game/EventVereDaz/net/ReceiveEventVereDaz.h"
#include "Network/GameClock.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

namespace {

int clampToInt(long long value) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

}  // namespace

VereDazManagerObject::VereDazManagerObject() : reloadDelay(5 + static_cast<int>(lrand48() % 10)) {}

// Weight, food and combo keep their values here; load() overwrites them when the event is on. A
// received reward is the resting state, so an emptied week offers nothing to claim.
void VereDazManagerObject::clean() {
    listFeedTime.clear();
    listFeedHour.clear();
    listRanking.clear();
    listRewardInfo.clear();
    packList.clear();
    choosedArray.clear();
    hasReceivedReward.clear();
    myGift.clear();
    listSpinReward.clear();
    myGiftIndex.clear();
    listIncreasePercent.clear();
    weightPoints.clear();
    hasGift = false;
    rewardReceived = true;
    typeLb = kNoFeeding;
    // Emptied is not loaded: a state with the event off must not leave last week's state current.
    infoDone = false;
    event = false;
}

bool VereDazManagerObject::load(const ReceiveEventVereDaz& reply) {
    event = reply.event;
    if (!event) return false;
    weight = reply.weight;
    food = reply.food;
    foodWeight = reply.foodWeight;
    combo = reply.combo;
    canChangeFood = reply.canChangeFood;

    // Without the utility object the time counts as unreadable too and becomes midnight.
    int secondOfDay = utility ? utility->getSecondInDay(reply.serverTime) : -1;
    // A clock past the day's end would put the week's position days ahead, past its end.
    if (secondOfDay < 0 || secondOfDay >= kDaySeconds) {
        eng::log("weekly event: server time \"%s\" is not a time of day, taken as midnight",
                 reply.serverTime.c_str());
        secondOfDay = 0;
    }
    // Weekdays are signed bytes; only their difference modulo 7 counts.
    const int day = ((reply.serverWeekday - reply.startWeekday) % 7 + 7) % 7;
    // With start weekday 2 and server weekday 1, the difference -1 becomes day 6; at 01:00 that
    // gives 6 * 86400 + 3600 = 522000 seconds.
    startTimeInWeek = static_cast<long long>(day) * kDaySeconds + secondOfDay;
    // Taken together with startTimeInWeek: getTimeInWeek() adds the clock time elapsed since this
    // moment.
    receiveTime = GameClock::now();

    lastFeedDay = 6;
    for (int hour : reply.feedHours) {
        if (hour >= 0 && hour < 24) {
            listFeedHour.push_back(hour);
        } else {
            eng::log("weekly event: daily start hour %d left out", hour);
        }
    }
    // A table of C percents gives the combos 0 to C - 1; combo 0 has no bonus and the C-th is not used.
    maxCombo = std::max(0, static_cast<int>(reply.comboPercents.size()) - 1);
    // Percents 10, 20, 30 give maxCombo 2 and the list 0, 10, 20. An empty table leaves the single
    // 0 and a combo that cannot grow.
    listIncreasePercent.push_back(0);
    for (int percent : reply.comboPercents) {
        if (static_cast<int>(listIncreasePercent.size()) > maxCombo) break;
        listIncreasePercent.push_back(percent);
    }
    feedDuration = reply.feedDuration;
    rewardReceived = reply.rewardReceived;

    // Day by day, so a slot's index is day * slots per day + its place in the day, which
    // getTimeObjIndex() computes directly. Hours 8 and 20 give 8, 20, 32, 44 and so on.
    for (int d = 0; d <= lastFeedDay; ++d)
        for (int hour : listFeedHour) listFeedTime.emplace_back(d * 24 + hour, false);
    curFeedIndex = getTimeObjIndex();

    if (!reply.recentSlots.empty()) {
        // Records carry only an hour of the day, so the newest one is matched to the last begun
        // slot with that hour, and both lists are then walked backwards. With slots 8, 20, 32 and
        // the week at hour 33, a newest record of hour 20 skips index 2 and marks index 1, and the
        // record before it marks index 0. Without a match nothing is marked.
        int k = getPreviousObjIndex();
        if (k != -1) {
            const int latest = reply.recentSlots.back().hour;
            while (k >= 0 && listFeedTime[k].hour % 24 != latest) --k;
            for (auto record = reply.recentSlots.rbegin(); record != reply.recentSlots.rend() && k >= 0;
                 ++record, --k)
                listFeedTime[k].fed = record->fed;
        }
    }

    oldCombo = reply.oldCombo;
    infoDone = true;
    weightPoints = reply.weightPoints;
    claryWeight = reply.claryWeight;
    // A window longer than the week holds all week.
    claryTime = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(reply.claryHours) * 3600, 0, kWeekSeconds));
    return true;
}

// Not capped: after the week's end it runs on past kWeekSeconds.
long long VereDazManagerObject::getTimeInWeek() const {
    return GameClock::now() + startTimeInWeek - receiveTime;
}

int VereDazManagerObject::getHourInWeek() const {
    return clampToInt(getTimeInWeek() / 3600);
}

int VereDazManagerObject::getDayInWeek() const {
    return clampToInt(getTimeInWeek() / kDaySeconds);
}

int VereDazManagerObject::getTimeObjIndex() const {
    if (outOfFeedDay()) return -1;
    const int hour = getHourInWeek();
    const int ofDay = hour % 24;
    const int perDay = static_cast<int>(listFeedHour.size());
    for (int i = 0; i < perDay; ++i) {
        // The start hour belongs to the slot, the end hour does not. With hours 8 and 20, a length
        // of 4 and week hour 33, the hour of day is 9, so i is 0 and the index is 1 * 2 + 0 = 2,
        // the slot at hour 32.
        if (listFeedHour[i] <= ofDay && ofDay < listFeedHour[i] + feedDuration) {
            const int index = (hour / 24) * perDay + i;
            return index >= 0 && index < static_cast<int>(listFeedTime.size()) ? index : -1;
        }
    }
    return -1;
}

// The last slot that has begun, whether or not it is still open; -1 before the first slot or with
// an empty table.
int VereDazManagerObject::getPreviousObjIndex() const {
    const int hour = getHourInWeek();
    for (size_t i = 0; i < listFeedTime.size(); ++i)
        if (listFeedTime[i].hour > hour) return static_cast<int>(i) - 1;
    return static_cast<int>(listFeedTime.size()) - 1;
}

int VereDazManagerObject::getNextObjIndex() const {
    const int hour = getHourInWeek();
    // Strictly later, so a slot that begins in the current hour no longer counts as next.
    for (size_t i = 0; i < listFeedTime.size(); ++i)
        if (listFeedTime[i].hour > hour) return static_cast<int>(i);
    return -1;
}

int VereDazManagerObject::getTimeToNextBegin() const {
    const int next = getNextObjIndex();
    if (next == -1) return 0;
    // At 120600 seconds (hour 33 and a half) with the next slot at hour 44, this is 158400 -
    // 120600 = 37800.
    return clampToInt(static_cast<long long>(listFeedTime[next].hour) * 3600 - getTimeInWeek());
}

int VereDazManagerObject::getTimeToFinish() const {
    const int current = getTimeObjIndex();
    if (current == -1) return 0;
    return clampToInt((static_cast<long long>(listFeedTime[current].hour) + feedDuration) * 3600 -
                      getTimeInWeek());
}

int VereDazManagerObject::getTimeEndWeek() const {
    return clampToInt(std::max<long long>(kWeekSeconds - getTimeInWeek(), 0));
}

bool VereDazManagerObject::isClary() const {
    // Feeding closes at 597600 seconds, so a window of 7200 starts just after 590400. There is no
    // upper limit here: the form holds after feeding closes, and calStateType() checks the closing
    // time first.
    return weight >= claryWeight && getTimeInWeek() > kFeedingCloses - claryTime;
}

void VereDazManagerObject::calStateType() {
    if (!event || !inAvailableTime()) {
        typeLb = kNoFeeding;
        return;
    }
    // Tested before the slots, because a heavy goat can be fed outside them and after the current
    // slot was fed.
    if (isClary()) {
        typeLb = kHeavy;
        return;
    }
    const int current = getTimeObjIndex();
    if (current != -1 && !listFeedTime[current].fed) {
        typeLb = kFeedingOpen;
        return;
    }
    typeLb = getNextObjIndex() != -1 ? kWaitingForSlot : kNoFeeding;
}

int VereDazManagerObject::getTimeLb() const {
    switch (typeLb) {
        case kFeedingOpen:
            return getTimeToFinish();
        case kWaitingForSlot:
            return getTimeToNextBegin();
        default:
            return 0;
    }
}

int VereDazManagerObject::percentOf(int comboValue) const {
    if (comboValue <= 0 || comboValue >= static_cast<int>(listIncreasePercent.size())) return 0;
    return listIncreasePercent[comboValue];
}

// In the heavy form there may be no open slot; then none is marked, but weight and combo still
// grow.
void VereDazManagerObject::processFeed() {
    const int current = getTimeObjIndex();
    if (current != -1) listFeedTime[current].fed = true;
    // The percent of the combo before this feeding.
    const int percent = percentOf(combo);
    // Food weight 50 at 10 percent adds 50 * 110 / 100 = 55, with fractions dropped. The product
    // is taken in 64 bits so that it cannot overflow before the clamp.
    weight = clampToInt(weight +
                        static_cast<long long>(foodWeight) * (static_cast<long long>(percent) + 100) / 100);
    combo = std::min(combo + 1, maxCombo);
}

// To be called once per broken combo: a second call would overwrite the kept value with 0.
void VereDazManagerObject::missCombo() {
    oldCombo = combo;
    combo = 0;
}
