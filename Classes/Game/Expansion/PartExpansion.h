#pragma once
// A land part: a polygon on the tile grid whose edges run along tile borders. From its outline it
// derives the tiles it covers, the unit edge steps where border pieces may stand and the lane tiles
// just outside it. Containment is decided in the map layer's space, where the touches arrive.
#include <map>
#include <vector>

#include "Game/Expansion/BoundExpansion.h"
#include "engine/base/Point.h"

class MapLayer;

class PartExpansion {
  public:
    // Rebuilds everything derived from the outline: vertex locations, bounding box, edges, lane
    // tiles and tiles.
    void refresh(const MapLayer& layer);
    void updateBound(const MapLayer& layer);
    void updateTilesInPart(const MapLayer& layer);

    // Whether a map-layer location lies inside the outline (even-odd rule).
    bool isContainPoint(const eng::Point& location) const;
    // Whether the tile's centre lies inside the outline; tiles outside the bounding box never do.
    bool isContainTile(const eng::Point& tile, const MapLayer& layer) const;
    bool isNeedVerticalBound(int key) const { return verticalEdges.count(key) != 0; }
    bool isNeedHorizonalBound(int key) const { return horizontalEdges.count(key) != 0; }
    // The logic point at the middle of a tile.
    static eng::Point tileCentre(const eng::Point& tile) { return eng::Point(tile.x + 0.5f, tile.y + 0.5f); }

    std::vector<eng::Point> laneTiles;
    std::vector<eng::Point> vertices;
    // x outer, y inner, both ascending.
    std::vector<eng::Point> tiles;
    std::vector<float> vertexX;
    std::vector<float> vertexY;
    std::map<int, BoundExpansion> verticalEdges;
    std::map<int, BoundExpansion> horizontalEdges;
    int countNeed = 0;
    int goldNeed = 0;
    eng::Point minXMaxY;
    eng::Point maxXMinY;

  private:
    void addVerticalSteps(int x, int y0, int y1, const MapLayer& layer);
    void addHorizontalSteps(int y, int x0, int x1, const MapLayer& layer);
    // The first of the two tiles that is outside the part, if either is.
    void addLaneTile(const eng::Point& first, const eng::Point& second, const MapLayer& layer);
};
