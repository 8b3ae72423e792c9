#pragma once
// The event state of the week (command 22013), in wire order: the event flag, the goat's weight, the
// next food (string id, int32 count) and its feeding weight, the recent slots (int16 count; int32
// unused, int32 hour of the day, flag fed each, oldest first), combo and broken combo (bytes), the free
// food change flag, an unused byte, the server's time of day ("h:m:s") and weekday (byte), the daily
// start hours (int16 count, int32 each), the combo percents (int16 count, int32 each), the slot length
// in hours (byte), the ranking-reward-received flag, the event's start weekday (byte), an unused byte,
// the reward packs' weight points (int16 count, int32 each), the heavy weight and the heavy window in
// hours (int32 each).
#include <string>
#include <vector>

#include "Game/EventVereDaz/FeedTimeObject2.h"
#include "Game/EventVereDaz/ProductObject.h"
#include "Network/packet/CPacket.h"

class ReceiveEventVereDaz : public CPacket {
  public:
    using CPacket::CPacket;
    void readData();

    bool event = false;
    int weight = 0;
    ProductObject food;
    int foodWeight = 0;
    std::vector<FeedTimeObject2> recentSlots;
    int combo = 0;
    int oldCombo = 0;
    bool canChangeFood = false;
    int unusedByte = 0;
    std::string serverTime;
    int serverWeekday = 0;
    std::vector<int> feedHours;
    std::vector<int> comboPercents;
    int feedDuration = 0;
    bool rewardReceived = false;
    int startWeekday = 0;
    int unusedFlag = 0;
    std::vector<int> weightPoints;
    int claryWeight = 0;
    int claryHours = 0;
};
