#pragma once
// The game logged in to the stand-in server and its farm loaded, on a 960 x 640 view: the session
// object, the player state, the dispatcher, the layers, the tables and the skeletons; with `screens`
// also every screen of the game, the effects and the map's touch input, as the game has them once its
// objects are made. Torn down when it goes out of scope.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/GameWorld.h"
#include "Game/InputHandler.h"
#include "Game/ObjectPoolMgr.h"
#include "Gui/GUIMgr.h"
#include "Gui/MoveGUI.h"
#include "LayerMgr.h"
#include "Network/GameClientListener.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "Preloader.h"
#include "SingletonBase.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/GameConfig.h"
#include "Utility/ScreenUtils.h"
#include "engine/eng.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "host/DesktopHost.h"
#include "host/PhoneUtility.h"
#include "server/standin/FarmScenario.h"
#include "server/standin/GameServerStandin.h"
#include "server/standin/Wire.h"

namespace bench {

constexpr float kFrame = 0.025f;

class StandinSession {
  public:
    explicit StandinSession(bool screens = false) {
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
        root = assets ? assets : FARM_SOURCE_DIR "/assets";
        if (!farm.load(root + "/" + standin::FarmScenario::kDefaultFile, &error)) return;
        farm.install(server);
        if (screens) addScreens();
        preloader.setVisible(true);
        game->connectToServer();
        // The load crosses the loopback socket: frames with a pause for the reader thread.
        loaded = waitFor([this] { return game->farmLoaded && !server.requestsFor(1023).empty(); });
    }
    ~StandinSession() {
        if (input) {
            input->removeFromParent();
            inputHandler = nullptr;
        }
        if (effMgr) {
            for (int i = 0; i < 120; ++i) frame();  // reward flights free themselves when they land
            effMgr->release();
            effMgr = nullptr;
        }
        delete guiMgr;
        guiMgr = nullptr;
        if (game && game->world) {
            game->world->clean();
            game->coopById.clear();
            game->petCoopById.clear();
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
    StandinSession(const StandinSession&) = delete;
    StandinSession& operator=(const StandinSession&) = delete;

    // The game's frame update, then the engine's step, whose visit draws into the renderer.
    static void frame(eng::Renderer& renderer) {
        eng::Director* director = eng::Director::getInstance();
        game->updateTime(kFrame);
        renderer.beginFrame(director->getGLView()->getFrameSize(), director->getGLView()->getScaleX(),
                            director->getVisibleOrigin(), eng::Color4F(0, 0, 0, 1));
        director->step(kFrame);
        renderer.endFrame();
    }
    // A frame without a renderer of its own (the director's, or none).
    static void frame() {
        game->updateTime(kFrame);
        eng::Director::getInstance()->step(kFrame);
    }
    // Frames, with a pause for the socket threads, until the condition holds (at most 4,000).
    template <class Condition>
    static bool waitFor(Condition done) {
        for (int i = 0; i < 4000; ++i) {
            if (done()) return true;
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }

    // A reply handed to the dispatcher as the socket client hands it a frame.
    void deliver(int command, const standin::Bytes& body, int error = 0) const {
        std::vector<char> payload(4 + body.size());
        payload[0] = 1;
        payload[1] = static_cast<char>(command >> 8);
        payload[2] = static_cast<char>(command & 0xff);
        payload[3] = static_cast<char>(error);
        std::copy(body.begin(), body.end(), payload.begin() + 4);
        CPacket packet(payload.data(), static_cast<int>(payload.size()));
        packet.setControllerId(packet.getByte());
        packet.setCommandId(packet.getShort());
        listener->onReceived(&packet);
    }

    standin::GameServerStandin server;
    standin::FarmScenario farm;
    GameClientListener* listener = nullptr;
    InputHandler* input = nullptr;
    eng::Scene* scene = nullptr;
    std::string dataFolder;
    std::string root;
    bool loaded = false;

  private:
    // The screens as the game builds them once its assets are in.
    void addScreens() {
        game->editMap.start();
        for (int i = 0; std::filesystem::exists(root + "/960_640/gui_" + std::to_string(i) + ".plist"); ++i)
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gui_" + std::to_string(i) +
                                                                          ".plist");
        animationMgr->loadGuiData();
        guiMgr = new GUIMgr();
        guiMgr->initGUI();
        guiMgr->moveGui->setVisible(false);  // shown by a hold only
        effMgr = new EffectMgr();
        input = InputHandler::create();
        layerMgr->getLayerByIndex(2)->addChild(input);
        inputHandler = input;
    }
};

}  // namespace bench
