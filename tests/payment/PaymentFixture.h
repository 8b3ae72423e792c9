#pragma once
// The payment hub with every screen of the screen manager, the session's clock and dispatcher, a
// fresh user-default store and the English market (or the suite's own); replies are handed to the
// dispatcher as the network would. PaymentServerTest also connects to the stand-in game server with the
// payment scenario and puts the host's store stand-in in place.
#include <cstdio>
#include <string>
#include <vector>

#include "Game.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Gui/CToast.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataUtility.h"
#include "Utility/Utility.h"
#include "host/DesktopHost.h"
#include "hud/HudFixture.h"
#include "server/standin/PaymentScenario.h"
#include "server/standin/Wire.h"
#include "support/NetworkFixture.h"
#include "support/Replies.h"
#include "support/ServerRequests.h"

class PaymentTest : public HudTest {
  protected:
    // A present-day game clock.
    static constexpr long long kNow = 1800000000;

    void SetUp() override {
        // The session object lives for the process, as in the game (made first: it resets the
        // layer manager the engine fixture builds, and makes the shared helpers).
        static Game* session = new Game();
        game = session;
        HudTest::SetUp();
        std::remove("userdata");
        DataUtility::purgeSharedUserDefault();
        ConfigBuild::setLanguageVersion(market());
        pictures();
        game->currentTime = kNow;
        guitest::addFrame("payment_gem/bg_exchange_rubi.png", 800, 560);
        guitest::addFrame("payment_gem/slot_bag_money.png", 200, 100);
        guitest::addFrame("guiInventory/btnCloseInventory.png", 60, 60);
        dispatcher = new GameClientListener();
        game->clientListener = dispatcher;
        guiMgr = new GUIMgr();
        guiMgr->initGUI();
        hub = ExchangePaymentObject::share();
    }
    void TearDown() override {
        SocketClientMgr::destroyInstance();  // requests sent without a server stay with their client
        delete guiMgr;
        guiMgr = nullptr;
        SingletonBase::destroyAll();
        game->clientListener = nullptr;
        game = nullptr;
        delete dispatcher;
        dispatcher = nullptr;
        DataUtility::purgeSharedUserDefault();
        std::remove("userdata");
        host::DesktopHost::shared().reset();
        ConfigBuild::setLanguageVersion(1);
        HudTest::TearDown();
    }

    // Hands a server message to the dispatcher: controller id, command id, error byte, body.
    void deliver(int command, const standin::Bytes& body, int error = 0) {
        testsupport::deliverReply(*dispatcher, command, error, body);
    }

    // The market the screens are built for; the English one unless a suite says otherwise.
    virtual int market() const { return 1; }
    // Frames a suite needs before the screens are made.
    virtual void pictures() {}

    void setLevel(int level) { me()->addLevel(level - me()->getLevel()); }

    std::string toastText() {
        CToast* toast = guiMgr->toast;
        return toast && toast->isVisible() && toast->getLabel() ? toast->getLabel()->getString() : "";
    }

    GameClientListener* dispatcher = nullptr;
    ExchangePaymentObject* hub = nullptr;
};

class PaymentServerTest : public PaymentTest {
  protected:
    void SetUp() override {
        PaymentTest::SetUp();
        // The handshake stays unanswered: no login and farm load run beside the payment traffic.
        server.off(cmd::kHandshake);
        scenario.install(server);
        ASSERT_TRUE(server.start());
        QelClient* client = SocketClientMgr::shared()->getQelClient();
        client->setListener(dispatcher);
        client->connect("127.0.0.1", server.port());
        ASSERT_TRUE(server.waitForConnections(1));
    }
    void TearDown() override {
        SocketClientMgr::destroyInstance();
        server.stop();
        PaymentTest::TearDown();
    }

    // The bodies the server received for a command, stepping the game until `count` came.
    std::vector<standin::Bytes> sent(int command, size_t count = 1) {
        return testsupport::sent(server, command, count);
    }
    // Steps the game a second, for what may (or must not) still be sent or answered; then every reply
    // the server sent so far has been handled.
    void settle(int frames = 40) {
        nettest::stepFrames(frames);
        EXPECT_TRUE(testsupport::settleReplies(server, *dispatcher));
    }

    standin::GameServerStandin server;
    standin::PaymentScenario scenario;
};
