/*
 * Runs the game and chat clients handed out by SocketClientMgr against local test servers.
 * Received frames wait in a client's inbound queue until the director steps, and only then reach
 * its listener. The tests use that gap: waitUntil leaves a frame queued, while stepUntil drives
 * dispatch until a condition holds. Game clients come in generations that stay listed after
 * retirement; the chat client has its own socket and listener.
 */
#include <gtest/gtest.h>

#include "Network/ChatClient.h"
#include "Network/QelClient.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CmdSendHandshake.h"
#include "Network/packet/CmdSendLogin.h"
#include "Network/packet/CommandId.h"
#include "server/standin/ChatServerStandin.h"
#include "server/standin/GameServerStandin.h"
#include "support/NetworkFixture.h"

namespace {

using namespace nettest;

// A chat request whose body is just the text as a counted string.
class ChatMessage : public CPacket {
  public:
    explicit ChatMessage(const std::string& text) : CPacket(1000) {
        setCommandId(cmd::chat::kMsgChat);
        putString(text);
    }
};

using SocketClientMgrTest = EngineTest;

TEST_F(SocketClientMgrTest, GenerationsOfGameClients) {
    SocketClientMgr* mgr = SocketClientMgr::shared();
    QelClient* first = mgr->getQelClient();
    EXPECT_EQ(mgr->getQelClient(), first);
    for (int i = 0; i < 3; ++i) {
        mgr->destroyQelClient();
        QelClient* next = mgr->getQelClient();
        EXPECT_NE(next, first);
        EXPECT_EQ(mgr->getQelClient(), next);
    }
    // The first client plus one for each of the three rounds: retired clients stay in the list,
    // marked destroyed, and the live one is last.
    ASSERT_EQ(mgr->getQelClients().size(), 4u);
    int retired = 0;
    for (QelClient* c : mgr->getQelClients()) retired += c->isDestroyed();
    EXPECT_EQ(retired, 3);
    EXPECT_FALSE(mgr->getQelClients().back()->isDestroyed());
    ChatClient* chat = mgr->getChatClient();
    EXPECT_EQ(mgr->getChatClient(), chat);
}

TEST_F(SocketClientMgrTest, ARetiredClientNoLongerDispatches) {
    standin::GameServerStandin server;
    ASSERT_TRUE(server.start());
    RecordingListener oldListener, newListener;
    QelClient* old = SocketClientMgr::shared()->getQelClient();
    old->setListener(&oldListener);
    old->connect("127.0.0.1", server.port());
    ASSERT_TRUE(server.waitForConnections(1));
    server.push({cmd::kGetPlayerInfo, 0, {}});
    // The frame must be queued but not dispatched when the client is retired; otherwise the old
    // listener would already have it and the test would show nothing.
    ASSERT_TRUE(waitUntil([&] { return old->inboundSize() == 1; }));
    SocketClientMgr::shared()->destroyQelClient();
    QelClient* fresh = SocketClientMgr::shared()->getQelClient();
    fresh->setListener(&newListener);
    fresh->connect("127.0.0.1", server.port());
    // The push has to wait for the second connection, since its frame is meant for the new client.
    ASSERT_TRUE(server.waitForConnections(2));
    server.push({cmd::kGetFarmData, 0, {}});
    ASSERT_TRUE(stepUntil([&] { return newListener.received.size() == 1; }));
    // Extra steps give the retired client's queued frame further chances to be delivered, so the
    // empty listener means more than that it was checked early.
    for (int i = 0; i < 5; ++i) director()->step(0.025f);
    EXPECT_TRUE(oldListener.received.empty());
    EXPECT_EQ(newListener.received[0].command, cmd::kGetFarmData);
    server.stop();
}

TEST_F(SocketClientMgrTest, ChatClientTalksOnItsOwnSocket) {
    testsupport::LogCapture log;
    standin::ChatServerStandin chat;
    chat.setGuildDirectory([](int) { return 1; });  // everybody in one guild: the message is relayed
    standin::GameServerStandin game;
    ASSERT_TRUE(chat.start());
    ASSERT_TRUE(game.start());
    RecordingListener gameListener, chatListener;
    QelClient* gameClient = SocketClientMgr::shared()->getQelClient();
    gameClient->setListener(&gameListener);
    gameClient->connect("127.0.0.1", game.port());
    ChatClient* client = SocketClientMgr::shared()->getChatClient();
    client->setListener(&chatListener);
    client->connect("127.0.0.1", chat.port());
    // No step comes before this check, so connect tells the listener its result directly and not
    // through the frame queue.
    EXPECT_EQ(chatListener.connects, std::vector<bool>{true});
    EXPECT_TRUE(log.has("************************* SERVER IP: 127.0.0.1 " + std::to_string(chat.port())));

    CmdSendHandshake handshake;
    handshake.putData();
    client->send(&handshake);
    CmdSendLogin login;
    login.putData(100001, "sign100001", 2, 150, 0, "");
    client->send(&login);
    ChatMessage hello("hello guild");
    client->send(&hello);
    // One reply each to the handshake and the login, then the message itself, relayed back to its
    // sender.
    ASSERT_TRUE(stepUntil([&] { return chatListener.received.size() == 3; }));
    EXPECT_EQ(chatListener.received[0].command, 0);
    EXPECT_EQ(chatListener.received[1].command, 1);
    EXPECT_EQ(chatListener.received[2].command, cmd::chat::kNotifyChatGuild);
    EXPECT_TRUE(log.has("OUT: 23022"));
    // The handshake frame: 3 bytes of head and 9 of payload.
    EXPECT_TRUE(log.has("<< SENT: 12"));
    EXPECT_TRUE(game.requests().empty());  // nothing went to the game server
    EXPECT_TRUE(gameListener.received.empty());
    ASSERT_EQ(chat.requests().size(), 3u);
    EXPECT_EQ(chat.requests()[0].controllerId, 0);

    // Frames already received survive a chat disconnect and are still dispatched.
    chat.push({cmd::chat::kNotifyChatGuild, 0, {}});
    ASSERT_TRUE(waitUntil([&] { return client->inboundSize() == 1; }));
    client->disconnect();
    director()->step(0.025f);
    EXPECT_EQ(chatListener.received.size(), 4u);

    // reconnect takes no address: the client goes back to the server it was last given, which sees
    // a second connection.
    ASSERT_TRUE(client->reconnect());
    ASSERT_TRUE(chat.waitForConnections(2));
    chat.closeConnection();
    ASSERT_TRUE(stepUntil([&] { return chatListener.disconnects == 1; }));
    for (int i = 0; i < 5; ++i) director()->step(0.025f);
    // The count is still 1 after the client's own disconnect() earlier and the server's close now,
    // so only the server's close is reported, and further steps do not repeat it.
    EXPECT_EQ(chatListener.disconnects, 1);
    chat.stop();
    game.stop();
}

}  // namespace
