#pragma once
// A tile position of the path finder.

struct PosNode {
    int x = 0;
    int y = 0;
    bool operator==(const PosNode& o) const { return x == o.x && y == o.y; }
};
