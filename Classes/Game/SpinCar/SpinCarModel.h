#pragma once
// The car that brings the lucky wheel to the farm (character 8): it drives in to its stop when a visit
// starts, waits there while the visit lasts, opens the wheel when tapped, and drives off and goes out of
// sight when the visit ends. SpinCar decides when; the car only drives.
#include <string>
#include <vector>

#include "Game/BaseNPC.h"

class SpinCarModel : public BaseNPC {
  public:
    static constexpr float kSpeed = 450;

    SpinCarModel();
    ~SpinCarModel() override;

    bool isTouched(eng::Touch* touch) override;
    void doSelected(eng::Touch* touch) override;
    void clean() override;
    void doneMoveToDes() override;
    std::string getArmatureName() override;
    // The car is placed only by its drives.
    void initPos() override {}

    // Jumps to the road's entry and drives to the stop, in sight.
    void playGoTo();
    // Parks at the stop, idle and in sight.
    void playIdleCar();
    // Drives from the stop off the farm; hidden when it gets there.
    void playGoBack();
    void startMovingByPos(const eng::Point& location);

    // The stop's tile.
    static eng::Point homeTile() { return eng::Point(15, 37); }

  private:
    void drive(const std::vector<eng::Point>& tiles);

    bool arriving = false;
};
