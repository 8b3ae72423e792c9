/*
 * An axis-aligned rectangle stored as its minimum corner and its size. The other edges and the
 * midpoints are computed on demand, so there is nothing to keep in step. Width and height are
 * taken as non-negative and are not normalised.
 */
#pragma once
#include <string>

#include "engine/base/Point.h"
#include "engine/base/Size.h"

namespace eng {

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Point& p) const {
        // A point on a border shared by two rectangles therefore lies in both.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // Rules out the four ways of being apart. The comparisons are strict, so rectangles that
        // only touch, such as x ranges 0..10 and 10..20, still intersect.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const;
    // Exact float comparison, with no tolerance for rounding.
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }

    // Parses "{{x,y},{w,h}}"; anything unreadable gives the zero rectangle.
    static Rect fromString(const std::string& text);
};

}  // namespace eng
