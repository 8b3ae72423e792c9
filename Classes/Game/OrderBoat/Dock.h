#pragma once
// The order-boat dock. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class Dock : public Model {
  public:
    Dock(int typeCode, const std::string& typeId);
    void initDock(long buildStart);
    bool isDoneBuild();
    // Game-clock start of the building and its duration in seconds.
    long long getBuiltime();
    int getUnlockTime();
    // While being built: sends the finish request 6008 with the ruby flag, marks it finishing, true.
    bool doBuitDoneUsingRuby();
    // Being built.
    bool isUnlocking();
    void visibleArrowFirst();
};
