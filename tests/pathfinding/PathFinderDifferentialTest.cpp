// The path finder against a plain search kept here: the open list a linked list walked from the head
// (a node enters before the first node with f at most its own, the tail leaves first, a node whose g
// drops keeps its place), the closed list a map by the world's tile key, and every tile asked of the
// world and the land parts. Over seeded random farms with walls, closed pens, occupied and locked
// goals, goals off the map, starts beside it and starts on blocked tiles, both must give the same path
// tile for tile.
#include <fstream>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Game/AStar.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "world/WorldFixture.h"

namespace {

using Path = std::vector<PosNode>;

struct Result {
    bool found = false;
    Path path;
};

struct PlainNode {
    int f = 0, g = 0, h = 0;
    PlainNode* parent = nullptr;
    int x = 0, y = 0;
};

int chebyshev(int x1, int y1, int x2, int y2) {
    return std::max(std::abs(x1 - x2), std::abs(y1 - y2));
}

Result plainSearch(AStar* finder, int x1, int y1, int x2, int y2) {
    Result result;
    if (x1 == x2 && y1 == y2) return result;
    std::vector<std::unique_ptr<PlainNode>> made;
    auto node = [&](int x, int y) {
        made.push_back(std::make_unique<PlainNode>());
        made.back()->x = x;
        made.back()->y = y;
        return made.back().get();
    };
    std::list<PlainNode*> queue;  // front is the head
    auto push = [&](PlainNode* n) {
        auto at = queue.begin();
        while (at != queue.end() && (*at)->f > n->f) ++at;
        queue.insert(at, n);
    };
    std::vector<PlainNode*> closed;
    std::map<int, PlainNode*> closedByKey;
    PlainNode* start = node(x1, y1);
    start->h = chebyshev(x1, y1, x2, y2);
    start->f = start->h;
    push(start);
    PlainNode* target = nullptr;
    while (!queue.empty()) {
        PlainNode* c = queue.back();
        queue.pop_back();
        if (c->x == x2 && c->y == y2) {
            target = c;
            result.found = true;
            break;
        }
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                const int x = c->x + dx, y = c->y + dy;
                if (!finder->posInMap(x, y) || !finder->cellIsEmpty(x, y)) continue;
                if (closedByKey.count(finder->getKey(PosNode{x, y}))) continue;
                PlainNode* queued = nullptr;
                for (PlainNode* q : queue) {
                    if (q->x == x && q->y == y) {
                        queued = q;
                        break;
                    }
                }
                if (queued) {
                    if (queued->g > c->g + 1) {
                        queued->g = c->g + 1;
                        queued->f = queued->g + queued->h;
                        queued->parent = c;
                    }
                    continue;
                }
                PlainNode* n = node(x, y);
                n->g = c->g + 1;
                n->h = chebyshev(x, y, x2, y2);
                n->f = n->g + n->h;
                n->parent = c;
                push(n);
            }
        }
        closed.push_back(c);
        closedByKey[finder->getKey(PosNode{c->x, c->y})] = c;
    }
    if (!target) {
        for (PlainNode* c : closed) {
            if (!target || c->h < target->h) target = c;
        }
    }
    for (PlainNode* at = target; at && at->parent; at = at->parent)
        result.path.push_back(PosNode{at->x, at->y});
    std::reverse(result.path.begin(), result.path.end());
    return result;
}

std::string describe(const Path& path) {
    std::ostringstream out;
    for (const PosNode& p : path) out << "(" << p.x << "," << p.y << ")";
    return out.str();
}

constexpr int kParts = 12;

class PathFinderDifferentialTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Land parts: random rectangles, some overlapping, locked in random sets per farm.
        std::mt19937 rng(20240611);
        std::ofstream table("random_parts.csv", std::ios::binary);
        table << "part,countNeed,goldNeed,x,y,itemRequire\nstring,int,int,int,int,string\n";
        for (int p = 1; p <= kParts; ++p) {
            const int x0 = -16 + static_cast<int>(rng() % 44), y0 = -16 + static_cast<int>(rng() % 44);
            const int x1 = std::min(32, x0 + 1 + static_cast<int>(rng() % 12));
            const int y1 = std::min(32, y0 + 1 + static_cast<int>(rng() % 12));
            table << p << ",1,100," << x0 << "," << y0 << ",none\n";
            table << ",,," << x0 << "," << y1 << ",none\n";
            table << ",,," << x1 << "," << y1 << ",none\n";
            table << ",,," << x1 << "," << y0 << ",none\n";
        }
        table.close();
        expansion = ExpansionMgr::shared();
        expansion->loadPartData("random_parts.csv");
        ASSERT_EQ(expansion->getParts().size(), static_cast<size_t>(kParts));
    }

    void occupy(int x, int y, int w, int h, int owner) {
        world->addObjToMapTitle(eng::Size(static_cast<float>(w), static_cast<float>(h)),
                                eng::Point(static_cast<float>(x), static_cast<float>(y)), false, owner);
        placed.push_back({x, y, w, h});
    }

    // A farm of the seed: scattered objects (some of them layout placeholders, which do not block),
    // walls with and without gaps, closed pens and locked parts.
    void buildFarm(std::mt19937& rng) {
        for (const Rect& r : placed) {
            world->removeObjMapTitle(eng::Size(static_cast<float>(r.w), static_cast<float>(r.h)),
                                     eng::Point(static_cast<float>(r.x), static_cast<float>(r.y)), false);
        }
        placed.clear();
        pens.clear();
        expansion->clearAll();
        auto pick = [&](int lo, int hi) {
            return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
        };
        const int objects = pick(0, 90);
        for (int i = 0; i < objects; ++i) {
            const int owner = pick(0, 4) == 0 ? GameWorld::kPlaceholderOwner : pick(1, 100000);
            occupy(pick(-16, 31), pick(-16, 31), pick(1, 4), pick(1, 4), owner);
        }
        const int walls = pick(0, 6);
        for (int i = 0; i < walls; ++i) {
            const bool across = pick(0, 1) == 0;
            const int at = pick(-16, 31), from = pick(-16, 20), length = pick(8, 48);
            const int gap = pick(0, 2) == 0 ? -1000 : from + pick(0, length - 1);
            for (int k = from; k < from + length && k < 32; ++k) {
                if (k == gap) continue;
                if (across) {
                    occupy(k, at, 1, 1, 7);
                } else {
                    occupy(at, k, 1, 1, 7);
                }
            }
        }
        const int penCount = pick(0, 2);
        for (int i = 0; i < penCount; ++i) {
            const int x = pick(-16, 24), y = pick(-16, 24), w = pick(3, 8), h = pick(3, 8);
            occupy(x, y, w, 1, 9);
            occupy(x, y + h - 1, w, 1, 9);
            occupy(x, y, 1, h, 9);
            occupy(x + w - 1, y, 1, h, 9);
            pens.push_back({x + 1, y + 1, std::max(1, w - 2), std::max(1, h - 2)});
        }
        for (int p = 1; p <= kParts; ++p) {
            if (pick(0, 3) == 0) expansion->setTileMapExpansion(std::to_string(p));
        }
    }

    // A goal of every kind: anywhere, on an occupied tile, inside a pen, on locked land, off the map.
    PosNode pickGoal(std::mt19937& rng) {
        auto any = [&] {
            return PosNode{-16 + static_cast<int>(rng() % 48), -16 + static_cast<int>(rng() % 48)};
        };
        switch (rng() % 6) {
            case 0:
                for (int tries = 0; tries < 50; ++tries) {
                    PosNode p = any();
                    if (!AStar::shared()->cellIsEmpty(p.x, p.y)) return p;
                }
                return any();
            case 1:
                if (!pens.empty()) {
                    const Rect& pen = pens[rng() % pens.size()];
                    return PosNode{pen.x + static_cast<int>(rng() % pen.w),
                                   pen.y + static_cast<int>(rng() % pen.h)};
                }
                return any();
            case 2:
                for (int tries = 0; tries < 50; ++tries) {
                    PosNode p = any();
                    if (expansion->isTileInExpansion(
                            eng::Point(static_cast<float>(p.x), static_cast<float>(p.y))))
                        return p;
                }
                return any();
            case 3:
                return PosNode{-20 + static_cast<int>(rng() % 56), rng() % 2 ? -17 : 33};
            default:
                return any();
        }
    }
    // Mostly a free tile of the map; now and then one on the ring just outside it, far away, or a tile
    // the search may not step on (a character can stand on a building or on locked land).
    PosNode pickStart(std::mt19937& rng) {
        switch (rng() % 12) {
            case 0:
                return PosNode{rng() % 2 ? -17 : 32, -17 + static_cast<int>(rng() % 50)};
            case 1:
                return PosNode{-40 + static_cast<int>(rng() % 5), 100};
            case 2:
                for (int tries = 0; tries < 50; ++tries) {
                    PosNode p{-16 + static_cast<int>(rng() % 48), -16 + static_cast<int>(rng() % 48)};
                    if (!AStar::shared()->posInMap(p.x, p.y) || !AStar::shared()->cellIsEmpty(p.x, p.y))
                        return p;
                }
                return PosNode{0, 0};
            default:
                for (int tries = 0; tries < 50; ++tries) {
                    PosNode p{-16 + static_cast<int>(rng() % 48), -16 + static_cast<int>(rng() % 48)};
                    if (AStar::shared()->posInMap(p.x, p.y) && AStar::shared()->cellIsEmpty(p.x, p.y))
                        return p;
                }
                return PosNode{0, 0};
        }
    }

    // Compares both searches on `farms` farms from `firstSeed` on, four start and goal pairs each.
    void compareFarms(unsigned firstSeed, int farms) {
        AStar* finder = AStar::shared();
        int reached = 0, missed = 0;
        for (int farm = 0; farm < farms; ++farm) {
            const unsigned seed = firstSeed + static_cast<unsigned>(farm);
            std::mt19937 rng(seed);
            buildFarm(rng);
            for (int pair = 0; pair < 4; ++pair) {
                const PosNode from = pickStart(rng);
                const PosNode to = pair == 3 && rng() % 4 == 0 ? from : pickGoal(rng);
                const Result expected = plainSearch(finder, from.x, from.y, to.x, to.y);
                const bool found = finder->findPath(from.x, from.y, to.x, to.y);
                (expected.found ? reached : missed)++;
                if (found != expected.found || finder->getPath() != expected.path) {
                    ADD_FAILURE() << "seed " << seed << " pair " << pair << ": (" << from.x << "," << from.y
                                  << ") -> (" << to.x << "," << to.y << ")\n  found " << found
                                  << ", expected " << expected.found << "\n  path     "
                                  << describe(finder->getPath()) << "\n  expected "
                                  << describe(expected.path);
                    return;
                }
            }
        }
        // Both kinds of result were compared, not only one.
        EXPECT_GT(reached, farms);
        EXPECT_GT(missed, farms / 2);
    }

    struct Rect {
        int x, y, w, h;
    };
    ExpansionMgr* expansion = nullptr;
    std::vector<Rect> placed;
    std::vector<Rect> pens;
};

// 1,200 farms in blocks that run side by side.
TEST_F(PathFinderDifferentialTest, Farms0To299) {
    compareFarms(0, 300);
}
TEST_F(PathFinderDifferentialTest, Farms300To599) {
    compareFarms(300, 300);
}
TEST_F(PathFinderDifferentialTest, Farms600To899) {
    compareFarms(600, 300);
}
TEST_F(PathFinderDifferentialTest, Farms900To1199) {
    compareFarms(900, 300);
}

}  // namespace
