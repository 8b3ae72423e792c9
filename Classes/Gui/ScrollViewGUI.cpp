/*
 * Tests each child's box against the view in world coordinates. Visibility changes only when
 * checkVisibleNode runs, so it must be called again after the container moves.
 */
#include "Gui/ScrollViewGUI.h"

bool ScrollViewGUI::checkChildInview(eng::Node* node) {
    if (!node || !node->getParent()) return false;
    eng::Rect box = node->getBoundingBox();
    // The bounding box is in the parent's space, hence the parent converts it.
    eng::Point low = node->getParent()->convertToWorldSpace(box.origin);
    eng::Point high = node->getParent()->convertToWorldSpace(eng::Point(box.getMaxX(), box.getMaxY()));
    return viewRectInWorld().intersectsRect(eng::Rect(low.x, low.y, high.x - low.x, high.y - low.y));
}

void ScrollViewGUI::checkVisibleNode() {
    eng::Node* box = getContainer();
    if (!box) return;
    for (eng::Node* child : box->getChildren()) child->setVisible(checkChildInview(child));
}
