/*
 * Turns a part's outline into the data the map needs. updateBound must run before
 * updateTilesInPart, as refresh does, because the containment tests use the vertex locations and
 * the bounding box it fills. Edges are walked on the logic grid, but inside or outside is decided
 * on converted map-layer locations.
 */
#include "Game/Expansion/PartExpansion.h"

#include <algorithm>
#include <cmath>

#include "Game/Expansion/ExpansionMgr.h"
#include "Game/MapLayer.h"
#include "Libs/QELAnimation/Geometry.h"
#include "engine/base/Log.h"

namespace {

// Rounds to the nearest whole, so a coordinate read as 6.9999 still gives 7, where a plain cast
// would give 6.
int whole(float v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

void PartExpansion::refresh(const MapLayer& layer) {
    updateBound(layer);
    updateTilesInPart(layer);
}

void PartExpansion::updateBound(const MapLayer& layer) {
    vertexX.assign(vertices.size(), 0);
    vertexY.assign(vertices.size(), 0);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const eng::Point& v = vertices[i];
        const eng::Point at = layer.logicToLocation(v);
        vertexX[i] = at.x;
        vertexY[i] = at.y;
        eng::log("PartExpansion: %f, %f", at.x, at.y);
        if (i == 0) {
            // The first vertex seeds both corners, which then only widen: one holds the smallest x
            // and largest y, the other the largest x and smallest y.
            minXMaxY = maxXMinY = v;
            continue;
        }
        if (v.x < minXMaxY.x) {
            minXMaxY.x = v.x;
        } else if (v.x > maxXMinY.x) {
            maxXMinY.x = v.x;
        }
        if (v.y > minXMaxY.y) {
            minXMaxY.y = v.y;
        } else if (v.y < maxXMinY.y) {
            maxXMinY.y = v.y;
        }
    }
    // Starts only after the loop above has handled all vertices, since addLaneTile already asks
    // isContainTile.
    verticalEdges.clear();
    horizontalEdges.clear();
    laneTiles.clear();
    const size_t n = vertices.size();
    for (size_t j = 0; j < n; ++j) {
        const eng::Point& a = vertices[j];
        // The modulo closes the outline: with four vertices, the last edge joins vertex 3 to
        // vertex 0.
        const eng::Point& b = vertices[(j + 1) % n];
        if (a.x == b.x) {
            addVerticalSteps(whole(a.x), whole(std::min(a.y, b.y)), whole(std::max(a.y, b.y)), layer);
        } else if (a.y == b.y) {
            addHorizontalSteps(whole(a.y), whole(std::min(a.x, b.x)), whole(std::max(a.x, b.x)), layer);
        } else {
            ENG_ASSERT(false, "Khong cung hang ngang hay doc");
        }
    }
}

// The end is excluded: y0 = 2 and y1 = 5 give steps 2, 3 and 4. Each step separates tile x - 1
// from tile x.
void PartExpansion::addVerticalSteps(int x, int y0, int y1, const MapLayer& layer) {
    for (int y = y0; y < y1; ++y) {
        verticalEdges.emplace(ExpansionMgr::tileKey(x, y), BoundExpansion{x, y, 0});
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        addLaneTile(eng::Point(fx - 1, fy), eng::Point(fx, fy), layer);
    }
}

void PartExpansion::addHorizontalSteps(int y, int x0, int x1, const MapLayer& layer) {
    for (int x = x0; x < x1; ++x) {
        horizontalEdges.emplace(ExpansionMgr::tileKey(x, y), BoundExpansion{x, y, 0});
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        addLaneTile(eng::Point(fx, fy - 1), eng::Point(fx, fy), layer);
    }
}

// Nothing is added when both tiles are inside. A tile in an inner corner borders two edges and is
// listed twice.
void PartExpansion::addLaneTile(const eng::Point& first, const eng::Point& second, const MapLayer& layer) {
    if (!isContainTile(first, layer)) {
        laneTiles.push_back(first);
    } else if (!isContainTile(second, layer)) {
        laneTiles.push_back(second);
    }
}

void PartExpansion::updateTilesInPart(const MapLayer& layer) {
    tiles.clear();
    if (vertices.empty()) return;
    // The upper limits are excluded because a tile reaches from its coordinate to the next: a box
    // from 0 to 4 holds tiles 0 to 3.
    for (float x = minXMaxY.x; x < maxXMinY.x; x += 1) {
        for (float y = maxXMinY.y; y < minXMaxY.y; y += 1) {
            const eng::Point tile(x, y);
            if (isContainTile(tile, layer)) tiles.push_back(tile);
        }
    }
}

bool PartExpansion::isContainPoint(const eng::Point& location) const {
    if (vertexX.size() < 3 || vertexX.size() != vertexY.size()) return false;
    return qel::pnpoly(static_cast<int>(vertexX.size()), vertexX.data(), vertexY.data(), location.x,
                       location.y);
}

// Testing the centre keeps the point off the outline: tile (3, 2) is tested at (3.5, 2.5), while
// edges run on whole coordinates.
bool PartExpansion::isContainTile(const eng::Point& tile, const MapLayer& layer) const {
    if (vertices.empty()) return false;
    if (tile.x < minXMaxY.x || tile.x > maxXMinY.x || tile.y < maxXMinY.y || tile.y > minXMaxY.y)
        return false;
    return isContainPoint(layer.logicToLocation(tileCentre(tile)));
}
