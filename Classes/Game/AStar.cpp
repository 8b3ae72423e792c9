#include "Game/AStar.h"

#include <algorithm>
#include <cstring>

#include "Game/Expansion/ExpansionMgr.h"
#include "Game/GameWorld.h"
#include "engine/base/Log.h"

AStar* AStar::instance = nullptr;

namespace {

// The eight neighbours in the order they are tried: x outer, y inner, from -1 to 1.
constexpr int kNeighbours[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
constexpr int kMapMin = ExpansionMgr::kMinTile;
constexpr int kMapEnd = ExpansionMgr::kMinTile + ExpansionMgr::kTiles;

}  // namespace

AStar* AStar::shared() {
    if (!instance) {
        instance = new AStar();
        instance->autoDestroy();
    }
    return instance;
}

void AStar::destroy() {
    eng::log("Astar");
    delete instance;
    instance = nullptr;
}

void AStar::initDataMap() {
    if (gridReady) return;
    GameWorld* world = GameWorld::current();
    if (!world) return;
    grid = world->initMapToDoAStar();
    gridReady = true;
}

bool AStar::posInMap(int x, int y) const {
    eng::Point tile(static_cast<float>(x), static_cast<float>(y));
    ExpansionMgr* expansion = ExpansionMgr::shared();
    return expansion->isTileInMap(tile) && !expansion->isTileInExpansion(tile);
}

bool AStar::cellIsEmpty(int x, int y) const {
    GameWorld* world = GameWorld::current();
    return !world || !world->hasObjectInPos(x, y, false);
}

int AStar::tileIndex(int x, int y) {
    const int gx = x - kMinTile, gy = y - kMinTile;
    if (gx < 0 || gx >= kSide || gy < 0 || gy >= kSide) return -1;
    return gx * kSide + gy;
}

bool AStar::isInClosedList(const NodeStart* node) const {
    // The world's tile keys differ for every tile of the map window, so a tile stands for its key.
    const int t = tileIndex(node->x, node->y);
    if (t >= 0) return !state.empty() && state[t] == kClosed;
    return outsideStartClosed && getKey(PosNode{node->x, node->y}) == getKey(outsideStart);
}

bool AStar::isInOpenList(const NodeStart* node) const {
    return openByKey.count(getKey(PosNode{node->x, node->y})) != 0;
}

int AStar::getKey(const PosNode& p) const {
    GameWorld* world = GameWorld::current();
    eng::Point tile(static_cast<float>(p.x), static_cast<float>(p.y));
    // Without a world the same 96-wide key as the 32-wide map.
    return world ? world->getKey(tile) : p.y * 96 + p.x + 32;
}

NodeStart* AStar::getNodeStart(const PosNode& p) const {
    auto* node = new NodeStart();
    node->setPos(p);
    return node;
}

void AStar::prepareSearch() {
    const size_t tiles = static_cast<size_t>(kSide) * kSide;
    if (nodes.empty()) {
        nodes.resize(tiles);
        for (int gx = 0; gx < kSide; ++gx) {
            for (int gy = 0; gy < kSide; ++gy) nodes[gx * kSide + gy].setPos(gx + kMinTile, gy + kMinTile);
        }
        state.resize(tiles);
        occupied.resize(tiles);
        path.reserve(tiles);
    }
    GameWorld* world = GameWorld::current();
    const unsigned long long revision = world ? world->getOccupancyRevision() : 0;
    if (!occupancyRead || world != occupancyWorld || revision != occupancyRevision) {
        for (int x = kMapMin; x < kMapEnd; ++x) {
            for (int y = kMapMin; y < kMapEnd; ++y) occupied[tileIndex(x, y)] = !cellIsEmpty(x, y);
        }
        occupancyWorld = world;
        occupancyRevision = revision;
        occupancyRead = true;
    }
    // Locked land is read on every search: unlocking a part does not touch the world. Inside the map
    // window this is what posInMap answers.
    const ExpansionMgr::TileFlags& locked = ExpansionMgr::shared()->getLockedTiles();
    std::memset(state.data(), kBlocked, tiles);
    for (int i = 0; i < ExpansionMgr::kTiles; ++i) {
        const int column = tileIndex(kMapMin + i, kMapMin);
        for (int j = 0; j < ExpansionMgr::kTiles; ++j)
            state[column + j] = occupied[column + j] || locked[i][j] ? kBlocked : kUnseen;
    }
}

bool AStar::findPath(int x1, int y1, int x2, int y2) {
    queue.clear();
    path.clear();
    outsideStartClosed = false;
    if (x1 == x2 && y1 == y2) return false;
    prepareSearch();
    NodeStart goal;
    goal.setPos(x2, y2);
    // A start more than one tile outside the map has no neighbour inside it: it is closed at once and
    // is the nearest tile, which gives an empty path.
    if (x1 < kMapMin - 1 || x1 > kMapEnd || y1 < kMapMin - 1 || y1 > kMapEnd) {
        outsideStart = PosNode{x1, y1};
        outsideStartClosed = true;
        return false;
    }
    const int goalTile =
        x2 >= kMapMin && x2 < kMapEnd && y2 >= kMapMin && y2 < kMapEnd ? tileIndex(x2, y2) : -1;
    int offsets[8];
    for (int k = 0; k < 8; ++k) offsets[k] = kNeighbours[k][0] * kSide + kNeighbours[k][1];

    NodeStart* const base = nodes.data();
    unsigned char* const tile = state.data();
    NodeStart* start = base + tileIndex(x1, y1);
    start->g = 0;
    start->h = start->distance(goal);
    start->f = start->h;
    start->parent = nullptr;
    queue.push(start);
    tile[start - base] = kQueued;
    NodeStart* target = nullptr;
    NodeStart* nearest = nullptr;  // the first closed node with the smallest h
    bool found = false;
    while (!queue.empty()) {
        NodeStart* c = queue.getTop();
        const int ct = static_cast<int>(c - base);
        if (ct == goalTile) {
            target = c;
            found = true;
            break;
        }
        const int g = c->g + 1;
        for (int offset : offsets) {
            const int nt = ct + offset;
            const unsigned char seen = tile[nt];
            if (seen >= kClosed) continue;  // closed, or not to be stepped on
            NodeStart* n = base + nt;
            if (seen == kQueued) {
                if (n->g > g) {
                    n->g = g;
                    n->f = g + n->h;
                    n->parent = c;
                    queue.lowered(n);
                }
                continue;
            }
            n->g = g;
            n->h = n->distance(goal);
            n->f = g + n->h;
            n->parent = c;
            tile[nt] = kQueued;
            queue.push(n);
        }
        tile[ct] = kClosed;
        if (!nearest || c->h < nearest->h) nearest = c;
    }
    if (!target) target = nearest;
    for (NodeStart* at = target; at && at->parent; at = at->parent) path.push_back(PosNode{at->x, at->y});
    std::reverse(path.begin(), path.end());
    return found;
}
