// The chat client's lines and replies, handed to it as the chat socket would, with the chat panel and
// the HUD badge of the screen manager.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Guild/CellItemChat.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/GuildNames.h"
#include "Game/Guild/ItemMemberGuild.h"
#include "Game/Guild/ObjectItemChat.h"
#include "Game/Guild/TableViewChatGuild.h"
#include "Game/Hud/GUIMain.h"
#include "Gui/Image.h"
#include "Network/ChatClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "engine/label/LabelTTF.h"
#include "guild/GuildFixture.h"
#include "support/LogCapture.h"
#include "support/Replies.h"

namespace {

using namespace guildtest;
using standin::Bytes;
using standin::WireWriter;

class ChatMgrTest : public GuildSession {
  protected:
    void SetUp() override {
        GuildSession::SetUp();
        ASSERT_TRUE(playAs(kLeader));
        guiMgr->hideAll();
        chatMgr()->clearChatMsg();
    }
    ChatMgr* chatMgr() { return ChatMgr::share(); }
    void receive(int command, const Bytes& body, int error = 0) {
        testsupport::deliverReply(*chatMgr(), command, error, body);
    }
    static Bytes record(int sender, int type, const std::string& message, int time = 1700000000) {
        return WireWriter().i32(sender).u8(type).text("").text(message).i32(time).bytes();
    }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (const ObjectItemChat* line : chatMgr()->getMsgChatList()) out.push_back(line->getMessageChat());
        return out;
    }
    bool badge() { return guiMgr->mainHud->getChatBadge()->isVisible(); }
    // The player is a member of guild 7001, as its data and member list say.
    void joinGuild() {
        for (int command : {cmd::kGetAllGuild, cmd::kGetGuild, cmd::kGetDataGuild, cmd::kGetListMemberRequire,
                            cmd::kGetShopGuild, cmd::kGetDataShopUser})
            server.off(command);
        deliver(cmd::kGetDataGuild, WireWriter().i32(0).i32(7001).text("Own").i16(3).i32(10).bytes());
        deliver(cmd::kGetGuild, WireWriter()
                                    .i16(2)
                                    .i32(me()->getUId())
                                    .i32(20)
                                    .text("me")
                                    .text("")
                                    .u8(2)
                                    .i32(0)
                                    .i32(300)
                                    .i32(9)
                                    .text("Bob")
                                    .text("")
                                    .u8(1)
                                    .i32(0)
                                    .i32(7001)
                                    .bytes());
        chatMgr()->clearChatMsg();
    }
};

TEST_F(ChatMgrTest, TheListHoldsFiftyLinesDroppingTheOldest) {
    for (int i = 0; i < 49; ++i) chatMgr()->pushNotifyMsgChat("line " + std::to_string(i));
    EXPECT_EQ(lines().size(), 49u);
    EXPECT_EQ(lines().front(), "line 0");
    chatMgr()->pushNotifyMsgChat("line 49");
    EXPECT_EQ(lines().size(), 50u);
    EXPECT_EQ(lines().front(), "line 0");
    chatMgr()->pushNotifyMsgChat("line 50");
    EXPECT_EQ(lines().size(), 50u);
    EXPECT_EQ(lines().front(), "line 1");
    EXPECT_EQ(lines().back(), "line 50");
}

TEST_F(ChatMgrTest, PushedMessagesSkipTheOwnEmptyAndPresenceOnesAndRaiseTheBadgeWhileThePanelIsClosed) {
    receive(cmd::chat::kNotifyChatGuild, record(me()->getUId(), 0, "mine"));
    receive(cmd::chat::kNotifyChatGuild, record(300, 0, ""));
    receive(cmd::chat::kNotifyChatGuild, record(999, 7, "came"));
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(badge());
    receive(cmd::chat::kNotifyChatGuild, record(300, 0, "hello"));
    EXPECT_EQ(lines(), std::vector<std::string>{"hello"});
    EXPECT_TRUE(badge());
    // With the panel open the badge stays as it is.
    guiMgr->mainHud->setVisibleNotifyChat(0);
    guiMgr->mainHud->moveBtnChat();
    receive(cmd::chat::kNotifyChatGuild, record(300, 0, "again"));
    EXPECT_FALSE(badge());
    // The panel lists the newest first.
    EXPECT_EQ(chatPanel()->getTable()->getLines().front().getMessageChat(), "again");
}

TEST_F(ChatMgrTest, TheHistorySkipsEmptyRecordsAndTheCountSetsTheBadge) {
    joinGuild();
    WireWriter history;
    history.i16(3);
    for (const char* text : {"a", "", "c"}) history.raw(record(300, 9, text));
    // The history and the counts answer the chat's own requests; only its lines come unasked.
    chatMgr()->doGetDataChatGuild();
    receive(cmd::chat::kGetGuildChat, history.bytes());
    ASSERT_EQ(lines(), (std::vector<std::string>{"a", "c"}));
    // The sender is a member: the line carries a copy of the member's record.
    ASSERT_NE(ChatMgr::share()->getMsgChatList().front()->getMember(), nullptr);
    EXPECT_EQ(ChatMgr::share()->getMsgChatList().front()->getMember()->getNameUser(), "Bob");
    chatMgr()->doGetCountChatGuild();
    receive(cmd::chat::kGetCountChatGuild, WireWriter().i32(3).bytes());
    EXPECT_TRUE(badge());
    chatMgr()->doGetCountChatGuild();
    receive(cmd::chat::kGetCountChatGuild, WireWriter().i32(0).bytes());
    EXPECT_FALSE(badge());
}

TEST_F(ChatMgrTest, NoticesAndErrors) {
    receive(cmd::kError, WireWriter().i32(23022).bytes(), -3);
    receive(cmd::kError, WireWriter().i32(23022).bytes(), 0);
    chatMgr()->pushNotifyExprireProductSell("crop_wheat");
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[0], "error - -3 23022");
    // The item's name takes the text's place holder.
    std::string expired = CCLocalizedString("text_notif_product_exprire_sell_guild");
    ASSERT_NE(expired.find('@'), std::string::npos);
    expired.replace(expired.find('@'), 1, CCLocalizedString("crop_wheat_name"));
    EXPECT_EQ(lines()[1], expired);
    chatMgr()->pushNotifyHadNotGuild();
    EXPECT_EQ(lines(), std::vector<std::string>{CCLocalizedString("text_not_had_in_guild")});
    // Outside a guild the panel's refresh leaves that notice alone and blocks the entry.
    chatPanel()->refresh();
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_FALSE(chatPanel()->isInputEnabled());
    EXPECT_FALSE(chatPanel()->getInfoButton()->getVisible());
}

// Server texts of any length are cut to what their labels show, never inside a character: a chat
// line of 20,000 bytes, and guild and member names of the guild replies (23011, 23018, 23025).
TEST_F(ChatMgrTest, ServerTextsAreCutToWhatTheirLabelsShow) {
    joinGuild();
    std::string huge;
    while (huge.size() < 20000) huge += "a\xe1\xba\xa5";  // "a" and a three-byte letter
    testsupport::LogCapture log;
    receive(cmd::chat::kNotifyChatGuild, record(300, 0, huge));
    ASSERT_EQ(lines().size(), 1u);
    const std::string kept = lines()[0];
    EXPECT_LE(kept.size(), guildnames::kChatLineBytes);
    EXPECT_GE(kept.size(), guildnames::kChatLineBytes - 3);
    EXPECT_EQ(huge.compare(0, kept.size(), kept), 0) << "the start of the line";
    EXPECT_EQ(kept.size() % 4, 0u) << "cut between characters";
    EXPECT_TRUE(log.has("chat line of 20000 bytes cut"));
    WireWriter history;
    history.i16(1).raw(record(300, 9, huge));
    chatMgr()->doGetDataChatGuild();
    receive(cmd::chat::kGetGuildChat, history.bytes());
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[1], kept);
    // The row of the panel lays out only that much.
    CellItemChat* row = CellItemChat::create();
    row->refresh(chatMgr()->getMsgChatList().back());
    EXPECT_EQ(row->getMessageLabel()->getString(), kept);
    EXPECT_LT(row->getMessageLabel()->getContentSize().height, 2048);

    const std::string longName(20000, 'n'), shown = longName.substr(0, guildnames::kNameBytes);
    deliver(cmd::kResponseJoinGuild,
            WireWriter().i32(400).i32(5).text("").text(longName).i32(7001).text("Own").bytes());
    const ItemMemberGuild* joined = GuildMgr::share()->getItemMem(7001, 400);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->getNameUser(), shown);
    EXPECT_EQ(lines().back().find(shown + "n"), std::string::npos) << "the join notice names the cut name";
    deliver(cmd::kGetDataGuild, WireWriter().i32(0).i32(7001).text(longName).i16(3).i32(10).bytes());
    EXPECT_EQ(GuildMgr::share()->getNameGuildOwner(), shown);
    // The edit's answer names the guild: the player, made its leader, asks for one.
    server.off(cmd::kEditInfoGuild);
    deliver(
        cmd::kGetGuild,
        WireWriter().i16(1).i32(me()->getUId()).i32(20).text("me").text("").u8(1).i32(0).i32(7001).bytes());
    dataMgr->addGold(GuildConfig::share()->getPriceEditInfo());
    GuildMgr::share()->doReadyEditGuild(12, 4, "Edited");
    ASSERT_TRUE(nettest::stepUntil([&] { return server.requestsFor(cmd::kEditInfoGuild).size() == 1; }));
    deliver(cmd::kEditInfoGuild, WireWriter().i32(12).i16(4).text(longName + "e").bytes());
    EXPECT_EQ(GuildMgr::share()->getNameGuildOwner(), shown);
}

TEST_F(ChatMgrTest, TheOwnLineJustSentShowsItsTimeAndItsTextRightOfTheLevelsIcon) {
    joinGuild();
    chatMgr()->doSendChat("Hello guild");
    ASSERT_FALSE(chatMgr()->getMsgChatList().empty());
    const ObjectItemChat* own = chatMgr()->getMsgChatList().back();
    ASSERT_EQ(own->getMessageChat(), "Hello guild");
    ASSERT_NE(own->getMember(), nullptr);
    CellItemChat* row = CellItemChat::create();
    row->refresh(own);
    // Sent this second, it reads as a second old.
    ASSERT_TRUE(row->getTimeLabel()->isVisible());
    EXPECT_EQ(row->getTimeLabel()->getString(), own->getTimeChatAgo());
    EXPECT_NE(own->getTimeChatAgo().find("1s"), std::string::npos) << own->getTimeChatAgo();
    // The level's icon stands left of the text's first letter, not over it.
    Image* icon = row->getExpIcon();
    ASSERT_TRUE(icon->isVisible());
    const float iconRight = icon->getPositionX() + icon->getWidth() * icon->getScale() / 2;
    EXPECT_GE(row->getMessageLabel()->getPositionX(), iconRight);
    EXPECT_FLOAT_EQ(row->getMessageLabel()->getPositionX(), row->getNameLabel()->getPositionX());
    // Off the panel's frame band at the row's left end; the message wraps before the time's end.
    EXPECT_GE(icon->getPositionX() - icon->getWidth() * icon->getScale() / 2, 0.03f * row->getWidth());
    EXPECT_LE(row->getMessageLabel()->getPositionX() + row->getMessageLabel()->getDimensions().width,
              row->getTimeLabel()->getPositionX() + 0.5f);
}

TEST_F(ChatMgrTest, ADeferredConnectWaitsForTheNextFrame) {
    chatMgr()->initChat(0);
    EXPECT_TRUE(chatMgr()->isConnectPending());
    EXPECT_EQ(chat.connectionsAccepted(), 0);
    chatMgr()->updateTime(0.025f);
    EXPECT_FALSE(chatMgr()->isConnectPending());
    EXPECT_TRUE(chat.waitForConnections(1));
}

// A failed connect and a refused login both leave the chat unconnected, with their notice, until the
// guild asks again: no timer tries again, not even once the server would take it.
TEST_F(ChatMgrTest, AFailedConnectOrARefusedLoginStaysFailedUntilTheGuildAsksAgain) {
    const std::string refusedLogin = CCLocalizedString("text_chat_login_refused", "text_chat_login_refused");
    const std::string lostServer =
        CCLocalizedString("text_disconnect_chat_server", "text_disconnect_chat_server");
    standin::FrameServer gone;
    ASSERT_TRUE(gone.start());
    const int closedPort = gone.port();
    gone.stop();
    struct Case {
        const char* name;
        bool serverListens;
        const std::string& notice;
    };
    for (const Case& c :
         {Case{"nothing listens", false, lostServer}, Case{"login refused", true, refusedLogin}}) {
        SCOPED_TRACE(c.name);
        chatMgr()->disConnect();
        chatMgr()->clearChatMsg();
        GameConfig::shared()->setIpServerAndPortChat("127.0.0.1", c.serverListens ? chat.port() : closedPort);
        chat.setSignCheck([](int, const std::string&) { return false; });
        // The connection is made off the frame: the call returns before the server is reached.
        chatMgr()->initChat(1);
        EXPECT_TRUE(SocketClientMgr::shared()->getChatClient()->isConnecting());
        ASSERT_TRUE(nettest::stepUntil([&] { return !lines().empty() && lines().back() == c.notice; }));
        EXPECT_FALSE(chatMgr()->isSuccessConnectServer());
        EXPECT_FALSE(chatMgr()->isLoggedIn());
        EXPECT_FALSE(chatMgr()->isConnectPending());
        // The server would now take the player: past every wait a timer could use, nothing connects.
        GameConfig::shared()->setIpServerAndPortChat("127.0.0.1", chat.port());
        chat.setSignCheck([this](int user, const std::string& sign) { return server.checkSign(user, sign); });
        const int accepted = chat.connectionsAccepted();
        const int frames = static_cast<int>(4 * ChatMgr::kFirstRetrySeconds / 0.025f);
        nettest::stepFrames(frames);
        EXPECT_EQ(chat.connectionsAccepted(), accepted);
        EXPECT_FALSE(chatMgr()->isSuccessConnectServer());
        const std::vector<std::string> shown = lines();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), c.notice), 1);
        // The next guild load connects it.
        chatMgr()->initChat(1);
        ASSERT_TRUE(nettest::stepUntil([&] { return chatMgr()->isLoggedIn(); }));
        EXPECT_TRUE(chatMgr()->isSuccessConnectServer());
    }
}

// A connection the server closes is made again, each time later than the last, and after the last
// attempt in a row no more: a server that closes every connection is not hammered.
TEST_F(ChatMgrTest, AConnectionTheServerClosesIsMadeAgainEachTimeLaterUpToALimit) {
    chatMgr()->disConnect();
    // The server closes each connection at its login.
    chat.on(cmd::kLogin,
            [](standin::FrameServer& s, const standin::Request& r) { s.closeConnection(r.connection); });
    const int before = chat.connectionsAccepted();
    chatMgr()->initChat(1);
    ASSERT_TRUE(nettest::stepUntil([&] { return chatMgr()->getFailedAttempts() == 1; }));
    EXPECT_FALSE(chatMgr()->isSuccessConnectServer());
    EXPECT_TRUE(chatMgr()->isConnectPending());
    EXPECT_NEAR(chatMgr()->getRetryDelay(), ChatMgr::kFirstRetrySeconds, 0.1f);
    for (int attempt = 2; attempt <= ChatMgr::kMaxAttempts; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(nettest::stepUntil([&] { return chatMgr()->getFailedAttempts() == attempt; }));
        if (attempt < ChatMgr::kMaxAttempts) {
            const float wait = ChatMgr::kFirstRetrySeconds * static_cast<float>(1 << (attempt - 1));
            EXPECT_NEAR(chatMgr()->getRetryDelay(), std::min(ChatMgr::kLastRetrySeconds, wait), 0.1f);
        }
    }
    EXPECT_FALSE(chatMgr()->isConnectPending());
    EXPECT_EQ(chat.connectionsAccepted(), before + ChatMgr::kMaxAttempts);
}

}  // namespace
