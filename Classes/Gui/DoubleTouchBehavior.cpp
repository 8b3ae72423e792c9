/*
 * Holds back a button's release until a second tap by switching releaseEnabled at each touch
 * start, with touchCount remembering the tap before.
 */
#include "Gui/DoubleTouchBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Utility/GameConfig.h"

void DoubleTouchBehavior::onAdd(BaseButton* button) {
    button->releaseEnabled = false;
}

void DoubleTouchBehavior::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    if (!button->isEnable()) return;
    if (GameConfig::shared()->getValueConfigDoubleRuby() && button->touchCount < 1) {
        button->releaseEnabled = false;
        return;
    }
    button->releaseEnabled = true;
    button->image->stopAllActions();
}

void DoubleTouchBehavior::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    if (!button->isEnable()) return;
    // With the setting on, the first tap leaves the count at 1 and pulses; the second starts with
    // release enabled and wraps 2 back to 0.
    if (++button->touchCount > 1) button->touchCount = 0;
    if (button->releaseEnabled) return;
    button->image->stopAllActions();
    button->image->addEffNotifytint();
}

void DoubleTouchBehavior::doVisibleBehavior(bool visible, BaseButton* button) {
    button->releaseEnabled = false;
    if (button->image) button->image->stopAllActions();
    button->touchCount = 0;
}
