#pragma once
// The farm world with the data tables, the skeleton animations, the miss-item and storage-full
// screens and a running game clock: the ground fields and forest items grow and are cleared on.
#include <string>
#include <vector>

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Game/Hud/GUIFullInventory.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Production/Contract.h"
#include "Game/Production/Farm.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Utility/Config.h"
#include "engine/audio/AudioEngine.h"
#include "server/standin/FrameServer.h"
#include "world/WorldFixture.h"

class FieldsFixture : public WorldFixture {
  protected:
    static constexpr long long kNow = 1700000000LL;

    void SetUp() override {
        WorldFixture::SetUp();
        loadTreeData();  // the tables and the skeletons
        guiMgr->infoItemMiss = screen<GUIInfoItemMiss>();
        guiMgr->fullInventory = screen<GUIFullInventory>();
        game->currentTime = kNow;
        centreTheView();
        Farm::discountTimeConst = 0;
        CSound::shared()->loadListEffect();
        eng::AudioEngine::getInstance()->clearCalls();
    }
    void TearDown() override {
        SocketClientMgr::destroyInstance();
        server.stop();
        game->discardPendingActions();
        Farm::discountTimeConst = 0;
        delete guiMgr->infoItemMiss;
        guiMgr->infoItemMiss = nullptr;
        delete guiMgr->fullInventory;
        guiMgr->fullInventory = nullptr;
        WorldFixture::TearDown();
    }

    // Connects the game socket to a stand-in server that records what it receives.
    void connectToServer() {
        ASSERT_TRUE(server.start());
        SocketClientMgr::shared()->getQelClient()->connect("127.0.0.1", server.port());
    }
    // The bodies of the requests of a command the server has received, once it has `expected` of them.
    std::vector<std::vector<unsigned char>> bodies(int command, size_t expected) {
        server.waitForCommand(command, expected);
        std::vector<std::vector<unsigned char>> out;
        for (const auto& r : server.requestsFor(command)) out.emplace_back(r.body.begin(), r.body.end());
        return out;
    }

    template <class Screen>
    static Screen* screen() {
        auto* s = new Screen();
        s->initWithParent(3, true);
        s->initGUI();
        return s;
    }

    // The tile shown at the middle of the screen: objects placed around it are drawn, and so animated.
    static eng::Point centreTile() { return eng::Point(6, 6); }
    void centreTheView() {
        MapLayer* map = world->getMapLayer();
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        const eng::Point location = map->logicToLocation(centreTile());
        map->setPosition(eng::Point(visible.width / 2 - location.x * map->getScale(),
                                    visible.height / 2 - location.y * map->getScale()));
    }
    // A field placed on the map (x, y tiles from the middle of the screen) with a server id, as the
    // farm load leaves it.
    Farm* field(const std::string& crop, float x, float y, int autoId = 100) {
        const eng::Point at = centreTile();
        auto* f = dynamic_cast<Farm*>(place(2, crop, at.x + x, at.y + y));
        if (f) f->setAutoId(autoId);
        return f;
    }
    // A contract of that length that began `ago` seconds before now.
    static std::unique_ptr<Contract> contract(int seconds, long long ago) {
        auto c = std::make_unique<Contract>();
        c->setDuration(seconds);
        c->setStartTime(game->currentTime - ago);
        return c;
    }
    // One frame as the game runs it: the world's update, then the engine's.
    void frame(float dt = 0.025f) {
        world->updateTime(dt);
        step(dt);
    }
    // Frames until the condition holds, at most ten seconds of them.
    template <class Condition>
    bool framesUntil(Condition done) {
        for (int i = 0; i < 400 && !done(); ++i) frame();
        return done();
    }
    static std::string movementOf(const Model* model) {
        return model->getAnimation() ? model->getAnimation()->getCurrentAnimationId() : std::string();
    }
    // How many sound files whose path begins with `stem` were started since the fixture began (a sound
    // id may list several files and plays one of them).
    static int played(const std::string& stem) {
        int n = 0;
        for (const auto& call : eng::AudioEngine::getInstance()->calls())
            if (call.operation == "playEffect" && call.path.rfind(stem, 0) == 0) ++n;
        return n;
    }

    standin::FrameServer server;
};
