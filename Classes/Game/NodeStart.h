#pragma once
// One node of the path search: its costs, its tile, its parent and its links in the open queue.
#include <algorithm>
#include <cstdlib>

#include "Game/PosNode.h"

class NodeStart {
  public:
    // Chebyshev distance: every step, straight or diagonal, costs 1.
    int distance(const NodeStart& other) const {
        return std::max(std::abs(x - other.x), std::abs(y - other.y));
    }
    bool compare(const NodeStart& other) const { return x == other.x && y == other.y; }
    void setPos(int px, int py) {
        x = px;
        y = py;
    }
    void setPos(const PosNode& p) { setPos(p.x, p.y); }
    void clean() {
        parent = next = prev = nullptr;
        leaderPrev = leaderNext = nullptr;
        leader = false;
    }

    int f = 0;
    int g = 0;
    int h = 0;
    NodeStart* parent = nullptr;
    int x = 0;
    int y = 0;
    NodeStart* next = nullptr;
    NodeStart* prev = nullptr;

    // Kept by Priority_Queue: whether the node's f is below the f of every node nearer the head, and
    // its links among the queued nodes for which that holds.
    NodeStart* leaderPrev = nullptr;
    NodeStart* leaderNext = nullptr;
    bool leader = false;
};
