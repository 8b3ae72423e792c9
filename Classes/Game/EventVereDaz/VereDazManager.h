#pragma once
// Declared for the food tooltip; the weekly feeding event feature builds it.
class VereDazManager {
public:
    static VereDazManager* share();
    // Every second, from the session.
    void updateBySecond();
    void sendGetInfoEvent();
    int getCombo();
    int getFoodWeight();
    int getIncreasePercent();
    // The player level from which the event is open.
    int getLevelUnlock() const { return 12; }
    // Whether the event's state is known; its state (2: waiting for the next feeding slot); the seconds
    // to that slot.
    bool hasInfoDone();
    int getTypeLb();
    long getTimneToFeed();
};
