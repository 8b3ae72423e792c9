#pragma once
// One crate of the order boat: an item and count to load, the gold and experience it pays, and who
// filled it.
#include <string>

class CrateObject {
  public:
    // Position in the boat's list; one byte in every crate command.
    int index = 0;
    std::string itemId;
    int count = 0;
    int gold = 0;
    int exp = 0;
    bool filled = false;
    // The owner asked friends to fill it.
    bool helpAsked = false;
    // The friend who filled it; 0 for none.
    int friendId = 0;
    std::string friendName;
    // Local only: fill, help and help-request commands for the crate that no reply has settled yet.
    int requestsInFlight = 0;
    // Local only: how many of the items of the fill in flight were just bought with ruby.
    int boughtCount = 0;
};
