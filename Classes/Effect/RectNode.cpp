/*
 * Wraps a clipping node with a rectangular stencil. Children go into that node, so initRect must
 * come first, and setParent then puts it in the scene.
 */
#include "Effect/RectNode.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"

RectNode::~RectNode() = default;

void RectNode::initRect(const eng::Point& point, const eng::Rect& rect) {
    rect_ = rect;
    eng::DrawNode* stencil = eng::DrawNode::create();
    const float w = rect.size.width, h = rect.size.height;
    // The corners are in the clip's own coordinates: only the rect's size shapes the band, its
    // origin is merely kept.
    const eng::Point corners[4] = {eng::Point(0, 0), eng::Point(w, 0), eng::Point(w, h), eng::Point(0, h)};
    const eng::Color4F colour(123 / 255.0f, 1 / 255.0f, 123 / 255.0f, 1 / 255.0f);
    stencil->drawPolygon(corners, 4, colour, 1, colour);
    clip_ = eng::ClippingNode::create(stencil);
    clip_->setContentSize(rect.size);
    clip_->setAnchorPoint(eng::Point(0.5f, 0.5f));
    clip_->setPosition(point);
}

void RectNode::addChild(eng::Node* node) {
    // Before initRect there is no clip and the call does nothing.
    if (clip_ && node) clip_->addChild(node);
}

void RectNode::setPosition(const eng::Point& point) {
    if (clip_) clip_->setPosition(point);
}

void RectNode::setParent(eng::Node* parent) {
    if (clip_ && parent) parent->addChild(clip_);
}
