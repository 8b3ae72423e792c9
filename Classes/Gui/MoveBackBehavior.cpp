#include "Gui/MoveBackBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/Image.h"

void MoveBackBehavior::updatePos(BaseButton* button) {
    if (button->image) home = button->image->getPosition();
}

void MoveBackBehavior::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    if (button->image) button->image->addMoveEffect(home.x, home.y);
}
