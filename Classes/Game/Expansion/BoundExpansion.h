#pragma once
// One unit edge of the tile grid where a border piece may stand: the corner it starts at and the
// piece's type (0 in a part's own edge lists, the link table's type in the link lists).
struct BoundExpansion {
    int x = 0;
    int y = 0;
    int linkType = 0;
};
