#pragma once
// The farm world with the shipped tables, the animation manager, the effects, the order screens and the
// miss-item, confirm and disconnect dialogs, a fresh order manager, and the game client connected to a
// frame server that records every request and pushes the replies a test writes.
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Hud/GUIConfirm.h"
#include "Game/Hud/GUIDisconnect.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Orders/Car.h"
#include "Game/Orders/GUINpcOrder.h"
#include "Game/Orders/GUIOrderTable.h"
#include "Game/Orders/HumanOrderNPC.h"
#include "Game/Orders/ItemOderTable.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/OrderSlot.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Network/GameClientListener.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CommandId.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "gui/GuiTestSupport.h"
#include "server/standin/FrameServer.h"
#include "server/standin/Wire.h"
#include "support/AchievementSeed.h"
#include "support/GuiPacks.h"
#include "support/NetworkFixture.h"
#include "support/Replies.h"
#include "support/ServerRequests.h"
#include "world/WorldFixture.h"

namespace ordertest {

using standin::Bytes;
using standin::WireWriter;

constexpr long long kNow = 1700000000LL;

class OrderTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadTables();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
        effMgr = new EffectMgr();
        testsupport::addGuiPacks();
        guitest::addFrame("bg/bg_order.png", 900, 600);
        guitest::addFrame("guiOrderTable/noteOrder.png", 120, 140);
        guiMgr->infoItemMiss = screen<GUIInfoItemMiss>(3);
        guiMgr->confirm = screen<GUIConfirm>(3);
        guiMgr->disconnect = screen<GUIDisconnect>(3);
        guiMgr->orderTable = screen<GUIOrderTable>(2);
        guiMgr->npcOrder = screen<GUINpcOrder>(2);
        npcOrderMgr = new NpcOrderMgr();
        ASSERT_TRUE(testsupport::startAndConnect(server));
        game->currentTime = kNow;
        setLevel(10);
        testsupport::seedAchievements();
    }
    void TearDown() override {
        SocketClientMgr::destroyInstance();
        server.stop();
        AchivementMgr::destroyInstance();
        // Reward flights free themselves when they land.
        frames(120);
        world->clean();
        delete npcOrderMgr;
        npcOrderMgr = nullptr;
        drop(guiMgr->infoItemMiss);
        drop(guiMgr->confirm);
        drop(guiMgr->disconnect);
        drop(guiMgr->orderTable);
        drop(guiMgr->npcOrder);
        effMgr->release();
        effMgr = nullptr;
        WorldFixture::TearDown();
    }

    template <class Screen>
    static Screen* screen(int layer) {
        auto* s = new Screen();
        s->initWithParent(layer, true);
        return s;
    }

    template <class Screen>
    static void drop(Screen*& s) {
        delete s;
        s = nullptr;
    }

    static void setLevel(int level) {
        UserInfo* me = dataMgr->getMyInfo();
        me->addLevel(level - me->getLevel());
    }
    static void give(const std::string& item, int count) { dataMgr->addItemInventory(item, count, false); }
    static int stock(const std::string& item) { return dataMgr->getNumItemInventory(item); }

    // Frames of the world and the effects; the game clock stays where the test puts it.
    void frames(int n = 1, float dt = 0.025f) {
        for (int i = 0; i < n; ++i) {
            if (effMgr) effMgr->updateTime(dt);
            world->updateTime(dt);
            if (guiMgr->orderTable) guiMgr->orderTable->updateTime(dt);
            step(dt);
        }
    }
    // Game-clock seconds, ticked as the session ticks them.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            ++game->currentTime;
            npcOrderMgr->updateTime();
        }
    }

    // The bodies the server received for a command, waiting for `count` of them.
    std::vector<Bytes> sent(int command, size_t count = 1) {
        return testsupport::sent(server, command, count);
    }
    // No request of that command has arrived after the client has flushed what it sent.
    size_t countSent(int command) {
        testsupport::flushRequests(server, 50, true);  // a keep-alive marks the end
        return server.requestsFor(command).size();
    }
    // Hands a reply to the dispatcher as the socket client does: controller id, command id, error byte,
    // then the body.
    static void reply(int command, int error, const Bytes& body) {
        GameClientListener dispatcher;
        testsupport::deliverReply(dispatcher, command, error, body);
    }

    // An order list: slot numbers to order objects, as JSON text.
    static Bytes listReply(const std::string& json, int kind) {
        return WireWriter().text(json).u8(kind).bytes();
    }
    // Hands a reply on without asking first: the answer to a request the game itself has in flight, as
    // a retry the game sent of its own.
    static void answer(int command, int error, const Bytes& body) {
        GameClientListener dispatcher;
        dispatcher.onReceived(testsupport::replyPacket(command, error, body).get());
    }
    void loadList(const std::string& json, int kind) { reply(cmd::kGetOrderNpc, 0, listReply(json, kind)); }

    Car* truck() { return dynamic_cast<Car*>(world->getNpcById(6)); }
    HumanOrderNPC* visitor(int id) { return dynamic_cast<HumanOrderNPC*>(world->getNpcById(id)); }

    standin::FrameServer server;
};

}  // namespace ordertest
