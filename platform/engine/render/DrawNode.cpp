/*
 * Breaks shapes into a growing list of coloured triangles, three vertices each, and submits the
 * whole list on every draw. Points stay in node space, and the node's transform is passed along at
 * draw time. Shapes accumulate until the list is cleared.
 */
#include "engine/render/DrawNode.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace eng {
namespace {

// Premultiplied, as the renderer blends.
Color4B toBytes(const Color4F& c) {
    // Clamps to 0..1, then rounds to the nearest byte: 0.5 becomes 128, so full red at half alpha
    // is stored as (128,0,0,128).
    auto byte = [](float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
    return Color4B(byte(c.r * c.a), byte(c.g * c.a), byte(c.b * c.a), byte(c.a));
}

}  // namespace

void DrawNode::triangle(const Point& a, const Point& b, const Point& c, const Color4F& color) {
    Color4B bytes = toBytes(color);
    for (const Point* p : {&a, &b, &c}) {
        QuadVertex v;
        v.x = p->x;
        v.y = p->y;
        v.color = bytes;
        triangles_.push_back(v);
    }
}

void DrawNode::quad(const Point& a, const Point& b, const Point& c, const Point& d, const Color4F& color) {
    triangle(a, b, c, color);
    triangle(a, c, d, color);
}

void DrawNode::drawPolygon(const Point* vertices, size_t count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (!vertices || count < 3) return;
    // A fan around the first vertex: five vertices give triangles 0-1-2, 0-2-3 and 0-3-4.
    for (size_t i = 1; i + 1 < count; ++i) triangle(vertices[0], vertices[i], vertices[i + 1], fill);
    if (borderWidth <= 0) return;
    // The modulo joins the last vertex back to the first. Each border segment is centred on its
    // edge, so a width of 4 reaches 2 to either side.
    for (size_t i = 0; i < count; ++i)
        drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth / 2, border);
}

void DrawNode::drawSegment(const Point& from, const Point& to, float radius, const Color4F& color) {
    Point dir = (to - from).normalized();
    // Coinciding ends give no direction to widen across, so nothing is added.
    if (dir == Point()) return;
    // The direction turned a quarter turn and scaled: (1,0) with radius 2 gives (0,2), a strip 4
    // wide with flat ends.
    Point n(-dir.y * radius, dir.x * radius);
    quad(from + n, to + n, to - n, from - n, color);
}

void DrawNode::drawDot(const Point& centre, float radius, const Color4F& color) {
    // A dot costs 16 triangles whatever its radius.
    const int segments = 16;
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * 3.14159265f * i / segments, a1 = 2 * 3.14159265f * (i + 1) / segments;
        triangle(centre, centre + Point(std::cos(a0), std::sin(a0)) * radius,
                 centre + Point(std::cos(a1), std::sin(a1)) * radius, color);
    }
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (renderer) renderer->drawTriangles(triangles_.data(), triangles_.size(), nodeToWorld, blend_);
}

}  // namespace eng
