// One frame of the mine map: a whole 32 x 32 board (soil, walls, monsters and chests) with its rock
// wall and 42 x 42 clouds, zoomed in (1.5) and zoomed out (0.5). BM_MineFrame is the frame the
// director runs without drawing (actions, animations, the visit that picks the visible squares);
// BM_MineFrameDrawn draws it through the renderer.
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "Game.h"
#include "Game/MineBox/MineBoardLayer.h"
#include "Game/MineBox/MineMap.h"
#include "Game/MineBox/MineMapWorld.h"
#include "LayerMgr.h"
#include "Network/GameClientListener.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "engine/eng.h"
#include "engine/image/Image.h"
#include "engine/render/FrameCapture.h"
#include "server/standin/MineScenario.h"
#include "server/standin/Wire.h"

namespace {

using standin::MineScenario;

// A full board: soil everywhere, a wall every seventh cell, a monster every 97th, a chest every 131st,
// an opened square of 6 x 6 around the entrance in the middle.
MineScenario::PlayerMine fullBoard() {
    MineScenario::PlayerMine mine;
    mine.departure = 1700003600;
    MineScenario::Board& b = mine.board;
    b.width = b.height = 32;
    b.entranceX = b.entranceY = 16;
    b.cells.resize(32 * 32);
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) {
            const int i = x * 32 + y;
            MineScenario::Cell& c = *b.at(x, y);
            if (x >= 13 && x < 19 && y >= 13 && y < 19) {
                c = {1, 0, 0};
            } else if (i % 97 == 0) {
                c = {7 + i % 5, 0, 3};
                b.monsters.push_back({x, y, "crop_wheat", false});
            } else if (i % 131 == 0) {
                c = {12, 0, 1};
                b.chests.push_back({x, y, {{"gold", 10}}, false});
            } else {
                c = i % 7 == 0 ? MineScenario::Cell{0, 0, 0} : MineScenario::Cell{2 + i % 5, 0, 3};
            }
        }
    mine.tutorialStep = 9;
    return mine;
}

struct MineScene {
    explicit MineScene(float zoom) {
        eng::Scene* scene = bench::freshScene({"game_0.plist", "game_map.plist", "gui_0.plist"});
        ConfigBuild::LANGUAGE_VERSION = 0;
        game = new Game();
        layerMgr = new LayerMgr();
        layerMgr->addLayers(scene);
        Game::wireLowerLayers();  // as the game does at start-up
        config = new Config();
        config->readAllConfig();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadGuiData();
        dataMgr = new DataMgr();
        game->clientListener = new GameClientListener();
        game->mineMapWorld = new MineMapWorld();
        MineMapWorld* world = game->mineMapWorld;
        world->initMineWorld();
        standin::Bytes payload = {1, 7005 >> 8, 7005 & 255, 0};
        const standin::Bytes body = MineScenario::dataBody(fullBoard());
        payload.insert(payload.end(), body.begin(), body.end());
        world->onListenerNetwork(7005, reinterpret_cast<const char*>(payload.data()),
                                 static_cast<int>(payload.size()));
        world->initMapData();
        map = world->getMineMap();
        map->setVisible(true);
        world->visibleGridObj(true);
        map->setScale(zoom);
        map->viewDefaultPosition();
        // Let the map's first refresh and the clouds' fades settle.
        for (int i = 0; i < 40; ++i) eng::Director::getInstance()->step(0.025f);
    }
    ~MineScene() { bench::releaseGlobals(); }
    void count(benchmark::State& state) const {
        state.counters["cells"] = map->getCellLayer()->getVisitedCount();
        state.counters["clouds"] = map->getCloudLayer()->getVisitedCount();
        state.counters["walls"] = map->getWallLayer()->getVisitedCount();
    }
    MineMap* map = nullptr;
};

void BM_MineFrame(benchmark::State& state) {
    MineScene scene(static_cast<float>(state.range(0)) / 100);
    for (auto _ : state) eng::Director::getInstance()->step(0.025f);
    scene.count(state);
}

void BM_MineFrameDrawn(benchmark::State& state) {
    MineScene scene(static_cast<float>(state.range(0)) / 100);
    eng::Image frame;
    if (!eng::FrameCapture::capture(frame)) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) eng::FrameCapture::capture(frame);
    scene.count(state);
    state.counters["quads"] = static_cast<double>(eng::FrameCapture::lastStats().quads);
    eng::FrameCapture::shutdown();
}

BENCHMARK(BM_MineFrame)->Arg(150)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MineFrameDrawn)->Arg(150)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
