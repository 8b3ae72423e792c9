#pragma once
// The HUD fixture with the game client connected to a frame server that records every request.
#include <string>
#include <vector>

#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "hud/HudFixture.h"
#include "network/NetworkFixture.h"
#include "server/standin/FrameServer.h"

class ServerHudTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(server.start());
        SocketClientMgr::shared()->getQelClient()->connect("127.0.0.1", server.port());
        ASSERT_TRUE(server.waitForConnections(1));
    }
    void TearDown() override {
        SocketClientMgr::destroyInstance();
        server.stop();
        HudTest::TearDown();
    }
    // The bodies the server received for a command, waiting for `count` of them.
    std::vector<standin::Bytes> sent(int command, size_t count = 1) {
        nettest::stepUntil([&] { return server.requestsFor(command).size() >= count; });
        std::vector<standin::Bytes> bodies;
        for (const auto& r : server.requestsFor(command)) bodies.push_back(r.body);
        return bodies;
    }

    standin::FrameServer server;
};
