/*
 * Runs the image's sweep effect; without an image, nothing happens.
 */
#include "Gui/SweepBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/Image.h"

void SweepBehavior::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    if (button->image) button->image->addEffectSweep();
}
