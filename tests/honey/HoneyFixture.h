#pragma once
// The farm world on the own farm with the game's tables (and so the honey settings), a connected game
// socket whose server records what the honey feature sends, and helpers that hand the controller the
// server's replies as the dispatcher does.
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "server/standin/FrameServer.h"
#include "server/standin/Wire.h"
#include "support/Replies.h"
#include "support/ServerRequests.h"
#include "world/WorldFixture.h"

class HoneyFixture : public WorldFixture {
  protected:
    static constexpr long long kNow = 1700000000LL;

    void SetUp() override {
        WorldFixture::SetUp();
        loadTables();
        effMgr = new EffectMgr();
        game->currentTime = kNow;
        srand48(1);
        honey = HoneyObjectMgr::shared();
        hive = HoneyConfig::shared()->getBeehiveConfig();
        tree = HoneyConfig::shared()->getBeehiveTreeConfig();
        ASSERT_NE(hive, nullptr);
        ASSERT_NE(tree, nullptr);
        ASSERT_TRUE(testsupport::startAndConnect(server));
    }
    void TearDown() override {
        SocketClientMgr::destroyInstance();
        server.stop();
        HoneyObjectMgr::shared()->destroy();
        effMgr->release();
        effMgr = nullptr;
        WorldFixture::TearDown();
    }

    // A reply of the server as the dispatcher offers it to the controller; what the controller returned.
    bool reply(int command, const standin::Bytes& body) {
        // The data replies answer the game's request for them; one the case did not send is taken as sent.
        if ((command == cmd::kBeehiveTreeData || command == cmd::kBushFlowerData) &&
            !honey->awaitsData(command))
            honey->noteDataAsked();
        const std::vector<char> payload = testsupport::replyPayload(command, 0, body);
        return honey->onListenerNetwork(command, payload.data(), static_cast<int>(payload.size()));
    }
    struct Bee {
        int state;
        int flower;
        long long busyUntil;
    };
    struct Hive {
        int nectar;
        std::vector<Bee> bees;
    };
    // The tree reply: a tree at the tile with its beehives.
    static standin::Bytes treeReply(int autoId, int level, int nectarTotal, const std::vector<Hive>& hives,
                                    int x = 10, int y = 10) {
        standin::WireWriter w;
        w.i16(level).i32(nectarTotal).i32(x).i32(y).i32(autoId).i32(static_cast<int>(hives.size()));
        for (const Hive& h : hives) {
            w.i32(h.nectar).i32(static_cast<int>(h.bees.size()));
            for (const Bee& b : h.bees) w.u8(b.state).i32(b.flower).i64(b.busyUntil);
        }
        return w.bytes();
    }
    struct Flower {
        int autoId;
        int nectar;
        int x;
        int y;
    };
    static standin::Bytes flowerReply(const std::vector<Flower>& flowers) {
        standin::WireWriter w;
        w.i32(static_cast<int>(flowers.size()));
        for (const Flower& f : flowers) w.i16(f.nectar).i32(0).i32(f.x).i32(f.y).i32(f.autoId);
        return w.bytes();
    }
    static standin::Bytes ints(std::initializer_list<int> values) {
        standin::WireWriter w;
        for (int v : values) w.i32(v);
        return w.bytes();
    }
    // Game seconds, each in frames: the clock moves, the world ticks the trees (and they their bees).
    void seconds(int n) {
        for (int s = 0; s < n; ++s) {
            ++game->currentTime;
            for (int f = 0; f < 10; ++f) {
                world->updateTime(0.1f);
                step(0.1f);
            }
        }
    }
    // Idle bees in a beehive.
    static std::vector<Bee> idleBees(int n) { return std::vector<Bee>(n, Bee{0, -1, 0}); }

    // Everything the client sent before now, in order: a marker request goes last and is waited for.
    std::vector<standin::Request> sent(int command) {
        EXPECT_TRUE(testsupport::flushRequests(server));
        return server.requestsFor(command);
    }

    standin::FrameServer server;
    HoneyObjectMgr* honey = nullptr;
    const Beehive_Config* hive = nullptr;
    const BeehiveTree_Config* tree = nullptr;
};
