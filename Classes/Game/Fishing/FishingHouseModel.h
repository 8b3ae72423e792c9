#pragma once
// The fishing dock building: drawn by the dock's state (ruined, under repair, time over, built), plays
// the end of the repair, and passes taps to the fishing controller. It cannot be moved.
#include <string>

#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"

class QELAnimation;
class ZSprite;

class FishingHouseModel : public Model, public AnimationListener {
  public:
    // Stored true once the player has tapped the dock.
    static constexpr const char* kShowedKey = "Fishing_Dock_Showed";

    FishingHouseModel(int typeCode, const std::string& typeId);
    ~FishingHouseModel() override;

    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    void onAnimationEvent(int type, const char* movementName) override;

    void refresh();
    void doBuiltFinish();
    // Whether the first-visit pointer applies: level reached, dock never tapped, dock ruined. The
    // pointer itself belongs to the tutorial overlay, which does not draw one yet.
    bool visibleArrowFirst();
    void invisibleArrowFirst();

    ZSprite* getDockSprite() const { return dock; }
    QELAnimation* getRepairAnimation() const { return repair; }

  private:
    void showDock(const char* texture);

    ZSprite* dock = nullptr;
    QELAnimation* repair = nullptr;
};
