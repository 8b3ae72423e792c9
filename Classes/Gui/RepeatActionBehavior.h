#pragma once
// Repeats the held button's action, faster and faster: the first repeat 0.2 s after the press, then
// 0.01 s sooner each time down to a floor of 0.05 s. The behaviour is also an engine node, entered
// by hand, so that the scheduler runs its timer although it is not in the scene.
#include "Gui/BaseBehavior.h"
#include "engine/node/Node.h"

class BaseGUI;

class RepeatActionBehavior : public eng::Node, public BaseBehavior {
  public:
    explicit RepeatActionBehavior(BaseGUI* screen);
    ~RepeatActionBehavior() override;

    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override { stop(); }
    void onCanceled(BaseButton* button) override { stop(); }
    void updateAction(float dt);

    int getCount() const { return count; }
    float getInterval() const { return interval; }

  private:
    void stop();
    void scheduleNext();

    BaseGUI* screen = nullptr;
    BaseButton* button = nullptr;
    float interval = 0.2f;
    float step = -0.01f;
    float floor = 0.05f;
    int count = 0;
};
