/*
 * Raises a pressed button's image by 10 and enlarges it, then undoes both at touch end.
 */
#include "Gui/EmergeBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/Image.h"

namespace {
constexpr float kLift = 10.0f;
}

void EmergeBehavior::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    if (!button->isEnable()) return;
    Image* image = button->image;
    pressedAt = image->getPosition();
    image->addEffectScaleLager();
    image->setPosition(eng::Point(pressedAt.x, pressedAt.y + kLift));
}

void EmergeBehavior::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    if (!button->isEnable()) return;
    Image* image = button->image;
    image->addEffScaleRoot();
    // Restores only the height; the current x is kept, so sideways movement during the press
    // remains.
    image->setPosition(eng::Point(image->getPosition().x, pressedAt.y));
}
