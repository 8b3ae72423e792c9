#pragma once
// Every value of the player's event week and the week clock. The position in the week is taken when
// the state arrives and then runs with the game clock; from it come the current, previous and next
// feeding slot, the state label the screens show and the heavy form. It also holds the ranking, the
// reward tiers and the reward packs of the week.
#include <string>
#include <vector>

#include "Game/EventVereDaz/FeedTimeObject.h"
#include "Game/EventVereDaz/ProductObject.h"
#include "Game/EventVereDaz/RankingItem.h"
#include "Game/EventVereDaz/RewardInfoItem.h"

class ReceiveEventVereDaz;

class VereDazManagerObject {
  public:
    static constexpr int kDaySeconds = 86400;
    static constexpr int kWeekSeconds = 7 * kDaySeconds;
    // Feeding closes two hours before the week ends.
    static constexpr int kFeedingCloses = kWeekSeconds - 7200;
    // State labels.
    static constexpr int kNoFeeding = 0;
    static constexpr int kFeedingOpen = 1;
    static constexpr int kWaitingForSlot = 2;
    static constexpr int kHeavy = 4;

    VereDazManagerObject();

    void clean();
    // Loads a state reply after clean(): false, with nothing loaded, when the event is off this week.
    bool load(const ReceiveEventVereDaz& reply);

    long long getTimeInWeek() const;
    int getHourInWeek() const;
    int getDayInWeek() const;
    bool outOfFeedDay() const { return getDayInWeek() > lastFeedDay; }
    int getTimeObjIndex() const;
    int getPreviousObjIndex() const;
    int getNextObjIndex() const;
    bool outOfTimeFeed() const { return getNextObjIndex() == -1; }
    int getTimeToNextBegin() const;
    int getTimeToFinish() const;
    int getTimeEndWeek() const;
    bool inAvailableTime() const { return getTimeInWeek() < kFeedingCloses; }
    bool isClary() const;

    void calStateType();
    int getTypeLb() const { return typeLb; }
    int getTimeLb() const;
    bool canFeed() const { return typeLb == kFeedingOpen || typeLb == kHeavy; }
    void processFeed();
    void missCombo();
    // The bonus percent of a combo; 0 for a combo the table has no entry for.
    int percentOf(int comboValue) const;

    bool infoDone = false;
    bool event = false;
    int weight = 0;
    ProductObject food;
    int foodWeight = 0;
    int combo = 0;
    int oldCombo = 0;
    std::vector<FeedTimeObject> listFeedTime;
    bool canChangeFood = false;
    long long startTimeInWeek = 0;
    long long receiveTime = 0;
    int lastFeedDay = 6;
    int feedDuration = 0;
    std::vector<int> listFeedHour;
    bool rewardReceived = true;
    std::vector<RankingItem> listRanking;
    std::vector<RewardInfoItem> listRewardInfo;
    std::vector<RewardInfoItem> packList;
    std::vector<int> choosedArray;
    std::vector<bool> hasReceivedReward;
    int curFeedIndex = 0;
    std::string curItemSelected;
    // Seconds after the week's end before the state is asked for again, drawn once (5 to 14).
    int reloadDelay = 5;
    int myRankingIndex = -1;
    std::vector<ProductObject> myGift;
    std::vector<ProductObject> listSpinReward;
    std::vector<int> myGiftIndex;
    int maxCombo = 0;
    int claryWeight = 3000;
    int claryTime = 7200;
    std::vector<int> listIncreasePercent;
    bool hasGift = false;
    bool clary = false;
    std::vector<int> weightPoints;
    int typeLb = kNoFeeding;
};
