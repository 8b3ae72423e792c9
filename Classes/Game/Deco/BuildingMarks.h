#pragma once
// What the special map buildings share: the tutorial arrow that points a building out until its first
// tap (remembered in the user-default store), the pulsing notice marker and the level-gate text.
#include <string>

namespace eng {
class Node;
}  // namespace eng
class Model;

class BuildingMarks {
  public:
    // The tutorial arrow over the building, raised by the height of its still picture (half the arrow's
    // height without one); false when the overlay has no arrow.
    static bool showArrow(Model* building);
    // The first tap: a bool flag not yet stored becomes true, the store is flushed and the arrow hidden.
    static void dismissArrow(const char* key);
    // The same for the figures' int flags: 0 becomes 1.
    static void dismissArrowInt(const char* key);
    static bool isStored(const char* key);
    static int storedInt(const char* key);
    static void storeInt(const char* key, int value);

    // Shows the marker and pulses it for ever between its full and its low scale, 0.5 s each way.
    static void pulse(eng::Node* marker, float fullScale, float lowScale);
    static void stopPulse(eng::Node* marker);

    // A floating text on screen layer 0 at the building's place on the screen.
    static void floatText(Model* building, const std::string& text);
};
