// Path finding on the farm grid: straight and diagonal paths, a blocked goal reached as near as
// possible, and searches that do not depend on each other.
#include "Game/AStar.h"
#include "WorldFixture.h"

namespace {

using Path = std::vector<PosNode>;

class AStarTest : public WorldFixture {};

TEST_F(AStarTest, PathsInAnEmptyArea) {
    AStar* finder = AStar::shared();
    // Straight: three steps of one tile each, ending on the goal (ties may take a diagonal).
    EXPECT_TRUE(finder->findPath(0, 0, 3, 0));
    ASSERT_EQ(finder->getPath().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(finder->getPath()[i].x, i + 1);
    EXPECT_EQ(finder->getPath().back(), (PosNode{3, 0}));
    const struct {
        int x1, y1, x2, y2;
        bool found;
        Path path;
    } cases[] = {
        {0, 0, 3, 3, true, {{1, 1}, {2, 2}, {3, 3}}},
        {5, 5, 5, 5, false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(finder->findPath(c.x1, c.y1, c.x2, c.y2), c.found);
        EXPECT_EQ(finder->getPath(), c.path) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
}

TEST_F(AStarTest, ABlockedGoalGivesThePathToTheNearestTile) {
    loadTables();
    place(5, "bakery", 5, 0, 2, 2);  // the goal (5, 0) is inside the building
    AStar* finder = AStar::shared();
    EXPECT_FALSE(finder->findPath(0, 0, 5, 0));
    ASSERT_FALSE(finder->getPath().empty());
    const PosNode last = finder->getPath().back();
    EXPECT_EQ(std::max(std::abs(last.x - 5), std::abs(last.y)), 1) << last.x << "," << last.y;
    for (const PosNode& step : finder->getPath()) EXPECT_FALSE(step.x == 0 && step.y == 0);

    EXPECT_TRUE(finder->findPath(0, 0, 2, 0));  // the next search starts afresh
    ASSERT_EQ(finder->getPath().size(), 2u);
    EXPECT_EQ(finder->getPath().back(), (PosNode{2, 0}));
}

TEST_F(AStarTest, PlaceholdersDoNotBlockAndWallsAreWalkedAround) {
    loadTables();
    // A wall of layout placeholders from y 7 to 13: walked straight through.
    world->addObjToMapTitle(eng::Size(1, 7), eng::Point(1, 7), false, GameWorld::kPlaceholderOwner);
    AStar* finder = AStar::shared();
    EXPECT_TRUE(finder->findPath(0, 10, 2, 10));
    EXPECT_EQ(finder->getPath().size(), 2u);
    place(5, "dairy", 1, -3, 1, 7);  // a wall from y -3 to 3 between start and goal
    EXPECT_TRUE(finder->findPath(0, 0, 2, 0));
    for (const PosNode& step : finder->getPath()) {
        EXPECT_FALSE(step.x == 1 && step.y >= -3 && step.y <= 3) << step.x << "," << step.y;
    }
    EXPECT_EQ(finder->getPath().back(), (PosNode{2, 0}));
}

}  // namespace
