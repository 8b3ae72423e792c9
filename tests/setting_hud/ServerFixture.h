#pragma once
// The HUD fixture with the game client connected to a frame server that records every request.
#include <string>
#include <vector>

#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "hud/HudFixture.h"
#include "server/standin/FrameServer.h"
#include "support/NetworkFixture.h"
#include "support/ServerRequests.h"

class ServerHudTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(testsupport::startAndConnect(server));
    }
    void TearDown() override {
        SocketClientMgr::destroyInstance();
        server.stop();
        HudTest::TearDown();
    }
    // The bodies the server received for a command, waiting for `count` of them.
    std::vector<standin::Bytes> sent(int command, size_t count = 1) {
        return testsupport::sent(server, command, count);
    }

    standin::FrameServer server;
};
