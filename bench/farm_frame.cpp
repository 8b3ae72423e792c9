// One whole frame of the stand-in server's farm once it is loaded, on a 960 x 640 view: the game's
// frame update, the director's step (scheduler, actions, the visit of the farm's scene) and the
// renderer's batching and GL command submission up to the finished frame (llvmpipe here). Beside it
// the same frame drawn into the null sink, which leaves out only the renderer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Animation/FlashAnimationMgr.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/GameWorld.h"
#include "Game/ObjectPoolMgr.h"
#include "LayerMgr.h"
#include "Network/GameClientListener.h"
#include "Network/SocketClientMgr.h"
#include "Preloader.h"
#include "SingletonBase.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/GameConfig.h"
#include "Utility/ScreenUtils.h"
#include "engine/eng.h"
#include "engine/gl/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "host/DesktopHost.h"
#include "host/PhoneUtility.h"
#include "server/standin/FarmScenario.h"
#include "server/standin/GameServerStandin.h"

namespace {

constexpr float kFrame = 0.025f;

// The session of the farm-load tests: the stand-in server with its farm, the session object, the
// player state, the dispatcher, the layers, the tables and the skeletons; logged in and loaded.
class StandinFarmSession {
  public:
    StandinFarmSession() {
        eng::Engine::reset();
        // The user-default store lives in a folder of its own for the run.
        std::string pattern = std::filesystem::temp_directory_path().string() + "/farm_bench.XXXXXX";
        if (mkdtemp(pattern.data())) dataFolder = pattern;
        const std::string data = dataFolder + "/";
        host::DesktopHost::shared().on(host::PhoneUtility::kClass, "getExternalDataPath",
                                       "()Ljava/lang/String;",
                                       [data](const std::vector<host::Value>&) { return host::Value(data); });
        DataUtility::purgeSharedUserDefault();
        if (!server.start()) return;
        GameConfig::shared()->setIpServerAndPot("127.0.0.1", server.port());
        GameConfig::shared()->setStoreType(2);
        game = new Game();
        dataMgr = new DataMgr();
        listener = new GameClientListener();
        game->clientListener = listener;
        eng::GLView* view = eng::GLView::create();
        view->setFrameSize(960, 640);
        eng::Director::getInstance()->setGLView(view);
        ScreenUtils::share()->setupScreenScale();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game_0.plist");
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game_map.plist");
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        layerMgr = new LayerMgr();
        layerMgr->addLayers(scene);
        objectPoolMgr = new ObjectPoolMgr();
        Game::wireLowerLayers();  // as the game does at start-up
        config = new Config();
        config->readAllConfig();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
        game->world = new GameWorld();
        std::string error;
        const char* assets = std::getenv("FARM_ASSETS");
        const std::string root = assets ? assets : FARM_SOURCE_DIR "/assets";
        if (!farm.load(root + "/" + standin::FarmScenario::kDefaultFile, &error)) return;
        farm.install(server);
        preloader.setVisible(true);
        game->connectToServer();
        // The load crosses the loopback socket: frames with a pause for the reader thread.
        for (int i = 0; i < 4000 && !(game->farmLoaded && !server.requestsFor(1023).empty()); ++i) {
            eng::Director::getInstance()->step(kFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        loaded = game->farmLoaded;
    }
    ~StandinFarmSession() {
        if (game && game->world) {
            game->world->clean();
            delete game->world;
            game->world = nullptr;
        }
        delete objectPoolMgr;
        objectPoolMgr = nullptr;
        delete animationMgr;
        animationMgr = nullptr;
        delete config;
        config = nullptr;
        delete layerMgr;
        layerMgr = nullptr;
        AchivementMgr::destroyInstance();
        SingletonBase::destroyAll();
        SocketClientMgr::destroyInstance();
        server.stop();
        if (game) game->clientListener = nullptr;
        delete listener;
        delete dataMgr;
        dataMgr = nullptr;
        delete game;
        game = nullptr;
        DataUtility::purgeSharedUserDefault();
        host::DesktopHost::shared().reset();
        eng::Engine::reset();
        std::error_code ignored;
        if (!dataFolder.empty()) std::filesystem::remove_all(dataFolder, ignored);
    }
    StandinFarmSession(const StandinFarmSession&) = delete;
    StandinFarmSession& operator=(const StandinFarmSession&) = delete;

    // The game's frame update, then the engine's step, whose visit draws into the renderer.
    static void frame(eng::Renderer& renderer) {
        eng::Director* director = eng::Director::getInstance();
        game->updateTime(kFrame);
        renderer.beginFrame(director->getGLView()->getFrameSize(), director->getGLView()->getScaleX(),
                            director->getVisibleOrigin(), eng::Color4F(0, 0, 0, 1));
        director->step(kFrame);
        renderer.endFrame();
    }

    standin::GameServerStandin server;
    standin::FarmScenario farm;
    GameClientListener* listener = nullptr;
    eng::Scene* scene = nullptr;
    std::string dataFolder;
    bool loaded = false;
};

// Arg 1 draws through GL, arg 0 into the null sink.
void BM_StandinFarmFrame(benchmark::State& state) {
    StandinFarmSession session;
    if (!session.loaded) {
        state.SkipWithError("the stand-in farm did not load");
        return;
    }
    std::unique_ptr<eng::GLContext> context;
    if (state.range(0)) {
        context = eng::GLContext::create(960, 640);
        if (!context || !context->makeCurrent()) {
            state.SkipWithError("no GL context");
            return;
        }
    }
    eng::Renderer renderer(context.get());
    eng::Director::getInstance()->setRenderer(&renderer);
    // Textures, programs and the first animation frames are made on the first frames: not timed.
    for (int i = 0; i < 20; ++i) StandinFarmSession::frame(renderer);
    for (auto _ : state) StandinFarmSession::frame(renderer);
    state.counters["objects"] = static_cast<double>(game->world->getModels().size());
    state.counters["quads"] = static_cast<double>(renderer.stats().quads);
    state.counters["draw_calls"] = static_cast<double>(renderer.stats().drawCalls);
    eng::Director::getInstance()->setRenderer(nullptr);
}
BENCHMARK(BM_StandinFarmFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("gl")
    ->MinWarmUpTime(0.2)
    ->MinTime(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
