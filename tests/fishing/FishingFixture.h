#pragma once
// The farm world with the shipped tables, the effects and the miss-item dialog, a fresh fishing
// controller, and the game client connected to a frame server that records every request.
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Fishing/BoatFishing.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Utility/RefundBook.h"
#include "Utility/UserInfo.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "farmload/FarmBytes.h"
#include "server/standin/FrameServer.h"
#include "server/standin/Wire.h"
#include "support/GuiPacks.h"
#include "support/NetworkFixture.h"
#include "support/ServerRequests.h"
#include "world/WorldFixture.h"

namespace fishingtest {

using standin::Bytes;

class FishingTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadTables();
        effMgr = new EffectMgr();
        testsupport::addGuiPacks();
        guiMgr->infoItemMiss = new GUIInfoItemMiss();
        guiMgr->infoItemMiss->initWithParent(3, true);
        ASSERT_TRUE(testsupport::startAndConnect(server));
        game->currentTime = 100000;
        fishing = FishingObject::share();
    }
    void TearDown() override {
        FishingObject::share()->destroy();
        SocketClientMgr::destroyInstance();
        server.stop();
        delete guiMgr->infoItemMiss;
        guiMgr->infoItemMiss = nullptr;
        // A reward flight frees itself when it lands.
        for (int i = 0; effMgr && i < 120; ++i) {
            effMgr->updateTime(0.025f);
            step(0.025f);
        }
        if (effMgr) effMgr->release();
        effMgr = nullptr;
        WorldFixture::TearDown();
    }

    // Offers a reply to the controller, which never consumes it. A reply answers a request of the
    // game's: one the case did not send is taken as sent, having taken nothing.
    void offer(int command, const Bytes& payload) {
        if (!fishing->getRefunds().isHolding(command))
            fishing->getRefunds().hold(command, RefundBook::Items{});
        EXPECT_FALSE(fishing->onListenerNetwork(command, reinterpret_cast<const char*>(payload.data()),
                                                static_cast<int>(payload.size())));
    }
    static Bytes header(int command) { return farmtest::ReplyBuilder(command, 0).bytes(); }
    static Bytes with(Bytes head, const Bytes& body) {
        head.insert(head.end(), body.begin(), body.end());
        return head;
    }
    void reply(int command, const standin::WireWriter& body) {
        offer(command, with(header(command), body.bytes()));
    }

    // Bodies of the requests the server received for a command, waiting for `count` of them.
    std::vector<Bytes> sent(int command, size_t count = 1) {
        return testsupport::sent(server, command, count);
    }
    // Requests of a command after letting the client flush what it holds.
    size_t countSent(int command) {
        for (int i = 0; i < 40; ++i) step(0.025f);
        nettest::stepUntil([] { return SocketClientMgr::shared()->getQelClient()->outboundSize() == 0; });
        for (int i = 0; i < 40; ++i) step(0.025f);
        return server.requestsFor(command).size();
    }

    // A data reply: dock build time, boats (tool, start, index), the pool's slots and state.
    static standin::WireWriter data(long long dock,
                                    const std::vector<std::tuple<std::string, long long, int>>& boats,
                                    const std::vector<int>& slots = {}, long long poolBuilt = -1,
                                    int level = 1) {
        standin::WireWriter w;
        w.i64(dock).i16(static_cast<int>(boats.size()));
        for (const auto& [tool, start, index] : boats) w.text(tool).i64(start).u8(index);
        w.i16(static_cast<int>(slots.size()));
        for (int s : slots) w.i32(s);
        w.i64(poolBuilt).u8(level).i32(20).i32(30).u8(0);
        return w;
    }
    static standin::WireWriter catchOf(const std::vector<std::pair<std::string, int>>& items, int index) {
        standin::WireWriter w;
        w.i16(static_cast<int>(items.size()));
        for (const auto& [item, count] : items) w.text(item).i32(count);
        w.u8(index);
        return w;
    }
    static void give(const std::string& item, int count) { dataMgr->addItemInventory(item, count, false); }
    static void setLevel(int level) {
        dataMgr->getMyInfo()->addLevel(level - dataMgr->getMyInfo()->getLevel());
    }
    static int stock(const std::string& item) { return dataMgr->getNumItemInventory(item); }
    void tick(long long seconds = 1) {
        game->currentTime += seconds;
        fishing->updateTime(0.025f);
    }

    standin::FrameServer server;
    FishingObject* fishing = nullptr;
};

}  // namespace fishingtest
