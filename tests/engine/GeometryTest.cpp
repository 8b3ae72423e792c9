/*
 * Checks rectangle tests, parsing of brace strings and affine transforms with plain values,
 * without an engine. Results of trigonometry are compared with a tolerance, parsed values exactly.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"

namespace {

using eng::AffineTransform;
using eng::Point;
using eng::Rect;
using eng::Size;

void expectNear(const Point& p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-4);
    EXPECT_NEAR(p.y, y, 1e-4);
}

TEST(Geometry, RectEdgesCountAsInsideAndUnionCoversBoth) {
    Rect r(10, 20, 30, 40);
    // r spans x 10 to 40 and y 20 to 60, and both ends belong to it.
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));  // touching corners
    EXPECT_FALSE(r.intersectsRect(Rect(41, 0, 5, 5)));
    // Left is min(10, -5) = -5 and right max(40, 5) = 40, so the width is 45; y runs from 0 to 60.
    EXPECT_EQ(r.unionWithRect(Rect(-5, 0, 10, 10)), Rect(-5, 0, 45, 60));
    EXPECT_FLOAT_EQ(r.getMidX(), 25);
    EXPECT_FLOAT_EQ(r.getMaxY(), 60);
}

TEST(Geometry, BraceStringsParseAndGarbageGivesZero) {
    EXPECT_EQ(Point::fromString("{12.5,-3}"), Point(12.5f, -3));
    EXPECT_EQ(Size::fromString("{ 64 , 32 }"), Size(64, 32));
    EXPECT_EQ(Rect::fromString("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    // One missing number voids the whole rectangle; the parts that did parse are not kept.
    EXPECT_EQ(Rect::fromString("{{1,2},{3}}"), Rect());
    EXPECT_EQ(Point::fromString("abc"), Point());
    EXPECT_EQ(Size::fromString(""), Size());
}

TEST(Geometry, TransformsComposeInOrderAndInvert) {
    AffineTransform t = AffineTransform::identity().scaled(2, 3).rotated(90).translated(10, 0);
    // (1, 0) scaled to (2, 0), turned clockwise to (0, -2), moved to (10, -2).
    expectNear(t.apply(Point(1, 0)), 10, -2);
    expectNear(t.inverted().apply(Point(10, -2)), 1, 0);
    Rect box = AffineTransform::identity().rotated(45).apply(Rect(0, 0, 2, 2));
    // The box of a square turned by 45 degrees is as wide as its diagonal, 2 × √2.
    EXPECT_NEAR(box.size.width, 2 * std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(box.size.height, 2 * std::sqrt(2.0f), 1e-4);
    // A singular transform (zero scale) does not produce infinities.
    AffineTransform flat = AffineTransform::identity().scaled(0, 1);
    EXPECT_TRUE(std::isfinite(flat.inverted().apply(Point(1, 1)).x));
}

}  // namespace
