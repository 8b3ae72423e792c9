#include "Gui/RepeatActionBehavior.h"

#include "CSound.h"
#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "Gui/Image.h"
#include "engine/base/Log.h"

RepeatActionBehavior::RepeatActionBehavior(BaseGUI* owner) : screen(owner) {}

// The button deletes its behaviours; the node part is reference counted, so leave the scheduler
// and the running state before the object goes.
RepeatActionBehavior::~RepeatActionBehavior() {
    unscheduleAllSelectors();
}

void RepeatActionBehavior::onTouchBegan(eng::Touch* touch, BaseButton* pressed) {
    if (!pressed->isEnable()) return;
    if (!isRunning()) onEnter();
    interval = 0.2f;
    step = -0.01f;
    floor = 0.05f;
    count = 0;
    button = pressed;
    scheduleNext();
}

void RepeatActionBehavior::scheduleNext() {
    // Scheduling the running selector again only changes its interval.
    schedule(&RepeatActionBehavior::updateAction, interval);
}

void RepeatActionBehavior::updateAction(float dt) {
    if (!screen || !button) return;
    screen->onButtonAction(button->id, count);
    button->image->addEffectBubble();
    CSound::shared()->playEffectById("func_click_button", false);
    ++count;
    interval += step;
    if (interval <= floor) interval = floor;
    scheduleNext();
    eng::log("updateAction %f", dt);
}

void RepeatActionBehavior::stop() {
    unschedule(&RepeatActionBehavior::updateAction);
    button = nullptr;
}
