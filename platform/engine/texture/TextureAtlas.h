#pragma once
// Quads on one texture, drawn together with the current transform, program and blend.
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/render/Quad.h"

namespace eng {

class GLProgram;
class Renderer;
class Texture2D;

class TextureAtlas : public Ref {
  public:
    // More quads than this are refused: resizing past it fails and the quad is dropped.
    static constexpr size_t kMaxCapacity = 1 << 20;

    static TextureAtlas* createWithTexture(Texture2D* texture, size_t capacity);
    ~TextureAtlas() override;

    size_t getCapacity() const { return capacity_; }
    size_t getTotalQuads() const { return quads_.size(); }
    bool resizeCapacity(size_t capacity);
    // Writes the quad at the index (0 .. total); writing at the end appends, growing when full.
    // False when the index is out of range or the atlas cannot grow.
    bool updateQuad(const Quad& quad, size_t index);
    const Quad* getQuads() const { return quads_.data(); }
    void removeAllQuads() { quads_.clear(); }
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }

    // The first n quads (all when n exceeds the total) in one call.
    void drawNumberOfQuads(Renderer* renderer, size_t n, const AffineTransform& nodeToWorld,
                           const BlendFunc& blend, GLProgram* program = nullptr) const;

  private:
    TextureAtlas() = default;

    Texture2D* texture_ = nullptr;
    size_t capacity_ = 0;
    std::vector<Quad> quads_;
};

}  // namespace eng
