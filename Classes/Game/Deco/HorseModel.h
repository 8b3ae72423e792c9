#pragma once
// The horse of the horse-year event, placed from the map layout: it idles through random movements,
// now and then says a random line in a talk bubble, and shows the tutorial arrow until its first tap.
// Once the lucky-money event has been started, a tap opens it.
#include <string>

#include "Game/Deco/QuoteBubble.h"
#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"

class HorseModel : public Model, public AnimationListener {
  public:
    // 0 not yet tapped, 1 arrow dismissed, 2 first tap handled.
    static constexpr const char* kShowedKey = "HorseModel_showed";
    static constexpr int kLines = 7;

    HorseModel(int typeCode, const std::string& typeId);
    ~HorseModel() override;
    bool init(int type, std::string typeId) override;
    void setArea(const eng::Size& size) override;
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    void onAnimationEvent(int type, const char* movementName) override;
    void onEnter() override;
    void onExit() override;
    // The timers of the movements and the talk, every frame while on the scene.
    void update(float dt) override;

    void changeAnimation();
    void showQuote();
    void hideQuote();
    bool visibleArrowFirst();
    void invisibleArrowFirst();
    const QuoteBubble& getQuote() const { return quote; }

  private:
    QuoteBubble quote;
    float timeChangeAnimation = 0;
    float timeShowQuote = 0;
    float timeHideQuote = 0;
};
