// The beehive tree's data reply (20010) of 20,000 bees, 5,000 in each of the four beehives of a tree at
// the table's top level (260 KB, as a hostile server may send it), read through the dispatcher as the
// socket client hands it over: the reply's reader, the tree and its beehives on the map, and the bees
// each beehive takes. The figure is the main thread's time for one reply; the world is emptied between
// replies outside the timing. BM_HoneyTreeReaderOf20000Bees is the reader alone on the same bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Game/GameWorld.h"
#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Honey/net/ResponseDataBeehiveTree.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "WorldBenchFarm.h"
#include "server/standin/Wire.h"

namespace {

constexpr int kBeehives = 4;
constexpr int kBeesEach = 5000;
constexpr int kTreeId = 77;

// The reply's payload: controller id, command id, error byte, then the tree.
std::vector<char> treeReply() {
    standin::WireWriter body;
    body.i16(3).i32(0).i32(10).i32(10).i32(kTreeId).i32(kBeehives);
    for (int h = 0; h < kBeehives; ++h) {
        body.i32(2).i32(kBeesEach);
        for (int b = 0; b < kBeesEach; ++b) body.u8(0).i32(-1).i64(0);
    }
    const standin::Bytes& bytes = body.bytes();
    std::vector<char> payload(4 + bytes.size());
    payload[0] = 1;
    payload[1] = static_cast<char>(cmd::kBeehiveTreeData >> 8);
    payload[2] = static_cast<char>(cmd::kBeehiveTreeData & 0xff);
    payload[3] = 0;
    std::copy(bytes.begin(), bytes.end(), payload.begin() + 4);
    return payload;
}

void BM_HoneyTreeReplyOf20000Bees(benchmark::State& state) {
    WorldBenchFarm farm;
    HoneyConfig::shared()->loadConfig();
    game->clientListener = new GameClientListener();
    HoneyObjectMgr* honey = HoneyObjectMgr::shared();
    const std::vector<char> payload = treeReply();
    int bees = 0;
    for (auto _ : state) {
        state.PauseTiming();
        honey->doGetDataInfoHoney();  // the tree data answers the farm's request
        state.ResumeTiming();
        CPacket packet(payload.data(), static_cast<int>(payload.size()));
        packet.setControllerId(packet.getByte());
        packet.setCommandId(packet.getShort());
        game->clientListener->onReceived(&packet);
        state.PauseTiming();
        const BeehiveTreeObject* tree = honey->getBeehiveTree(kTreeId);
        bees = tree ? tree->getNumBeesInTree() : -1;
        honey->clearBeehiveTreeData();
        farm.world->clean();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(payload.size());
    state.counters["bees_kept"] = bees;
}
BENCHMARK(BM_HoneyTreeReplyOf20000Bees)->Unit(benchmark::kMillisecond);

void BM_HoneyTreeReaderOf20000Bees(benchmark::State& state) {
    const std::vector<char> payload = treeReply();
    for (auto _ : state) {
        ResponseDataBeehiveTree reply(payload.data(), static_cast<int>(payload.size()));
        reply.readData();
        benchmark::DoNotOptimize(reply.trees);
    }
}
BENCHMARK(BM_HoneyTreeReaderOf20000Bees)->Unit(benchmark::kMillisecond);

}  // namespace
