#include "Gui/DragChangeShapeBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "engine/touch/Touch.h"

void DragChangeShapeBehavior::setImage(const char* frameName) {
    setImage(new Image(frameName));
}

void DragChangeShapeBehavior::setImage(eng::Node* node) {
    shape = node;
    attachShape();
}

void DragChangeShapeBehavior::attachShape() {
    // Called from both setImage and onAdd, so either may come first; it does nothing until shape,
    // button and a placed image are all there.
    if (!shape || !button || !button->image || !button->image->getParent()) return;
    if (!shape->getParent()) button->image->getParent()->addChild(shape);
    shape->setVisible(false);
    shapeShown = false;
}

void DragChangeShapeBehavior::onAdd(BaseButton* owner) {
    button = owner;
    attachShape();
}

void DragChangeShapeBehavior::onTouchMoved(eng::Touch* touch, BaseButton* owner) {
    if (!shape) return;
    if (owner->image->getVisible()) owner->image->setVisible(false);
    if (!shapeShown) {
        shape->setVisible(true);
        shapeShown = true;
    }
    shape->setPosition(touch->getLocation());
}

void DragChangeShapeBehavior::onTouchEnded(eng::Touch* touch, BaseButton* owner) {
    if (!shape) return;
    shape->setVisible(false);
    shapeShown = false;
    owner->image->setVisible(true);
}

void DragChangeShapeBehavior::clear() {
    // Detaches the node from its parent before the behaviour drops its own reference.
    if (shape) shape->removeFromParentAndCleanup(true);
    shape = nullptr;
}
