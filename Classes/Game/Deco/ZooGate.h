#pragma once
// The zoo gate (type 11, "zoo_gate"): draws the zoo event's unlock state (a ruined gate, the building
// site, the built site, the open gate), turns a finished 12-hour build into the built state, plays the
// opening and reports it to the event. A tap opens the event, only in the market where it runs.
#include <string>

#include "Game/FoundationSite.h"
#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"

class ZooGate : public Model, public AnimationListener, public FoundationSite {
  public:
    static constexpr const char* kShowedKey = "ZooGate_Showed";

    ZooGate(int typeCode, const std::string& typeId);
    ~ZooGate() override;
    bool canMoveByControl() override { return false; }
    void updateTime(float dt) override;
    void doSelected(eng::Touch* touch) override;
    void onAnimationEvent(int, const char*) override {}

    void refresh();
    void playOpenBox();
    void doUnlockAnimal();
    void showArrowFirstTime();
    void hideArrow();

    void setStartUnlockTime(int time) { startUnlockTime = time; }
    int getStartUnlockTime() const { return startUnlockTime; }

  private:
    // The gate's picture by name, in place of the current one, below the building site.
    void putPicture(const char* frameName);
    std::string foundationName(bool finished) const;

    int startUnlockTime = 0;
};
