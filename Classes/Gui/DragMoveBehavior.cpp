#include "Gui/DragMoveBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "engine/touch/Touch.h"

namespace {
constexpr int kDraggingZOrder = 2;
}

void DragMoveBehavior::onTouchMoved(eng::Touch* touch, BaseButton* button) {
    Image* image = button->image;
    if (!image || !image->getParent()) return;
    // Remember the z-order once per drag, before the first raise, so the release restores it.
    if (!dragging) {
        savedZOrder = image->getZOrder();
        dragging = true;
    }
    image->setZOrder(kDraggingZOrder);
    eng::Point p = image->getParent()->convertToNodeSpace(touch->getLocation());
    button->setPosition(p.x, p.y);
}

void DragMoveBehavior::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    if (button->image) button->image->setZOrder(savedZOrder);
    dragging = false;
}
