#pragma once
// Filled polygons, segments and dots in node space, drawn as untextured triangles.
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Point.h"
#include "engine/node/BlendProtocol.h"
#include "engine/node/Node.h"
#include "engine/render/Quad.h"

namespace eng {

class DrawNode : public Node, public BlendProtocol {
  public:
    ENG_CREATE_FUNC(DrawNode)

    // A convex polygon with a border of the given width outside its edges (0: none).
    void drawPolygon(const Point* vertices, size_t count, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawSegment(const Point& from, const Point& to, float radius, const Color4F& color);
    void drawDot(const Point& centre, float radius, const Color4F& color);
    void clear() { triangles_.clear(); }
    size_t triangleCount() const { return triangles_.size() / 3; }

    void setBlendFunc(const BlendFunc& blend) override { blend_ = blend; }
    BlendFunc getBlendFunc() const override { return blend_; }
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

  private:
    void triangle(const Point& a, const Point& b, const Point& c, const Color4F& color);
    void quad(const Point& a, const Point& b, const Point& c, const Point& d, const Color4F& color);

    std::vector<QuadVertex> triangles_;
    BlendFunc blend_;
};

}  // namespace eng
