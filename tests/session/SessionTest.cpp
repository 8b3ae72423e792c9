#include <gtest/gtest.h>

#include <climits>

#include "Game/Newspaper/NewspaperMng.h"
#include "Network/packet/CommandId.h"
#include "support/LogCapture.h"
#include "support/ServerRequests.h"
#include "support/SessionFixture.h"

namespace {

using namespace nettest;
using standin::Bytes;
using standin::WireWriter;

Bytes loginFrame(int userId, const std::string& sign) {
    const GameConfig* s = GameConfig::shared();
    Bytes body = WireWriter()
                     .i32(userId)
                     .text(sign)
                     .u8(s->getStoreType())
                     .i32(s->getCurrentVersion())
                     .i32(s->getSubProId())
                     .text(s->getRefCode())
                     .bytes();
    Bytes frame = WireWriter().u8(0x90).i16(static_cast<int>(body.size()) + 3).u8(1).i16(1).raw(body).bytes();
    return frame;
}

TEST_F(SessionTest, NewPlayerLogsInByteForByte) {
    server.scenario().serverTime = 5000000000LL;  // past 2038: the clock is 64-bit
    const Bytes login = loginFrame(-1, "-1");
    ASSERT_TRUE(logIn());
    const auto requests = server.requests();
    // The farm load's own requests follow the device report.
    const std::vector<int> sent = commands();
    ASSERT_GE(sent.size(), 4u);
    ASSERT_EQ(std::vector<int>(sent.begin(), sent.begin() + 4),
              (std::vector<int>{cmd::kHandshake, cmd::kLogin, cmd::kGetPlayerInfo, cmd::kDeviceInfo}));
    EXPECT_EQ(requests[0].frame,
              (Bytes{0x90, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6F}));
    EXPECT_EQ(requests[1].frame, login);
    EXPECT_EQ(requests[2].frame, (Bytes{0x90, 0x00, 0x07, 0x01, 0x03, 0xE9, 0x00, 0x00, 0x00, 0x02}));
    EXPECT_EQ(requests[3].frame, (Bytes{0x90, 0x00, 0x09, 0x01, 0x03, 0xFD, 0, 0, 0, 0, 0, 0}));
    // The new id and sign of 1004 are in memory and in the store.
    EXPECT_EQ(dataMgr->getMyInfo()->getUId(), 100001);
    EXPECT_EQ(dataMgr->getMyInfo()->getSign(), "sign100001");
    EXPECT_EQ(stored("_user"), "100001");
    EXPECT_EQ(stored("_user_sign"), "sign100001");
    EXPECT_TRUE(game->loggedIn);
    EXPECT_EQ(game->currentTime, 5000000000LL);
    EXPECT_EQ(dataMgr->getMyInfo()->getFarmName(), "Stand-in farm");
    EXPECT_TRUE(game->graphicsReady);
}

TEST_F(SessionTest, ReturningPlayerAndTheDeviceReport) {
    storeAccount("777", "s777");
    server.addPlayer({777, "s777"});
    const Bytes login = loginFrame(777, "s777");
    host::DesktopHost::shared().on(
        host::PhoneUtility::kClass, "getIMEI", "()Ljava/lang/String;",
        [](const std::vector<host::Value>&) { return host::Value(std::string("IMEI9")); });
    ASSERT_TRUE(logIn());
    EXPECT_EQ(server.requests()[1].frame, login);
    EXPECT_TRUE(server.requestsFor(cmd::kNotifyUserId).empty());
    EXPECT_EQ(dataMgr->getMyInfo()->getUId(), 777);
    EXPECT_FALSE(dataMgr->getMyInfo()->isNewUser());
    EXPECT_EQ(server.requestsFor(cmd::kDeviceInfo)[0].body,
              WireWriter().text("").text("").text("IMEI9").bytes());
}

TEST_F(SessionTest, HandshakeDuringALoadIsNotAnsweredAndPlayerInfoIsAskedOnce) {
    ASSERT_TRUE(logIn());
    server.push({cmd::kHandshake, 0, WireWriter().text("").bytes()});
    server.push({cmd::kLogin, 0, {}});  // a second login reply: the gate keeps the player information to one
    server.push({cmd::kKeepAlive, 0, {}});
    ASSERT_TRUE(server.waitForRequests(4));
    for (int i = 0; i < 10; ++i) director()->step(0.025f);
    EXPECT_EQ(server.requestsFor(cmd::kLogin).size(), 1u);
    EXPECT_EQ(server.requestsFor(cmd::kGetPlayerInfo).size(), 1u);
}

// A reply of a command no table routes and no listener takes (a table line forgotten) comes over the
// socket to the dispatcher, which names it once: its second coming is not logged again.
TEST_F(SessionTest, AReplyNothingReadsIsNamedOnceInTheLog) {
    ASSERT_TRUE(logIn());
    testsupport::LogCapture log;
    server.push({4242, 0, {}});
    ASSERT_TRUE(stepUntil([&] { return log.has("unrouted reply 4242: no table or listener takes it"); }));
    server.push({4242, 0, WireWriter().i32(1).bytes()});
    server.push({4243, 0, {}});  // dispatched after the second 4242
    ASSERT_TRUE(stepUntil([&] { return log.has("unrouted reply 4243:"); }));
    EXPECT_EQ(log.count("cmd receive: 4242"), 2u);
    EXPECT_EQ(log.count("unrouted reply 4242:"), 1u);
    EXPECT_EQ(log.count("unrouted reply"), 2u);
}

TEST_F(SessionTest, InvalidSignForgetsTheAccountForAnyErrorCode) {
    storeAccount("777", "wrong");
    server.addPlayer({777, "s777"});
    const Bytes relogin = loginFrame(-1, "wrong");  // the stored sign stays; the id is what is forgotten
    ASSERT_TRUE(logIn());  // 1012 with the stand-in's invalid-sign code: logged in again as a new player
    ASSERT_EQ(server.requestsFor(cmd::kLogin).size(), 2u);
    EXPECT_EQ(server.requestsFor(cmd::kLogin)[1].frame, relogin);
    EXPECT_EQ(dataMgr->getMyInfo()->getUId(), 100001);
    EXPECT_EQ(stored("_user"), "100001");

    // Error 0 changes nothing; any other code, as a header alone, forgets the account again.
    server.pushInvalidSign(0);
    server.push({cmd::kKeepAlive, 0, {}});
    ASSERT_TRUE(stepUntil([&] { return client()->inboundSize() == 0; }));
    for (int i = 0; i < 5; ++i) director()->step(0.025f);
    EXPECT_EQ(server.requestsFor(cmd::kLogin).size(), 2u);
    EXPECT_EQ(stored("_user"), "100001");
    server.pushInvalidSign(3);
    ASSERT_TRUE(stepUntil([&] { return server.requestsFor(cmd::kLogin).size() == 3; }));
    EXPECT_EQ(server.requestsFor(cmd::kLogin)[2].frame, loginFrame(-1, "sign100001"));
}

TEST_F(SessionTest, ANewIdPushIsTakenAndStoredOnlyByAPlayerWithoutOne) {
    storeAccount("777", "s777");
    ASSERT_TRUE(logIn());
    testsupport::LogCapture log;
    for (int error : {0, 5}) {
        // Whatever the error byte: a player with an account keeps it, in the records and in the store,
        // so that the next start logs in as the player this session plays.
        const size_t left = log.count("account push 1004 left");
        server.pushNewIdentity(cmd::kNotifyUserId, error, error ? "0042" : "0041", "other");
        ASSERT_TRUE(stepUntil([&] { return log.count("account push 1004 left") > left; })) << error;
        EXPECT_EQ(stored("_user"), "777") << error;
        EXPECT_EQ(stored("_user_sign"), "s777");
        EXPECT_EQ(dataMgr->getMyInfo()->getUId(), 777);
        EXPECT_EQ(dataMgr->getCurrentInfo()->getSign(), "s777");
    }
    // Without its body the push names no account: the stored one stays.
    server.push({cmd::kNotifyUserId, 5, {}});
    ASSERT_TRUE(stepUntil([&] { return log.has("reply 1004 is shorter than its fields, dropped"); }));
    EXPECT_EQ(stored("_user"), "777");
    // A player without an account takes it, in both records and in the store, the text as it came.
    dataMgr->getMyInfo()->setUId(-1);
    server.pushNewIdentity(cmd::kNotifyUserId, 3, "0055", "s55");
    ASSERT_TRUE(stepUntil([&] { return dataMgr->getMyInfo()->getUId() == 55; }));
    EXPECT_EQ(dataMgr->getCurrentInfo()->getUId(), 55);
    EXPECT_EQ(dataMgr->getMyInfo()->getSign(), "s55");
    EXPECT_EQ(stored("_user"), "0055");
    EXPECT_EQ(stored("_user_sign"), "s55");
}

TEST_F(SessionTest, IdentityPushesChangeTheAccountOnlyWhenTheyMay) {
    storeAccount("777", "s777");
    ASSERT_TRUE(logIn());
    struct Case {
        const char* what;
        int command;
        int error;
        bool reloads;
    } cases[] = {
        {"1007 with an error", cmd::kNotifyNewSign, 3, false},
        {"1019 with an error keeps the account but reloads", cmd::kChangeGameSocialId, 3, true},
    };
    int connections = 1;
    for (const auto& c : cases) {
        // An account change answers the player's request for it (GUIChangeGame::sendChangeGame).
        if (c.command == cmd::kChangeGameSocialId) game->askSession(cmd::kChangeGameSocialId);
        server.pushNewIdentity(c.command, c.error, "999", "other");
        server.push({cmd::kKeepAlive, 0, {}});
        ASSERT_TRUE(stepUntil(
            [&] { return client()->inboundSize() == 0 && server.requestsFor(cmd::kLogin).size() >= 1; }));
        for (int i = 0; i < 5; ++i) director()->step(0.025f);
        if (c.reloads) {
            ++connections;
            ASSERT_TRUE(stepUntil([&] { return server.connectionsAccepted() == connections; })) << c.what;
        }
        EXPECT_EQ(server.connectionsAccepted(), connections) << c.what;
        EXPECT_EQ(dataMgr->getMyInfo()->getUId(), 777) << c.what;
        EXPECT_EQ(dataMgr->getMyInfo()->getSign(), "s777") << c.what;
        EXPECT_EQ(stored("_user"), "777") << c.what;
        EXPECT_EQ(stored("_user_sign"), "s777") << c.what;
    }
    // The account change refused as a header alone reloads all the same.
    game->askSession(cmd::kChangeGameSocialId);
    server.push({cmd::kChangeGameSocialId, 3, {}});
    ASSERT_TRUE(stepUntil([&] { return server.connectionsAccepted() == connections + 1; }));
    EXPECT_EQ(stored("_user"), "777");
}

TEST_F(SessionTest, NewSignAndAccountChangeReconnectWithTheNewIdentity) {
    storeAccount("777", "s777");
    ASSERT_TRUE(logIn());
    server.addPlayer({777, "s777b"});
    server.pushNewIdentity(cmd::kNotifyNewSign, 0, "777", "s777b");
    const Bytes newSignLogin = loginFrame(777, "s777b");
    ASSERT_TRUE(stepUntil([&] { return server.requestsFor(cmd::kDeviceInfo).size() >= 2; }));
    EXPECT_EQ(stored("_user_sign"), "s777b");
    EXPECT_EQ(server.requestsFor(cmd::kLogin).back().frame, newSignLogin);
    EXPECT_EQ(server.connectionsAccepted(), 2);
    EXPECT_TRUE(game->accountSwitched);
    ASSERT_EQ(SocketClientMgr::shared()->getQelClients().size(), 2u);
    EXPECT_TRUE(SocketClientMgr::shared()->getQelClients()[0]->isDestroyed());

    server.addPlayer({888, "s888"});
    game->askSession(cmd::kChangeGameSocialId);
    server.pushNewIdentity(cmd::kChangeGameSocialId, 0, "888", "s888");
    const Bytes switchedLogin = loginFrame(888, "s888");
    ASSERT_TRUE(stepUntil([&] { return server.requestsFor(cmd::kDeviceInfo).size() >= 3; }));
    EXPECT_EQ(stored("_user"), "888");
    EXPECT_EQ(server.requestsFor(cmd::kLogin).back().frame, switchedLogin);
    EXPECT_EQ(dataMgr->getMyInfo()->getUId(), 888);
    EXPECT_EQ(SocketClientMgr::shared()->getQelClients().size(), 3u);
}

// A server clock before 1970 or past the year 9999 is no clock: the session keeps its own, which every
// wait and countdown is taken from, and says so.
class RefusedClock : public SessionTest, public ::testing::WithParamInterface<long long> {};

TEST_P(RefusedClock, KeepsTheSessionClock) {
    testsupport::LogCapture log;
    server.scenario().serverTime = GetParam();
    game->currentTime = 777;
    ASSERT_TRUE(logIn());
    EXPECT_EQ(game->currentTime, 777);
    EXPECT_TRUE(log.has("server time " + std::to_string(GetParam()) + " refused, the clock kept"));
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, RefusedClock,
                         ::testing::Values(-1LL, LLONG_MIN, LLONG_MAX, 253402300800LL));

TEST_F(SessionTest, KeepAliveFollowsTheSessionClockAndNotTheBackground) {
    server.scenario().serverTime = 1000;
    ASSERT_TRUE(logIn());
    ASSERT_EQ(QelClient::getLastSendTime(), 1000);  // the device report was the last send
    auto keepAlives = [&] { return server.requestsFor(cmd::kKeepAlive).size(); };

    game->currentTime = 1060;
    for (int i = 0; i < 5; ++i) director()->step(0.025f);
    EXPECT_FALSE(server.waitForCommand(cmd::kKeepAlive, 1, 100));  // 60 s is not enough

    game->currentTime = 1061;
    director()->step(0.025f);
    ASSERT_TRUE(server.waitForCommand(cmd::kKeepAlive, 1));
    EXPECT_EQ(server.requestsFor(cmd::kKeepAlive)[0].frame,
              (Bytes{0x90, 0x00, 0x07, 0x01, 0x00, 0x32, 0x00, 0x00, 0x00, 0x6F}));
    director()->step(0.025f);
    EXPECT_EQ(keepAlives(), 1u);

    game->inBackground = true;
    game->currentTime = 2000;
    for (int i = 0; i < 5; ++i) director()->step(0.025f);
    EXPECT_FALSE(server.waitForCommand(cmd::kKeepAlive, 2, 100));

    game->inBackground = false;
    director()->step(0.025f);
    ASSERT_TRUE(server.waitForCommand(cmd::kKeepAlive, 2));
}

TEST_F(SessionTest, ServerCloseThenReconnectReplaysHandshakeAndLogin) {
    storeAccount("777", "s777");
    ASSERT_TRUE(logIn());
    server.closeConnection();
    ASSERT_TRUE(stepUntil([&] { return !client()->isConnected(); }));
    for (int i = 0; i < 5; ++i) director()->step(0.025f);
    EXPECT_EQ(server.connectionsAccepted(), 1);  // nothing reconnects by itself

    ASSERT_TRUE(game->reconnect());
    EXPECT_EQ(game->loadStep, 0);
    ASSERT_TRUE(stepUntil([&] { return server.requestsFor(cmd::kDeviceInfo).size() >= 2; }));
    EXPECT_EQ(server.requestsFor(cmd::kHandshake).size(), 2u);
    EXPECT_EQ(server.requestsFor(cmd::kGetPlayerInfo).size(), 2u);
    const auto logins = server.requestsFor(cmd::kLogin);
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[1].frame, loginFrame(777, "s777"));  // the settings as the first load left them
    EXPECT_EQ(logins[1].connection, 2);
    EXPECT_EQ(SocketClientMgr::shared()->getQelClients().size(), 1u);
}

// A request lost with its connection is answered by nothing on the next one: a late or stray answer
// there is dropped, as one to nothing.
TEST_F(SessionTest, ARequestLostWithItsConnectionIsNotAnsweredOnTheNextOne) {
    storeAccount("777", "s777");
    ASSERT_TRUE(logIn());
    server.hold(cmd::kGetDataNewspaper);
    NewspaperMng::shared()->requestShowShop();
    ASSERT_TRUE(stepUntil([&] { return server.requestsFor(cmd::kGetDataNewspaper).size() == 1; }));
    server.closeConnection();
    ASSERT_TRUE(stepUntil([&] { return !client()->isConnected(); }));
    ASSERT_TRUE(game->reconnect());
    ASSERT_TRUE(stepUntil([&] { return server.requestsFor(cmd::kDeviceInfo).size() >= 2; }));
    testsupport::LogCapture log;
    server.push({cmd::kGetDataNewspaper, 0, {}});
    ASSERT_TRUE(stepUntil([&] { return log.has("reply 21001 answers no request, dropped"); }));
    NewspaperMng::shared()->requestShowShop();
    ASSERT_TRUE(stepUntil([&] { return server.requestsFor(cmd::kGetDataNewspaper).size() == 2; }));
    EXPECT_TRUE(NewspaperMng::shared()->requests.inFlight(cmd::kGetDataNewspaper));
}

TEST_F(SessionTest, ShortRepliesNeverReachTheSession) {
    testsupport::LogCapture log;
    game->connectToServer();
    ASSERT_TRUE(stepUntil([&] { return server.requestsFor(cmd::kLogin).size() == 1; }));
    testsupport::clearRequests(server);
    game->loadStep = 0;
    server.push({cmd::kHandshake, 0, {0x00}});            // a handshake reply cut inside its text
    server.push({cmd::kGetPlayerInfo, 0, {0, 0, 0, 1}});  // player information cut after gold
    server.push({cmd::kKeepAlive, 0, {}});
    ASSERT_TRUE(stepUntil([&] { return log.has("cmd receive: 50"); }));
    EXPECT_TRUE(log.has("reply 0 is shorter than its fields, dropped"));
    EXPECT_TRUE(log.has("reply 1001 is shorter than its fields, dropped"));
    EXPECT_TRUE(server.requestsFor(cmd::kLogin).empty());
    EXPECT_EQ(game->currentTime, 0);
}

}  // namespace

namespace {

using namespace nettest;

TEST_F(SessionTest, ANewerClientVersionStopsBeforeTheFarmLoad) {
    server.scenario().latestVersion = GameConfig::shared()->getCurrentVersion() + 1;
    server.scenario().updateLink = "https://example.invalid/new";
    server.scenario().serverTime = 1234;
    game->connectToServer();
    ASSERT_TRUE(stepUntil([&] { return !server.requestsFor(cmd::kGetPlayerInfo).empty(); }));
    ASSERT_TRUE(
        stepUntil([&] { return GameConfig::shared()->getLinkDownLoad() == "https://example.invalid/new"; }));
    for (int i = 0; i < 5; ++i) director()->step(0.025f);
    EXPECT_TRUE(server.requestsFor(cmd::kDeviceInfo).empty());  // the player information was not applied
    EXPECT_EQ(game->currentTime, 0);

    server.scenario().latestVersion =
        GameConfig::shared()->getCurrentVersion();  // not newer: the load goes on
    game->loadStep = 1;
    game->sendGetPlayerInfo();
    ASSERT_TRUE(stepUntil([&] { return !server.requestsFor(cmd::kDeviceInfo).empty(); }));
    EXPECT_EQ(game->currentTime, 1234);
}

}  // namespace

namespace {

using namespace nettest;

TEST_F(SessionTest, StorageRepliesReachThePlayerState) {
    ASSERT_TRUE(logIn());
    Inventory* inventory = dataMgr->getInventory();
    server.push({cmd::kGetStorageData, 0,
                 standin::WireWriter()
                     .text("{\"silo\":{\"crop_wheat\":7},\"siloLevel\":3,\"siloTotal\":7}")
                     .bytes()});
    server.push({cmd::kGetStorageData, 3, {}});   // a failed reply without a body changes nothing
    server.push({cmd::kBuyMissItem, 0, {0x00}});  // cut short: dropped whole
    server.push({cmd::kKeepAlive, 0, {}});
    ASSERT_TRUE(stepUntil([&] { return client()->inboundSize() == 0 && inventory->getCurLevelSilo() == 3; }));
    for (int i = 0; i < 5; ++i) director()->step(0.025f);
    EXPECT_EQ(inventory->getNumSilo("crop_wheat"), 7);
    EXPECT_EQ(inventory->getTotalSilo(), 7);
}

}  // namespace
