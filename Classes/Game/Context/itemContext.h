#pragma once
// One draggable item of a context window: what it is, how its button looks and sounds, the action it
// applies on the map and, for tools bound to one object, that object's server id. Copied by value.
#include <string>

class itemContext {
  public:
    std::string id;
    std::string icon;
    // Only for a machine product slot: handed to its touch tooltip.
    int tooltipFlag = 0;
    int tooltipValue = 0;
    int action = 0;
    std::string sound = "func_click_shop_icon";
    int target = 0;
    int unlockLevel = 0;
};
