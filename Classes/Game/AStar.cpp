#include "Game/AStar.h"

#include <algorithm>

#include "Game/Expansion/ExpansionMgr.h"
#include "Game/GameWorld.h"
#include "Game/NodeStart.h"
#include "engine/base/Log.h"

AStar* AStar::instance = nullptr;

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

AStar::~AStar() {
    reset();
}

void AStar::reset() {
    queue.clear();
    for (NodeStart* node : queued) delete node;
    queued.clear();
    closed.clear();
    closedByKey.clear();
    openByKey.clear();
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

bool AStar::isInClosedList(const NodeStart* node) const {
    return closedByKey.count(getKey(PosNode{node->x, node->y})) != 0;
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

bool AStar::findPath(int x1, int y1, int x2, int y2) {
    reset();
    path.clear();
    if (x1 == x2 && y1 == y2) return false;
    NodeStart goal;
    goal.setPos(x2, y2);
    NodeStart* start = getNodeStart(PosNode{x1, y1});
    queued.push_back(start);
    start->h = start->distance(goal);
    start->f = start->h;
    queue.push(start);
    NodeStart* target = nullptr;
    bool found = false;
    while (!queue.empty()) {
        NodeStart* c = queue.getTop();
        if (c->compare(goal)) {
            target = c;
            found = true;
            break;
        }
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                NodeStart probe;
                probe.setPos(c->x + dx, c->y + dy);
                if (!posInMap(probe.x, probe.y) || !cellIsEmpty(probe.x, probe.y) || isInClosedList(&probe))
                    continue;
                if (NodeStart* q = queue.isInQueue(&probe)) {
                    if (q->g > c->g + 1) {
                        q->g = c->g + 1;
                        q->f = q->g + q->h;
                        q->parent = c;
                    }
                    continue;
                }
                NodeStart* n = getNodeStart(PosNode{probe.x, probe.y});
                queued.push_back(n);
                n->g = c->g + 1;
                n->h = n->distance(goal);
                n->f = n->g + n->h;
                n->parent = c;
                queue.push(n);
            }
        }
        closed.push_back(c);
        closedByKey[getKey(PosNode{c->x, c->y})] = c;
    }
    if (!target) {
        for (NodeStart* node : closed) {
            if (!target || node->h < target->h) target = node;
        }
    }
    for (NodeStart* at = target; at && at->parent; at = at->parent) path.push_back(PosNode{at->x, at->y});
    std::reverse(path.begin(), path.end());
    return found;
}
