// A* across the whole 48 x 48 map with rows of buildings in the way, corner to corner, and towards a
// goal inside a building (the search then explores everything it can reach). Beside each, the
// baseline: a plain breadth-first search over the same tiles with the same eight neighbours, on a
// grid read once from the same map, which visits every tile it reaches at the least cost a search
// can have.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Game/AStar.h"
#include "WorldBenchFarm.h"

namespace {

constexpr int kMin = -16, kSide = 48;

// Walls of 2 x 2 buildings every fourth row, each with a gap at alternating ends.
void buildWalls(WorldBenchFarm& farm) {
    for (int y = -13; y < 30; y += 4) {
        const bool gapLeft = ((y + 13) / 4) % 2 == 0;
        for (int x = -16; x < 32; x += 2) {
            if ((gapLeft && x < -12) || (!gapLeft && x >= 28)) continue;
            farm.place(5, "feed_mill", x, y, 2, 2);
        }
    }
}

class BreadthFirst {
  public:
    // The tiles the path finder may step on, read through its own tests.
    BreadthFirst() : open(kSide * kSide), seen(kSide * kSide), from(kSide * kSide), queue(kSide * kSide) {
        AStar* finder = AStar::shared();
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y)
                open[x * kSide + y] =
                    finder->posInMap(x + kMin, y + kMin) && finder->cellIsEmpty(x + kMin, y + kMin);
    }
    // The number of steps to the goal, or 0 when it cannot be reached.
    int search(int x1, int y1, int x2, int y2) {
        std::fill(seen.begin(), seen.end(), 0);
        const int start = (x1 - kMin) * kSide + (y1 - kMin), goal = (x2 - kMin) * kSide + (y2 - kMin);
        size_t head = 0, tail = 0;
        queue[tail++] = start;
        seen[start] = 1;
        while (head < tail) {
            const int at = queue[head++];
            if (at == goal) {
                int steps = 0;
                for (int t = goal; t != start; t = from[t]) ++steps;
                return steps;
            }
            const int x = at / kSide, y = at % kSide;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const int nx = x + dx, ny = y + dy;
                    if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= kSide || ny >= kSide) continue;
                    const int n = nx * kSide + ny;
                    if (!open[n] || seen[n]) continue;
                    seen[n] = 1;
                    from[n] = at;
                    queue[tail++] = n;
                }
            }
        }
        return 0;
    }

  private:
    std::vector<unsigned char> open, seen;
    std::vector<int> from, queue;
};

void BM_AStarAcrossTheMap(benchmark::State& state) {
    WorldBenchFarm farm;
    buildWalls(farm);
    for (auto _ : state) benchmark::DoNotOptimize(AStar::shared()->findPath(-16, -16, 31, 31));
    state.counters["steps"] = static_cast<double>(AStar::shared()->getPath().size());
}
BENCHMARK(BM_AStarAcrossTheMap)->MinWarmUpTime(0.1)->MinTime(0.5)->Unit(benchmark::kMicrosecond);

void BM_BreadthFirstAcrossTheMap(benchmark::State& state) {
    WorldBenchFarm farm;
    buildWalls(farm);
    BreadthFirst baseline;
    int steps = 0;
    for (auto _ : state) benchmark::DoNotOptimize(steps = baseline.search(-16, -16, 31, 31));
    state.counters["steps"] = steps;
}
BENCHMARK(BM_BreadthFirstAcrossTheMap)->MinWarmUpTime(0.1)->MinTime(0.5)->Unit(benchmark::kMicrosecond);

void BM_AStarToABlockedGoal(benchmark::State& state) {
    WorldBenchFarm farm;
    buildWalls(farm);
    for (auto _ : state) benchmark::DoNotOptimize(AStar::shared()->findPath(-16, -16, 0, -13));
}
BENCHMARK(BM_AStarToABlockedGoal)->MinWarmUpTime(0.1)->MinTime(0.5)->Unit(benchmark::kMicrosecond);

void BM_BreadthFirstToABlockedGoal(benchmark::State& state) {
    WorldBenchFarm farm;
    buildWalls(farm);
    BreadthFirst baseline;
    for (auto _ : state) benchmark::DoNotOptimize(baseline.search(-16, -16, 0, -13));
}
BENCHMARK(BM_BreadthFirstToABlockedGoal)->MinWarmUpTime(0.1)->MinTime(0.5)->Unit(benchmark::kMicrosecond);

}  // namespace
