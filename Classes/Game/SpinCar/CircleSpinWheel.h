#pragma once
// The lucky wheel: twelve prize slots under an arrow at the top. A drag flings it; when the server's
// result comes the landing is planned so that the braking brings the won slot under the arrow, with one
// more full turn when the won slot is too close.
#include <string>
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/node/Node.h"

class Image;
class LabelBM;

class CircleSpinWheel : public eng::Node {
  public:
    static constexpr int kSlots = 12;
    static constexpr float kSlotDegrees = 30;
    // Degrees per frame at the fixed 0.025-s frame.
    static constexpr float kSlowFling = 5;
    static constexpr float kFastFling = 10;
    static constexpr float kLandingSpeed = 7.5f;
    static constexpr float kFloorSpeed = 0.5f;

    CircleSpinWheel();
    ~CircleSpinWheel() override;

    bool ccTouchBegan(eng::Touch* touch);
    void ccTouchMoved(eng::Touch* touch);
    void ccTouchEnded(eng::Touch* touch);

    void refreshItemList(const std::vector<std::string>& list);
    void setCanSpin(bool value);
    bool canSpin() const { return canSpinNow; }
    // Plans the landing on the won slot from where the wheel stands.
    void beforeSpin();
    // Plans the landing and starts the per-frame motion.
    void startLanding();
    void onUpdateSpin2(float dt);
    void doSpiningDone();
    void addEffArrowRotate(bool clockwise);
    void addEffItemSpin();
    void addEffFlyItem();
    void clean();
    // A spin the server refused: the wheel stops where it stands.
    void cancelSpin();
    bool isRotating() const { return spinning; }
    bool isDragging() const { return dragging; }

    // Slot i's boundary on the rim, in the wheel's coordinates as it stands now.
    eng::Point markerPosition(int i) const;
    float getSpeed() const { return speed; }
    void setSpeed(float value) { speed = value; }
    int getSlotUnderArrow() const { return slotUnderArrow; }
    int getPrizeSlot() const { return prizeSlot; }
    bool hasExtraTurn() const { return extraTurn; }
    int getTravel() const { return travel; }
    const std::string& getItem(int slot) const { return items[slot]; }
    Image* getWheelPicture() const { return wheelPicture; }
    Image* getArrow() const { return arrow; }
    Image* getGlow() const { return glow; }

  private:
    // Angle of a screen point around the wheel's centre, clockwise, in degrees.
    float angleAround(const eng::Point& screenPoint) const;
    float arrowHalfWidth() const;
    bool wonSlotOnWheel() const;

    float dragTotal = 0;
    float speed = 0;
    float startSpeed = 0;
    Image* wheelPicture = nullptr;
    Image* arrow = nullptr;
    bool dragging = false;
    bool spinning = false;
    std::vector<std::string> items;
    std::vector<Image*> icons;
    eng::Size iconBox;
    bool canSpinNow = false;
    LabelBM* respinLabel = nullptr;
    Image* prizeIcon = nullptr;
    Image* glow = nullptr;
    int slotUnderArrow = 0;
    int prizeSlot = 0;
    bool extraTurn = false;
    int travel = 0;
    int distance = 0;
    double travelled = 0;
};
