// The longest lists a reply's count and frame allow, each handed to the dispatcher as the socket client
// hands it a frame on the loaded own farm with every screen, followed by the 40 frames the game runs
// next (its frame update and the director's step into the null sink). The figure is the main thread's
// processor time for the reply and its 40 frames; what a reply placed is taken away between runs,
// outside the timing.
// - a field list (2001) of 32,767 fields on one free tile, answering its request: one field is kept;
// - a zoo feeding's answer (24002) of 200,000 rewards of one gold: one credit and one flight;
// - a decoration list (15001) of 32,767 in a friend's farm load, one per tile over the whole map: the
//   map's free tiles each take one;
// - a guild list (23001) of 32,767 guilds, with the guild window open on it.
#include <benchmark/benchmark.h>

#include <string>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/GameWorld.h"
#include "Game/Guild/GUITableGuild.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Model.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Network/packet/CommandId.h"
#include "StandinSession.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "engine/render/Renderer.h"
#include "server/standin/Wire.h"

namespace {

using standin::WireWriter;

constexpr int kAfterFrames = 40;
constexpr int kMapSide = GameWorld::kMaxTile - GameWorld::kMinTile;

// The dispatch and the frames after it, timed; the null sink stands in for the screen.
void dispatchAndRun(bench::StandinSession& session, int command, const standin::Bytes& body) {
    session.deliver(command, body);
    for (int i = 0; i < kAfterFrames; ++i) bench::StandinSession::frame();
}

// A session with its screens and the farm loaded, drawing into the null sink; none when it did not load.
bool ready(benchmark::State& state, bench::StandinSession& session, eng::Renderer& renderer) {
    if (!session.loaded) {
        state.SkipWithError("the stand-in farm did not load");
        return false;
    }
    eng::Director::getInstance()->setRenderer(&renderer);
    for (int i = 0; i < 20; ++i) bench::StandinSession::frame();
    return true;
}

// The objects a reply placed, back out of the world.
void removeAddedSince(size_t before) {
    while (game->world->getModels().size() > before)
        game->world->removeModel(game->world->getModels().back().get());
}

void BM_FieldListOf32767OnOneTile(benchmark::State& state) {
    bench::StandinSession session(true);
    eng::Renderer renderer(nullptr);
    if (!ready(state, session, renderer)) return;
    // The chain's next requests are not answered: only the list is measured.
    session.server.off(cmd::kGetCoopData);
    session.server.off(cmd::kGetExpansionData);
    int x = GameWorld::kMinTile, y = GameWorld::kMinTile;
    while (game->world->isTileTaken(eng::Point(static_cast<float>(x), static_cast<float>(y)), false)) {
        if (++x == GameWorld::kMaxTile) x = GameWorld::kMinTile, ++y;
    }
    WireWriter body;
    body.i16(32767);
    for (int i = 0; i < 32767; ++i) body.text("").i32(x).i32(y).i32(0).i32(500000 + i).text("").i64(0);
    const size_t before = game->world->getModels().size();
    size_t kept = 0;
    for (auto _ : state) {
        game->askLoadList(cmd::kGetFarmData);  // as the load's request does
        dispatchAndRun(session, cmd::kGetFarmData, body.bytes());
        state.PauseTiming();
        kept = game->world->getModels().size() - before;
        removeAddedSince(before);
        state.ResumeTiming();
    }
    state.counters["fields_kept"] = static_cast<double>(kept);
    eng::Director::getInstance()->setRenderer(nullptr);
}
BENCHMARK(BM_FieldListOf32767OnOneTile)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The market the zoo is open in, for the life of a benchmark.
struct ZooMarket {
    ZooMarket() { ConfigBuild::LANGUAGE_VERSION = 0; }
    ~ZooMarket() { ConfigBuild::LANGUAGE_VERSION = market; }
    int market = ConfigBuild::LANGUAGE_VERSION;
};

void BM_ZooFeedingOf200000Rewards(benchmark::State& state) {
    ZooMarket open;
    bench::StandinSession session(true);
    eng::Renderer renderer(nullptr);
    if (!ready(state, session, renderer)) return;
    session.server.off(cmd::kFeedEventAnimal);
    AnimalManager* zoo = AnimalManager::share();
    WireWriter body;
    body.text("cute_fox").i32(200000);
    for (int i = 0; i < 200000; ++i) body.text("gold").i32(1);
    body.text("crop_wheat").i32(3);
    int gained = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int gold = dataMgr->getMyInfo()->getGold();
        zoo->sendFeedEventAnimal("cute_fox", 0);  // the feeding the answer answers
        state.ResumeTiming();
        dispatchAndRun(session, cmd::kFeedEventAnimal, body.bytes());
        state.PauseTiming();
        gained = dataMgr->getMyInfo()->getGold() - gold;
        for (int i = 0; i < 120; ++i) bench::StandinSession::frame();  // the flight lands
        state.ResumeTiming();
    }
    state.counters["gold_gained"] = gained;
    eng::Director::getInstance()->setRenderer(nullptr);
}
BENCHMARK(BM_ZooFeedingOf200000Rewards)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_FriendDecorationsOf32767(benchmark::State& state) {
    bench::StandinSession session(true);
    eng::Renderer renderer(nullptr);
    if (!ready(state, session, renderer)) return;
    friendMgr = new FriendMgr();
    friendMgr->visitFriendFromId(900001);
    if (!bench::StandinSession::waitFor([] { return game->farmLoaded; })) {
        state.SkipWithError("the friend's farm did not load");
        return;
    }
    session.server.off(cmd::kGetFriendData);
    WireWriter body;
    body.i16(0).i16(32767);
    for (int i = 0; i < 32767; ++i)
        body.text("deco_bench")
            .i32(600000 + i)
            .i32(GameWorld::kMinTile + i % kMapSide)
            .i32(GameWorld::kMinTile + i / kMapSide % kMapSide)
            .u8(0);
    const size_t before = game->world->getModels().size();
    size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        friendMgr->sendGetDecorationData();  // the farm's request the list answers
        state.ResumeTiming();
        dispatchAndRun(session, cmd::kGetDecoData, body.bytes());
        state.PauseTiming();
        kept = game->world->getModels().size() - before;
        removeAddedSince(before);
        DecoMgr::shared()->clearData();
        state.ResumeTiming();
    }
    state.counters["decorations_kept"] = static_cast<double>(kept);
    eng::Director::getInstance()->setRenderer(nullptr);
    delete friendMgr;
    friendMgr = nullptr;
}
BENCHMARK(BM_FriendDecorationsOf32767)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_GuildListOf32767Rows(benchmark::State& state) {
    bench::StandinSession session(true);
    eng::Renderer renderer(nullptr);
    if (!ready(state, session, renderer)) return;
    session.server.off(cmd::kGetAllGuild);
    GuildMgr* guilds = GuildMgr::share();
    guiMgr->tableGuild->show();  // the guild window, on its list for a player in no guild
    for (int i = 0; i < 20; ++i) bench::StandinSession::frame();
    WireWriter body;
    body.i16(32767);
    for (int i = 0; i < 32767; ++i)
        body.i32(700000 + i).text("Guild " + std::to_string(i)).i32(3).i32(i % 40).i32(5).i16(i % 10);
    size_t kept = 0;
    for (auto _ : state) {
        dispatchAndRun(session, cmd::kGetAllGuild, body.bytes());
        state.PauseTiming();
        kept = guilds->getAllGuildList().size();
        guilds->clean();
        state.ResumeTiming();
    }
    state.counters["guilds_kept"] = static_cast<double>(kept);
    eng::Director::getInstance()->setRenderer(nullptr);
}
BENCHMARK(BM_GuildListOf32767Rows)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
