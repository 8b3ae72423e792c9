// A land part's geometry from its outline: the tiles whose centres lie inside, the unit edge steps,
// the lane tiles on the outer side of each step, and outlines that carry nothing.
#include <set>
#include <utility>

#include "ExpansionFixture.h"

namespace {

using eng::Point;
using Tiles = std::set<std::pair<int, int>>;

Tiles asSet(const std::vector<Point>& points) {
    Tiles out;
    for (const Point& p : points) out.emplace(static_cast<int>(p.x), static_cast<int>(p.y));
    return out;
}

Tiles keysAsCorners(const std::map<int, BoundExpansion>& edges) {
    Tiles out;
    for (const auto& [key, edge] : edges) {
        EXPECT_EQ(key, ExpansionMgr::tileKey(edge.x, edge.y));
        EXPECT_EQ(edge.linkType, 0);
        out.emplace(edge.x, edge.y);
    }
    return out;
}

Tiles box(int x0, int x1, int y0, int y1) {
    Tiles out;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) out.emplace(x, y);
    return out;
}

Tiles unite(Tiles a, const Tiles& b) {
    a.insert(b.begin(), b.end());
    return a;
}

class PartExpansionTest : public ExpansionTest {
  protected:
    PartExpansion outline(std::vector<Point> corners) {
        PartExpansion part;
        part.vertices = std::move(corners);
        part.refresh(*world->getMapLayer());
        return part;
    }
};

TEST_F(PartExpansionTest, SquareHasItsTilesEdgeStepsAndOuterLaneTiles) {
    const PartExpansion part = outline({{0, 0}, {0, 4}, {4, 4}, {4, 0}});
    EXPECT_EQ(asSet(part.tiles), box(0, 3, 0, 3));
    ASSERT_EQ(part.tiles.size(), 16u);
    // x outer, y inner.
    EXPECT_EQ(part.tiles[1], Point(0, 1));
    EXPECT_EQ(part.tiles[4], Point(1, 0));
    EXPECT_EQ(keysAsCorners(part.verticalEdges), unite(box(0, 0, 0, 3), box(4, 4, 0, 3)));
    EXPECT_EQ(keysAsCorners(part.horizontalEdges), unite(box(0, 3, 0, 0), box(0, 3, 4, 4)));
    EXPECT_EQ(part.laneTiles.size(), 16u);
    EXPECT_EQ(asSet(part.laneTiles),
              unite(unite(box(-1, -1, 0, 3), box(4, 4, 0, 3)), unite(box(0, 3, -1, -1), box(0, 3, 4, 4))));
    EXPECT_EQ(part.minXMaxY, Point(0, 4));
    EXPECT_EQ(part.maxXMinY, Point(4, 0));
}

TEST_F(PartExpansionTest, LShapeHoldsOnlyTheTilesInsideTheL) {
    // A 4 x 4 square without its top-right 2 x 2 quarter.
    const PartExpansion part = outline({{0, 0}, {0, 4}, {2, 4}, {2, 2}, {4, 2}, {4, 0}});
    EXPECT_EQ(asSet(part.tiles), unite(box(0, 3, 0, 1), box(0, 1, 2, 3)));
    const MapLayer& layer = *world->getMapLayer();
    EXPECT_FALSE(part.isContainTile(Point(3, 3), layer)) << "inside the bounding box, outside the L";
    EXPECT_TRUE(part.isContainTile(Point(1, 3), layer));
    EXPECT_FALSE(part.isContainPoint(layer.logicToLocation(Point(3, 3))));
    EXPECT_TRUE(part.isContainPoint(layer.logicToLocation(Point(0.5f, 0.5f))));
    // The inner corner's steps have their lane tiles in the cut-out quarter.
    const Tiles lanes = asSet(part.laneTiles);
    EXPECT_TRUE(lanes.count({2, 2}) && lanes.count({2, 3}) && lanes.count({3, 2}));
    EXPECT_EQ(part.laneTiles.size(), 16u);
}

TEST_F(PartExpansionTest, OutlinesThatHoldNoTilesOrNoEdges) {
    struct Case {
        const char* what;
        std::vector<Point> corners;
        size_t tiles, vertical, horizontal;
    } cases[] = {
        {"no corner", {}, 0, 0, 0},
        {"two corners", {{0, 0}, {0, 3}}, 0, 3, 0},
        // The slanted edge is ignored; the tiles are still those whose centres fall inside.
        {"a slanted edge", {{0, 0}, {0, 4}, {3, 0}}, 6, 4, 3},
    };
    for (const Case& c : cases) {
        const PartExpansion part = outline(c.corners);
        EXPECT_EQ(part.tiles.size(), c.tiles) << c.what;
        EXPECT_EQ(part.verticalEdges.size(), c.vertical) << c.what;
        EXPECT_EQ(part.horizontalEdges.size(), c.horizontal) << c.what;
    }
}

}  // namespace
