#pragma once
// A session against the stand-in game server: the session object, the player state, the dispatcher and
// the user-default store in a temporary folder, with the client settings pointing at the server.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "Game.h"
#include "Network/GameClientListener.h"
#include "Network/QelClient.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/GameConfig.h"
#include "host/DesktopHost.h"
#include "host/PhoneUtility.h"
#include "server/standin/GameServerStandin.h"
#include "support/FreshInstall.h"
#include "support/NetworkFixture.h"

namespace nettest {

class SessionTest : public EngineTest {
  protected:
    static std::string folder() {
        static const std::string dir = [] {
            std::string d = ::testing::TempDir() + "session_test_" + std::to_string(getpid()) + "/";
            std::string command = "mkdir -p '" + d + "'";
            EXPECT_EQ(std::system(command.c_str()), 0);
            return d;
        }();
        return dir;
    }

    void SetUp() override {
        EngineTest::SetUp();
        host::DesktopHost::shared().on(host::PhoneUtility::kClass, "getExternalDataPath",
                                       "()Ljava/lang/String;",
                                       [](const std::vector<host::Value>&) { return host::Value(folder()); });
        std::remove((folder() + "userdata").c_str());
        testsupport::forgetStoredData();
        ASSERT_TRUE(server.start());
        GameConfig::shared()->setIpServerAndPot("127.0.0.1", server.port());
        GameConfig::shared()->setStoreType(2);
        // Each test is a fresh process: a new session object, whose flags and counters start as the
        // game's first start has them.
        game = new Game();
        dataMgr = new DataMgr();
        listener = new GameClientListener();
        game->clientListener = listener;
    }

    void TearDown() override {
        SocketClientMgr::destroyInstance();
        server.stop();
        game->clientListener = nullptr;
        delete game;
        game = nullptr;
        delete listener;
        delete dataMgr;
        dataMgr = nullptr;
        DataUtility::purgeSharedUserDefault();
        std::remove((folder() + "userdata").c_str());
        host::DesktopHost::shared().reset();
        EngineTest::TearDown();
    }

    static void storeAccount(const std::string& id, const std::string& sign) {
        DataUtility* store = DataUtility::sharedUserDefault();
        store->setStringForKey("_user", id);
        store->setStringForKey("_user_sign", sign);
        store->flush();
    }

    static std::string stored(const char* key) {
        return DataUtility::sharedUserDefault()->getStringForKey(key, "-1");
    }

    // Connects and steps until the server has seen the player-information request and the device report.
    bool logIn() {
        game->connectToServer();
        return stepUntil([&] { return server.requestsFor(cmd::kDeviceInfo).size() >= 1; });
    }

    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& r : server.requests()) out.push_back(r.commandId);
        return out;
    }

    QelClient* client() { return SocketClientMgr::shared()->getQelClient(); }

    standin::GameServerStandin server;
    GameClientListener* listener = nullptr;
};

}  // namespace nettest
