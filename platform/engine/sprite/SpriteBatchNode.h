#pragma once
// Sprites of one texture drawn in one pass. Children must be sprites of the batch's texture (others
// are refused with an assertion log); each keeps its position, scale, rotation, colour, opacity,
// flips and z-order. The children are not visited one by one, so their own visit overrides do not
// run inside a batch.
#include <string>

#include "engine/node/BlendProtocol.h"
#include "engine/node/Node.h"

namespace eng {

class Texture2D;

class SpriteBatchNode : public Node, public BlendProtocol {
  public:
    // Null when the picture cannot be loaded.
    static SpriteBatchNode* create(const std::string& fileImage, unsigned capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = 29);
    ~SpriteBatchNode() override;

    Texture2D* getTexture() const { return texture_; }
    void addChild(Node* child, int zOrder, int tag) override;
    using Node::addChild;

    void setBlendFunc(const BlendFunc& blend) override { blend_ = blend; }
    BlendFunc getBlendFunc() const override { return blend_; }

    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

  private:
    SpriteBatchNode() = default;

    Texture2D* texture_ = nullptr;
    BlendFunc blend_;
};

}  // namespace eng
