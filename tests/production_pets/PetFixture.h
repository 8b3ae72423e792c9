#pragma once
// The farm world on the own farm with the game's tables and animations, a connected game socket whose
// server records what the pets and pet houses send, and helpers to place pet houses and pets and to
// run frames as the game does (the world's update, then the engine's).
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Production/Pet.h"
#include "Game/Production/PetCoop.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "server/standin/FrameServer.h"
#include "server/standin/Wire.h"
#include "support/AchievementSeed.h"
#include "world/WorldFixture.h"

class PetFixture : public WorldFixture {
  protected:
    using Point = eng::Point;
    static constexpr long long kNow = 1700000000LL;
    static constexpr const char* kHouse = "pet_house_dog";
    static constexpr const char* kPet = "pet_dog";
    static constexpr const char* kFood = "food_dog";

    void SetUp() override {
        WorldFixture::SetUp();
        loadTreeData();
        effMgr = new EffectMgr();
        AchivementMgr::destroyInstance();
        testsupport::seedAchievements();
        dataMgr->getMyInfo()->setUId(7);
        dataMgr->getMyInfo()->addLevel(20);
        game->currentTime = kNow;
        srand48(1);
        ASSERT_TRUE(server.start());
        SocketClientMgr::shared()->getQelClient()->connect("127.0.0.1", server.port());
        ASSERT_TRUE(server.waitForConnections(1));
    }
    void TearDown() override {
        // Reward flights still queued start and end, so that nothing of them is left.
        effMgr->updateTime(0);
        for (int i = 0; i < 100; ++i) step(0.05f);
        SocketClientMgr::destroyInstance();
        server.stop();
        AchivementMgr::destroyInstance();
        effMgr->release();
        effMgr = nullptr;
        WorldFixture::TearDown();
    }

    PetCoop* house(float x, float y, const char* id = kHouse) {
        return dynamic_cast<PetCoop*>(place(modelCode(ModelKind::PetHouse), id, x, y, 2, 2));
    }
    // A pet of the house, placed near it as the farm loader places one.
    Pet* pet(PetCoop* home, int autoId) {
        auto* made = dynamic_cast<Pet*>(world->createModel(ModelKind::Pet, kPet));
        if (!made) return nullptr;
        made->setAutoId(autoId);
        home->addPet(made);
        made->setPosRandAddCoop();
        return made;
    }
    // Frames of the game: the world updates its objects (the houses their pets), then the engine runs.
    void frames(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds; t += dt) {
            effMgr->updateTime(dt);
            world->updateTime(dt);
            step(dt);
        }
    }
    // Runs frames until the condition holds, for at most the given game time.
    bool runUntil(const std::function<bool()>& done, float maxSeconds = 60) {
        for (float t = 0; t < maxSeconds && !done(); t += 0.05f) frames(0.05f);
        return done();
    }
    // Everything the client sent before now, in order: a marker request goes last and is waited for.
    std::vector<standin::Request> sent(int command) {
        // Counted from what the server holds now, which a test may have cleared.
        const size_t markers = server.requestsFor(kMarker).size() + 1;
        CPacket marker(8);
        marker.setCommandId(kMarker);
        SocketClientMgr::shared()->getQelClient()->send(&marker);
        EXPECT_TRUE(server.waitForCommand(kMarker, markers));
        return server.requestsFor(command);
    }
    static standin::Bytes ints(std::initializer_list<int> values) {
        standin::WireWriter writer;
        for (int v : values) writer.i32(v);
        return writer.bytes();
    }
    static bool boneShown(Model* model, const std::string& bone) {
        qel::Bone* b = model->getAnimation() ? model->getAnimation()->getBone(bone) : nullptr;
        return b && b->isVisible();
    }
    // Seeds the random numbers so that a free action's roll (its second draw) comes out as wanted.
    static void seedForRoll(int roll, int offsetRange) {
        for (long seed = 1;; ++seed) {
            srand48(seed);
            lrand48();
            if (lrand48() % 30 == roll && offsetRange > 0) {
                srand48(seed);
                return;
            }
        }
    }
    // Scrolls the map so that the object is in the middle of the screen: animations run only on screen.
    void lookAt(Model* model) {
        world->getMapLayer()->setPosition(Point(480, 320) - model->getPosition());
        step();
    }
    int tileWidth() const { return static_cast<int>(world->getMapLayer()->getTileSize().width); }

    // A command the client never sends by itself (50, the keep-alive, may go out at any frame).
    static constexpr int kMarker = 30001;
    standin::FrameServer server;
};
