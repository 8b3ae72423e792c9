#include "Game/Payment/CClipNode.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"

using namespace eng;

void CClipNode::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    beforeDraw();
    const std::vector<Node*>& children = getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) children[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children.size(); ++i) children[i]->visit(renderer, world);
    afterDraw();
}

Rect CClipNode::getViewRect() const {
    const Point origin = convertToWorldSpace(Point(0, 0));
    float scaleX = 1;
    float scaleY = 1;
    for (const Node* n = this; n; n = n->getParent()) {
        scaleX *= n->getScaleX();
        scaleY *= n->getScaleY();
    }
    return Rect(origin.x, origin.y, getContentSize().width * scaleX, getContentSize().height * scaleY);
}

void CClipNode::beforeDraw() {
    isScissorRestored = false;
    GLView* view = Director::getInstance()->getGLView();
    if (!view) return;
    const Rect frame = getViewRect();
    if (view->isScissorEnabled()) {
        isScissorRestored = true;
        rectParentScissor = view->getScissorRect();
        if (frame.intersectsRect(rectParentScissor)) {
            const float x0 = std::max(frame.getMinX(), rectParentScissor.getMinX());
            const float y0 = std::max(frame.getMinY(), rectParentScissor.getMinY());
            const float x1 = std::min(frame.getMaxX(), rectParentScissor.getMaxX());
            const float y1 = std::min(frame.getMaxY(), rectParentScissor.getMaxY());
            view->setScissorInPoints(x0, y0, x1 - x0, y1 - y0);
        }
    } else {
        view->setScissorEnabled(true);
        view->setScissorInPoints(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
    }
}

void CClipNode::afterDraw() {
    GLView* view = Director::getInstance()->getGLView();
    if (!view) return;
    if (isScissorRestored) {
        view->setScissorInPoints(rectParentScissor.origin.x, rectParentScissor.origin.y,
                                 rectParentScissor.size.width, rectParentScissor.size.height);
    } else {
        view->setScissorEnabled(false);
    }
}
