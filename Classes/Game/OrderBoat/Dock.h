#pragma once
// The order boat's dock: a fixed building that is repaired for gold from a level on, built over a
// timer (or finished at once for ruby), and once built opens the boat's crate board or the next-boat
// screen on a tap. On a friend's farm it carries a pulsing icon while the friend's boat asks for help.
#include <map>
#include <string>

#include "Game/FoundationBuilding.h"
#include "Utility/RequestsInFlight.h"

class Dock : public FoundationBuilding {
  public:
    enum State {
        kLocked = kStageUnbuilt,
        kBuilding = kStageBuilding,
        kBuilt = kStageBuilt,
        kBuildTimeOver = kStageTimeOver
    };
    static constexpr const char* kShowedKey = "Dock_Showed";

    Dock(int typeCode, const std::string& typeId);
    ~Dock() override;

    bool isTouched(eng::Touch* touch) override;
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    void clean() override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onAnimationEvent(int type, const char* name) override;
    void onDoLassItemListener(std::map<std::string, int> items) override;

    // The build start of the boat reply: below 0 not repaired, 0 built, otherwise building since then.
    void initDock(long long buildStart);
    void setTimeBuildSince(long long since);
    void readConfig() {}
    // The repair and finish actions of a tap; paid is 1 when the missing gold was just bought.
    void processSelected(eng::Touch* touch, char paid);
    void sendUnlockDock(char boughtWithRuby);
    void sendUnlockBuiltDone(char withRuby);
    // Replies 6007 and 6008.
    void processUnlockBuilt();
    void processBuiltDone();
    // A refused 6007 or 6008: the dock takes requests again, and what was paid locally is put right.
    void processRequestRefused(int command);
    // Its unlock and built-done requests not answered yet.
    RequestsInFlight requests;
    // The context menu's ruby finish; true when the finish was sent, and only then is the ruby taken.
    bool doBuitDoneUsingRuby();

    bool isReady() const { return ready; }
    QELAnimation* getBuildingAnimation() const { return foundation; }

    void visibleArrowFirst();
    // The arrow stands on the middle of the dock's picture, which hangs below the dock's point: at the
    // point it stood over the picture's top edge, and with the dock just off the frame's bottom it
    // showed alone by the HUD's Shop button.
    eng::Point arrowSpot() const override;

  private:
    void showStill(int stage) override;
    void sendRepair(bool bought) override { sendUnlockDock(bought ? 1 : 0); }

    bool built = false;
    bool ready = true;
};
