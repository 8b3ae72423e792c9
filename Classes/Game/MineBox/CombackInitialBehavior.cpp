/*
 * Remembers where the button's picture rests and, when the touch ends, sends the picture back to
 * that point.
 */
#include "Game/MineBox/CombackInitialBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/Image.h"

void CombackInitialBehavior::updatePos(BaseButton* button) {
    if (button && button->image) home = button->image->getPosition();
}

void CombackInitialBehavior::onTouchEnded(eng::Touch*, BaseButton* button) {
    if (button && button->image) button->image->addMoveEffectDelay(home.x, home.y);
}
