// After its first search the path finder takes no memory from the heap.
#include <fstream>

#include "Game/AStar.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "pathfinding/AllocationCount.h"
#include "world/WorldFixture.h"

namespace {

class PathFinderAllocationTest : public WorldFixture {};

TEST_F(PathFinderAllocationTest, NoAllocationPerSearchAfterTheFirst) {
    // Rows of walls with gaps at alternating ends, an object on the goal of one search, a locked strip.
    for (int y = -12; y < 30; y += 6) {
        world->addObjToMapTitle(eng::Size(36, 1), eng::Point(y % 12 == 0 ? -16 : -12, static_cast<float>(y)),
                                false, 3);
    }
    world->addObjToMapTitle(eng::Size(2, 2), eng::Point(10, 10), false, 4);
    std::ofstream("strip.csv", std::ios::binary)
        << "part,countNeed,goldNeed,x,y,itemRequire\nstring,int,int,int,int,string\n"
           "1,1,100,24,-16,none\n,,,24,32,none\n,,,32,32,none\n,,,32,-16,none\n";
    ExpansionMgr::shared()->loadPartData("strip.csv");
    ExpansionMgr::shared()->setTileMapExpansion("1");
    AStar* finder = AStar::shared();
    ASSERT_TRUE(finder->findPath(-16, -16, 20, 31));

    const struct {
        int x1, y1, x2, y2;
    } searches[] = {
        {-16, -16, 20, 31},  // across the map
        {0, 0, 10, 10},      // onto an object
        {0, 0, 28, 0},       // onto locked land
        {-17, 5, 5, 5},      // from just outside the map
        {-60, 5, 5, 5},      // from far outside it
        {3, 3, 3, 3},        // start on the goal
        {5, -15, -16, 31},
    };
    for (int round = 0; round < 2; ++round) {
        // A change of the world between searches is read again, still without allocating.
        if (round == 1) world->addObjToMapTitle(eng::Size(1, 1), eng::Point(0, 1), false, 5);
        for (const auto& s : searches) {
            const long before = testsupport::allocationsOnThisThread();
            finder->findPath(s.x1, s.y1, s.x2, s.y2);
            EXPECT_EQ(testsupport::allocationsOnThisThread(), before)
                << s.x1 << "," << s.y1 << " -> " << s.x2 << "," << s.y2;
        }
    }
    EXPECT_FALSE(finder->getPath().empty());
}

}  // namespace
