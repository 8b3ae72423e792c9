/*
 * Draws a tree of sprites with one renderer call. addChild lets in only sprites that hold the
 * batch's own texture object; visit goes straight to draw, where collect flattens the tree into a
 * list of quads. The list is built anew on each draw, so a moved or hidden child needs no notice
 * to the batch.
 */
#include "engine/sprite/SpriteBatchNode.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

namespace eng {
namespace {

// Quads of the sprite and its visible descendants in batch space, in draw order.
void collect(Node* node, const AffineTransform& toBatch, std::vector<Quad>& out) {
    if (!node->isVisible()) return;
    // The node's own transform applies first, then those above it: with plain moves of (5, 0) for
    // the node and (10, 0) for its parent, a corner at (0, 0) lands at (15, 0).
    AffineTransform t = node->getNodeToParentTransform().concat(toBatch);
    const auto& children = node->getChildren();
    size_t i = 0;
    // Stops at the first child with z-order 0 or more; the loop after the node's own quad goes on
    // from the same i, so the split relies on children being sorted by z-order.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) collect(children[i], t, out);
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        Quad q = sprite->makeQuad();
        for (QuadVertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
            Point p = t.apply(Point(v->x, v->y));
            v->x = p.x;
            v->y = p.y;
        }
        out.push_back(q);
    }
    for (; i < children.size(); ++i) collect(children[i], t, out);
}

}  // namespace

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileImage, unsigned capacity) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileImage);
    if (!texture) return nullptr;
    return createWithTexture(texture, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    if (!texture) return nullptr;
    auto* batch = new SpriteBatchNode();
    assignRetained(batch->texture_, texture);
    batch->autorelease();
    return batch;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_) texture_->release();
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        ENG_ASSERT(false, "SpriteBatchNode only takes sprites");
        return;
    }
    if (sprite->getTexture() != texture_) {
        ENG_ASSERT(false, "SpriteBatchNode: the sprite's texture is not the batch's");
        return;
    }
    Node::addChild(child, zOrder, tag);
}

void SpriteBatchNode::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    draw(renderer, getNodeToParentTransform().concat(parentToWorld));
}

void SpriteBatchNode::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || !renderer->isDrawing()) return;
    std::vector<Quad> quads;
    quads.reserve(getChildrenCount());
    // Starts from identity because the batch's own transform reaches the renderer through
    // nodeToWorld; putting it into the quads as well would apply it twice.
    for (Node* child : getChildren()) collect(child, AffineTransform::identity(), quads);
    renderer->drawQuads(texture_, quads.data(), quads.size(), nodeToWorld, blend_);
}

}  // namespace eng
