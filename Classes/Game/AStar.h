#pragma once
// A* path finding on the farm's tile grid: eight neighbours, every step costing 1, the Chebyshev
// distance as estimate. An unreachable goal gives the path to the explored tile closest to it.
#include <map>
#include <vector>

#include "Game/PosNode.h"
#include "Game/Priority_Queue.h"
#include "SingletonBase.h"

class NodeStart;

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
    AStar() = default;
    ~AStar() override;
    // Frees every node of the previous search.
    void reset();

    static AStar* instance;
    std::vector<PosNode> path;
    Priority_Queue queue;
    std::vector<NodeStart*> closed;
    std::map<int, NodeStart*> closedByKey;
    std::map<int, NodeStart*> openByKey;
    std::vector<NodeStart*> queued;  // every node made by the search, for freeing
    std::vector<std::vector<int>> grid;
    bool gridReady = false;
};
