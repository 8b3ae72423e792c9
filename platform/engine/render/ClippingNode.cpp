/*
 * Draws a subtree between marking and unmarking a stencil mask. The stencil node is retained but
 * never added as a child, so enter, exit and visit are forwarded to it by hand.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    if (node) node->setStencil(stencil);
    return node;
}

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
    // The old stencil exits before its reference is dropped. If this node is not running, the new
    // one waits for onEnter.
    if (stencil_ && isRunning()) stencil_->onExit();
    assignRetained(stencil_, stencil);
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!renderer || !renderer->isDrawing() || !stencil_) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // The stencil needs this node's transform applied here, whereas Node::visit takes the parent's
    // and adds the node's own.
    AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    renderer->beginStencilMask(alphaThreshold_);
    stencil_->visit(renderer, world);
    renderer->beginStencilContent();
    Node::visit(renderer, parentToWorld);
    renderer->beginStencilUnmask();
    // Drawn again with the same transform, so that unmasking covers what masking marked.
    stencil_->visit(renderer, world);
    renderer->endStencil();
}

}  // namespace eng
