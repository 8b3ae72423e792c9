#pragma once
// One feeding slot of the event week: the hour of the week at which it begins (day x 24 + the daily
// start hour) and whether the goat was fed in it.
class FeedTimeObject {
  public:
    FeedTimeObject() = default;
    FeedTimeObject(int weekHour, bool wasFed) : hour(weekHour), fed(wasFed) {}

    int hour = 0;
    bool fed = false;
};
