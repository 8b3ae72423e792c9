#pragma once
// A recent slot as the event state reply reports it: the hour of the day it began and whether it was fed.
class FeedTimeObject2 {
  public:
    int hour = 0;
    bool fed = false;
};
