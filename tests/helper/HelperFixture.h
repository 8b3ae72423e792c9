#pragma once
// The farm world on the own farm with the game's tables and skeletons, the effects, blank pictures of
// the helpers' screens and a game socket connected to a server that records what the client sends.
// Replies are handed to a feature's listener as the dispatcher hands them over.
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "LayerMgr.h"
#include "Network/ListenerNetworkClient.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "Utility/Inventory.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "helper/HelperFrames.h"
#include "server/standin/FrameServer.h"
#include "server/standin/Wire.h"
#include "support/AskFor.h"
#include "support/GuiPacks.h"
#include "support/NetworkFixture.h"
#include "support/Replies.h"
#include "support/ServerRequests.h"
#include "world/WorldFixture.h"

namespace helpertest {

using standin::Bytes;
using standin::WireWriter;

class HelperFixture : public WorldFixture {
  protected:
    static constexpr long long kNow = 1700000000LL;

    void SetUp() override {
        WorldFixture::SetUp();
        loadTreeData();
        testsupport::addGuiPacks();
        animationMgr->loadGuiData();
        addHelperFrames();
        effMgr = new EffectMgr();
        game->currentTime = kNow;
        srand48(1);
        setLevel(12);
        dataMgr->getInventory()->setLevelSilo(1);
        dataMgr->getInventory()->setLevelWare(1);
        ASSERT_TRUE(testsupport::startAndConnect(server));
    }
    void TearDown() override {
        for (int i = 0; i < 120; ++i) {
            effMgr->updateTime(0.025f);
            step();
        }
        SocketClientMgr::destroyInstance();
        server.stop();
        world->clean();
        SingletonBase::destroyAll();
        effMgr->release();
        effMgr = nullptr;
        WorldFixture::TearDown();
    }

    // A reply as the dispatcher offers it to a listener, as the answer to a request of the game's;
    // what the listener answered.
    static bool reply(ListenerNetworkClient* listener, int command, int error, const Bytes& body = {}) {
        testsupport::expectAnswer(command);
        const std::vector<char> payload = testsupport::replyPayload(command, error, body);
        return listener->onListenerNetwork(command, payload.data(), static_cast<int>(payload.size()));
    }
    // The bodies the client sent of a command, once everything sent before has arrived.
    std::vector<Bytes> sent(int command) {
        EXPECT_TRUE(testsupport::flushRequests(server));
        return testsupport::bodiesOf(server.requestsFor(command));
    }
    // Frames of the farm: the world's objects and characters, the engine's actions.
    void frames(int n, float dt = 0.025f) {
        for (int i = 0; i < n; ++i) {
            world->updateTime(dt);
            step(dt);
        }
    }
    static void setLevel(int level) {
        dataMgr->getMyInfo()->addLevel(level - dataMgr->getMyInfo()->getLevel());
    }
    static void give(const std::string& item, int count) { dataMgr->addItemInventory(item, count, false); }
    static int stock(const std::string& item) { return dataMgr->getNumItemInventory(item); }
    static std::string text(LabelBM* label) { return label ? label->getString() : "<none>"; }

    standin::FrameServer server;
};

}  // namespace helpertest
