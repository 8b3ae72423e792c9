#pragma once
// The social logins' tests: a friend manager, the HTTP client answering from a script, and the game
// socket's outbound queue to count what is sent.
#include <memory>

#include "Game/Friend/FriendMgr.h"
#include "HudFixture.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Utility/DataMgr.h"
#include "Utility/UserInfo.h"
#include "engine/http/HttpClient.h"
#include "engine/http/ScriptedTransport.h"

class SocialHttpTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        dataMgr->getMyInfo()->setUId(100);
        friendMgr = new FriendMgr();
        transport = std::make_shared<eng::ScriptedTransport>();
        eng::HttpClient::getInstance()->setTransport(transport);
    }
    void TearDown() override {
        eng::HttpClient::destroyInstance();
        SocketClientMgr::destroyInstance();
        delete friendMgr;
        friendMgr = nullptr;
        HudTest::TearDown();
    }
    // Lets the HTTP worker finish and each answer (and the requests it starts) reach the main thread.
    void settle(int rounds = 4) {
        for (int i = 0; i < rounds; ++i) {
            ASSERT_TRUE(eng::HttpClient::getInstance()->waitUntilIdle(20));
            step(0.05f);
        }
    }
    size_t sent() { return SocketClientMgr::shared()->getQelClient()->outboundSize(); }

    std::shared_ptr<eng::ScriptedTransport> transport;
};
