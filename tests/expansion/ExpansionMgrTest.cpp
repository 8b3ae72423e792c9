// The locked land of the farm shown: the map window, the grid rebuilt from the opened list, the border
// pieces standing only where a locked edge meets a link row, placement refused on locked land and
// outside the window, and the unlock of a part with its costs and its message to the server.
#include <algorithm>
#include <cmath>

#include "ExpansionFixture.h"
#include "Game/AStar.h"
#include "Game/MapObject.h"
#include "Network/packet/CommandId.h"
#include "server/standin/Wire.h"
#include "support/ServerRequests.h"

namespace {

using eng::Point;
using eng::Size;

class ExpansionMgrTest : public ExpansionTest {
  protected:
    void stock(int count) {
        for (const char* item : {"tool_land_deed", "tool_marker_stake", "tool_mallet"})
            dataMgr->addItemInventory(item, count, false);
    }
    int held(const char* item) { return dataMgr->getInventory()->getNumByType(item); }
};

TEST_F(ExpansionMgrTest, TheMapWindowRunsFromMinus16To31) {
    struct Case {
        Point tile;
        bool inMap;
    } cases[] = {{{-16, -16}, true},   {{31, 31}, true},  {{32, 0}, false},           {{0, 32}, false},
                 {{-16.5f, 0}, false}, {{-17, 5}, false}, {{0, std::nanf("")}, false}};
    for (const Case& c : cases) EXPECT_EQ(mgr->isTileInMap(c.tile), c.inMap) << c.tile.x << "," << c.tile.y;
    mgr->processDataOpened({});
    // Locked land does not matter to the object test, only its first and last tile.
    EXPECT_TRUE(mgr->isObjectInMap(29, 29, 3));
    EXPECT_FALSE(mgr->isObjectInMap(30, 30, 3));
    EXPECT_TRUE(mgr->isObjectInMap(-16, -16, 1));
    EXPECT_FALSE(mgr->isTileInExpansion(Point(32, 28))) << "outside the window nothing is locked";
}

TEST_F(ExpansionMgrTest, NothingIsLockedBeforeAFarmIsLoaded) {
    EXPECT_TRUE(lockedTiles().empty());
    EXPECT_TRUE(mgr->getLockedParts().empty());
    EXPECT_FALSE(mgr->isInExpansion(world->getMapLayer()->logicToLocation(Point(28.5f, 0.5f))));
}

TEST_F(ExpansionMgrTest, TheOpenedListDecidesTheLockedTilesAndPieces) {
    mgr->processDataOpened({"1", "unknown"});
    EXPECT_EQ(mgr->getLockedParts(), std::vector<std::string>{"2"});
    const std::vector<Point> locked = lockedTiles();
    EXPECT_EQ(locked.size(), 8u * 48u);
    EXPECT_TRUE(std::all_of(locked.begin(), locked.end(), [](const Point& p) { return p.x >= 24; }));
    EXPECT_EQ(tileSpritesOnMap(), 8u * 48u);
    // Part 2's left edge has the vertical link; part 1's top edge (open now) has the horizontal one.
    ASSERT_EQ(mgr->getBounds(true).size(), 1u);
    EXPECT_TRUE(mgr->getBounds(false).empty());
    MapObject* piece = mgr->getBounds(true).at(ExpansionMgr::tileKey(24, 0));
    EXPECT_EQ(piece->getParent(), world->getMapLayer());
    EXPECT_EQ(piece->getPosition(), world->getMapLayer()->logicToLocation(Point(24, 0)));

    // The next farm's list replaces everything; an empty list locks every part, in name order.
    mgr->processDataOpened({});
    EXPECT_EQ(mgr->getLockedParts(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(lockedTiles().size(), 8u * 48u + 40u * 8u);
    EXPECT_EQ(tileSpritesOnMap(), 8u * 48u + 40u * 8u);
    EXPECT_EQ(mgr->getBounds(true).size(), 1u);
    EXPECT_EQ(mgr->getBounds(false).size(), 1u);
    EXPECT_EQ(piece->getParent(), nullptr) << "the first farm's piece left the map";

    mgr->processDataOpened({"2", "1"});
    EXPECT_TRUE(mgr->getLockedParts().empty());
    EXPECT_TRUE(lockedTiles().empty());
    EXPECT_EQ(tileSpritesOnMap(), 0u);
    EXPECT_TRUE(mgr->getBounds(true).empty() && mgr->getBounds(false).empty());
}

TEST_F(ExpansionMgrTest, PartsAreLockedInTheStringOrderOfTheirNames) {
    useParts("2,1,1,0,0,\n,,,0,1,\n,,,1,1,\n,,,1,0,\n10,1,1,5,5,\n,,,5,6,\n,,,6,6,\n,,,6,5,\n");
    mgr->processDataOpened({});
    EXPECT_EQ(mgr->getLockedParts(), (std::vector<std::string>{"10", "2"}));
}

TEST_F(ExpansionMgrTest, ASharedEdgeKeepsItsPieceUntilBothSidesAreOpen) {
    // Two squares side by side, sharing the vertical edge at x 4, which has a link row.
    useParts("a,0,0,0,0,\n,,,0,2,\n,,,4,2,\n,,,4,0,\nb,0,0,4,0,\n,,,4,2,\n,,,8,2,\n,,,8,0,\n");
    useLinks("0,4,0,1\n0,4,1,1\n");
    mgr->processDataOpened({});
    EXPECT_EQ(mgr->getBounds(true).size(), 2u) << "one piece per unit edge, not one per part";
    mgr->doExpandLand("a");
    EXPECT_EQ(mgr->getBounds(true).size(), 2u);
    mgr->doExpandLand("b");
    EXPECT_TRUE(mgr->getBounds(true).empty());
}

TEST_F(ExpansionMgrTest, PlacementAndPathsStayOnOpenLandInsideTheWindow) {
    mgr->processDataOpened({"1"});
    struct Case {
        const char* what;
        Point origin;
        Size area;
        bool fits;
    } cases[] = {
        {"open land", {20, 10}, {2, 2}, true},
        {"a locked tile", {26, 10}, {1, 1}, false},
        {"across the border of the locked part", {23, 10}, {2, 2}, false},
        {"outside the window", {-17, 0}, {1, 1}, false},
        {"the last tile outside the window", {30, -16}, {3, 1}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(world->canPlace(c.origin, c.area, false, -1), c.fits) << c.what;
    EXPECT_TRUE(AStar::shared()->posInMap(23, 10));
    EXPECT_FALSE(AStar::shared()->posInMap(24, 10));
}

TEST_F(ExpansionMgrTest, ExpandingTakesTheCostsOpensTheTilesAndTellsTheServer) {
    mgr->processDataOpened({"1"});
    stock(5);
    me()->setGold(2500);
    testsupport::clearRequests(server);
    mgr->doExpandLand("2");
    EXPECT_EQ(held("tool_land_deed"), 2);
    EXPECT_EQ(held("tool_marker_stake"), 2);
    EXPECT_EQ(held("tool_mallet"), 2);
    EXPECT_EQ(me()->getGold(), 500);
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(23), 1);
    EXPECT_TRUE(lockedTiles().empty());
    EXPECT_TRUE(mgr->getLockedParts().empty());
    EXPECT_EQ(mgr->getLockedItem("2"), nullptr);
    EXPECT_EQ(tileSpritesOnMap(), 0u) << "the part's tiles left the map";
    EXPECT_TRUE(mgr->getBounds(true).empty());
    ASSERT_TRUE(server.waitForCommand(cmd::kExpandLand));
    EXPECT_EQ(server.requestsFor(cmd::kExpandLand)[0].body, standin::WireWriter().text("2").bytes());

    // A part that is open already is not bought twice.
    mgr->doExpandLand("2");
    mgr->doExpandLand("9");
    EXPECT_EQ(me()->getGold(), 500);
    EXPECT_EQ(held("tool_mallet"), 2);
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(23), 1);
    EXPECT_EQ(server.requestsFor(cmd::kExpandLand).size(), 1u);
}

}  // namespace
