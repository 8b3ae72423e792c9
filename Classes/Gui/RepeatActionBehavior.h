#pragma once
// Repeats the held button's action, faster and faster: the first repeat 0.2 s after the press, then
// 0.01 s sooner each time down to a floor of 0.05 s. The timer is an engine node of the behaviour's
// own, entered by hand so that the scheduler runs it although it is not in the scene; the engine's
// reference count keeps it, and the button deletes the behaviour.
#include "Gui/BaseBehavior.h"
#include "engine/base/RefPtr.h"

class BaseGUI;
class RepeatTimer;

class RepeatActionBehavior : public BaseBehavior {
  public:
    explicit RepeatActionBehavior(BaseGUI* screen);
    ~RepeatActionBehavior() override;

    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override { stop(); }
    void onCanceled(BaseButton* button) override { stop(); }
    void updateAction(float dt);

    int getCount() const { return count; }

  private:
    void stop();
    void scheduleNext();

    BaseGUI* screen = nullptr;
    BaseButton* button = nullptr;
    eng::RefPtr<RepeatTimer> timer;
    float interval = 0.2f;
    float step = -0.01f;
    float floor = 0.05f;
    int count = 0;
};
