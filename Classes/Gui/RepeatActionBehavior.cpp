#include "Gui/RepeatActionBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "Gui/Image.h"
#include "engine/base/Log.h"
#include "engine/node/Node.h"

// The scheduler's target: it forwards each tick to the behaviour while the behaviour lives.
class RepeatTimer : public eng::Node {
  public:
    explicit RepeatTimer(RepeatActionBehavior* behaviour) : owner(behaviour) {}
    void tick(float dt) {
        // The repeated action may delete the button and so the behaviour; this node outlives the call.
        eng::RefPtr<RepeatTimer> alive(this);
        if (owner) owner->updateAction(dt);
    }

    RepeatActionBehavior* owner = nullptr;
};

RepeatActionBehavior::RepeatActionBehavior(BaseGUI* owner)
    : screen(owner), timer(eng::RefPtr<RepeatTimer>::adopt(new RepeatTimer(this))) {}

RepeatActionBehavior::~RepeatActionBehavior() {
    timer->owner = nullptr;
    timer->unscheduleAllSelectors();
    if (timer->isRunning()) timer->onExit();
}

void RepeatActionBehavior::onTouchBegan(eng::Touch* touch, BaseButton* pressed) {
    if (!pressed->isEnable()) return;
    if (!timer->isRunning()) timer->onEnter();
    interval = 0.2f;
    step = -0.01f;
    floor = 0.05f;
    count = 0;
    button = pressed;
    scheduleNext();
}

void RepeatActionBehavior::scheduleNext() {
    // Scheduling the running selector again only changes its interval.
    timer->schedule(&RepeatTimer::tick, interval);
}

void RepeatActionBehavior::updateAction(float dt) {
    if (!screen || !button) return;
    RepeatTimer* own = timer.get();
    screen->onButtonAction(button->id, count);
    // The action removed the button, and this behaviour with it.
    if (!own->owner) return;
    if (button->image) button->image->addEffectBubble();
    BaseGUI::playEffect("func_click_button");
    ++count;
    interval += step;
    if (interval <= floor) interval = floor;
    scheduleNext();
    eng::log("updateAction %f", dt);
}

void RepeatActionBehavior::stop() {
    timer->unschedule(&RepeatTimer::tick);
    button = nullptr;
}
