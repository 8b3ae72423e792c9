#include "Gui/JumpBackBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/Image.h"

void JumpBackBehavior::updatePos(BaseButton* button) {
    if (button->image) home = button->image->getPosition();
}

void JumpBackBehavior::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    if (button->image) button->image->setPos(home.x, home.y);
}
