#pragma once
// A* path finding on the farm's tile grid: eight neighbours, every step costing 1, the Chebyshev
// distance as estimate. An unreachable goal gives the path to the explored tile closest to it.
#include <map>
#include <vector>

#include "Game/NodeStart.h"
#include "Game/PosNode.h"
#include "Game/Priority_Queue.h"
#include "SingletonBase.h"

class GameWorld;

class AStar : public SingletonBase {
  public:
    static AStar* shared();
    void destroy() override;

    // Searches from (x1, y1) to (x2, y2) and leaves the steps in the path; true when the goal was reached.
    bool findPath(int x1, int y1, int x2, int y2);
    const std::vector<PosNode>& getPath() const { return path; }
    void initDataMap();
    void updateMap(int, int, int) {}
    void cleanMapData() {}
    bool posInMap(int x, int y) const;
    bool cellIsEmpty(int x, int y) const;
    bool cellIsEmpty(const PosNode& p) const { return cellIsEmpty(p.x, p.y); }
    bool isInClosedList(const NodeStart* node) const;
    bool isInOpenList(const NodeStart* node) const;
    int getKey(const PosNode& p) const;
    NodeStart* getNodeStart(const PosNode& p) const;

  private:
    // The search runs on the 48 x 48 map window and two rings of tiles around it: a start one tile
    // outside the window still has neighbours inside, and no neighbour of a ring tile leaves the grid.
    static constexpr int kMinTile = -18;
    static constexpr int kSide = 52;
    // What the current search knows of a tile; a tile that may not be stepped on counts as closed.
    enum TileState : unsigned char { kUnseen, kQueued, kClosed, kBlocked };

    AStar() = default;
    ~AStar() override = default;
    // The tile's place in the search grid, or -1 outside it.
    static int tileIndex(int x, int y);
    // Sizes the grids on the first search; then marks the tiles that may not be stepped on (outside
    // the map, locked or occupied), reading the world's occupancy again only when it has changed.
    void prepareSearch();

    static AStar* instance;
    std::vector<PosNode> path;
    Priority_Queue queue;
    std::map<int, NodeStart*> openByKey;  // nothing fills it
    std::vector<std::vector<int>> grid;
    bool gridReady = false;

    std::vector<NodeStart> nodes;         // one per tile of the search grid
    std::vector<unsigned char> state;     // TileState per tile, for the current search
    std::vector<unsigned char> occupied;  // per tile: a real object stands on it
    const GameWorld* occupancyWorld = nullptr;
    unsigned long long occupancyRevision = 0;
    bool occupancyRead = false;
    // A start farther outside the map than the grid reaches is closed without a node of the grid.
    bool outsideStartClosed = false;
    PosNode outsideStart;
};
