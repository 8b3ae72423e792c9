#pragma once
// The train gate: the farm building through which the mine map is reached. It starts ruined; from
// level 40 it is repaired for gold on a timer, finished early for ruby or by a finishing request once
// the time is over, and once repaired the train brings mine maps to it and a tap opens the next-map
// screen. A refused repair or finish gives back what it took and lets the gate take requests again.
#include <map>
#include <string>

#include "Game/FoundationBuilding.h"
#include "Utility/RequestsInFlight.h"

class TrainGate : public FoundationBuilding {
  public:
    enum State {
        kRuined = kStageUnbuilt,
        kRepairing = kStageBuilding,
        kRepaired = kStageBuilt,
        kRepairTimeOver = kStageTimeOver
    };
    // The user-default key of the first-time arrow.
    static constexpr const char* kShowedKey = "TrainGate_Showed";

    TrainGate(int typeCode, const std::string& typeId);
    ~TrainGate() override;

    bool isTouched(eng::Touch* touch) override;
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    void clean() override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onAnimationEvent(int type, const char* name) override;
    void onDoLassItemListener(std::map<std::string, int> items) override;

    // The build-since value of the mine map data: below 0 ruined, 0 repaired, otherwise repairing since.
    void initDock(long buildSince);
    void setTimeBuildSince(long since);
    void readConfig() {}
    // The repair and finish of a tap; touch may be none.
    void processSelected(eng::Touch* touch, bool boughtWithRuby);
    void sendUnlockTrain(bool boughtWithRuby);
    void sendUnlockBuiltDone(bool withRuby);
    // Replies 7008 and 7009 on success.
    void processUnlockBuilt();
    void processBuiltDone();
    // A refused 7008 or 7009: the gate is ready again, the gold is given back (the ruby is the server's
    // again) and the repair state follows the clock.
    void processRequestRefused(int command);
    // Its unlock and built-done requests not answered yet.
    RequestsInFlight requests;
    // The progress window's ruby finish; true when the finish was sent, and only then is the ruby taken.
    bool doBuitDoneUsingRuby();

    int getGateState() const { return state; }
    bool isReady() const { return ready; }
    bool isFinished() const { return finished; }

    void visibleArrowFirst();

  private:
    void showStill(int stage) override;
    void sendRepair(bool bought) override { sendUnlockTrain(bought); }

    bool finished = false;
    bool ready = true;
};
