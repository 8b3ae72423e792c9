#pragma once
// The goat of the weekly feeding event: a fixed object of the farm layout ("tuan_loc") on every farm.
// It idles and now and then plays a cute movement, takes its heavy look when the event manager says
// so, and a tap opens the feeding screen (from the event's level, while the event runs).
#include <string>

#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"

class VereDazModel : public Model, public AnimationListener {
  public:
    VereDazModel(int typeCode, const std::string& typeId);
    ~VereDazModel() override;

    // The goat stands in the middle of its tiles.
    void setArea(const eng::Size& size) override;
    void updateTime(float) override {}
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    // The end of a movement that does not loop: idle or cute, at random, in the current look.
    void onAnimationEvent(int kind, const char* movement) override;

    void tranform(bool heavy);
    void showArrowFirstTime() {}
    void hideArrow() {}
    void refresh() {}

  private:
    void play(const char* movement);
    void floatText(const std::string& text);
};
