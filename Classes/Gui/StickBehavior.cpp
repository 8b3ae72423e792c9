/*
 * Puts the arrow next to the button's image, under the same parent, so without a parent no arrow
 * is made and the other methods do nothing.
 */
#include "Gui/StickBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/Image.h"

void StickBehavior::onAdd(BaseButton* owner) {
    button = owner;
    Image* image = owner->image;
    if (!image || !image->getParent()) return;
    arrow = new Image("context/imageArrowStick.png");
    image->getParent()->addChild(arrow, 0);
    updatePos(owner);
    // Above the arrow, which was added at 0.
    image->setZOrder(1);
    arrow->setVisible(true);
}

void StickBehavior::updatePos(BaseButton* owner) {
    if (!arrow || !owner->image) return;
    Image* image = owner->image;
    eng::Point p = image->getPosition();
    float h = arrow->getHeight();
    // An 80 by 60 image at (100, 100) and an arrow 20 high give (134, 80).
    arrowPos = eng::Point(p.x + image->getWidth() / 2 - 0.3f * h, p.y - image->getHeight() / 2 + h / 2);
    arrow->setPos(arrowPos.x, arrowPos.y);
}

void StickBehavior::onTouchMoved(eng::Touch* touch, BaseButton* owner) {
    if (arrow) arrow->setVisible(false);
}

void StickBehavior::onTouchEnded(eng::Touch* touch, BaseButton* owner) {
    // A disabled button's arrow stays hidden after a drag.
    if (arrow && owner->isEnable()) arrow->setVisible(true);
}

void StickBehavior::setVisible(bool visible) {
    if (arrow) arrow->setVisible(visible);
}

void StickBehavior::clear() {
    if (arrow) arrow->removeFromParentAndCleanup(true);
    arrow = nullptr;
}
