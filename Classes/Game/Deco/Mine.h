#pragma once
// The mine building. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Context/itemContext.h"
#include "Game/Model.h"

class ReceiveGetDataMine;

class Mine : public Model {
  public:
    Mine(int typeCode, const std::string& typeId);
    // Fixed buildings stand where the layout or the server puts them.
    bool canMoveByControl() override { return false; }
    void visibleArrowFirst();
    // The mine's state from the mine reply (9008).
    void initMine(ReceiveGetDataMine* reply);
    // Game-clock start of the rebuilding and its duration in seconds.
    long long getBuiltime();
    int getUnlockTime();
    // Sends the finish request 9010 with the ruby flag and marks the mine finishing.
    void doBuitDoneUsingRuby();
    // Being rebuilt; fully built; mined ore waiting; collects the first waiting ore.
    bool isUnlocking();
    bool isDoneBuild();
    bool hasProductComplete();
    bool harvestProduct();
    // Uses a dropped mining tool on the mine.
    void miningItem(eng::Touch* touch, itemContext item);
};
