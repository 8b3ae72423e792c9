// The stand-in servers judge for themselves: requests sent straight to them, past every check of the
// client, with hostile names and texts, from a player who is not the leader, or with a chat login
// whose sign is wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Game/Guild/net/SendCreateGuild.h"
#include "Game/Guild/net/SendEditInfoGuild.h"
#include "Game/Guild/net/SendGetGuildChat.h"
#include "Game/Guild/net/SendGetListOnline.h"
#include "Game/Guild/net/SendKickMemGuild.h"
#include "Game/Guild/net/SendMsgChat.h"
#include "Game/Guild/net/SendResponseJoinGuild.h"
#include "Game/Guild/net/SendSearchGuild.h"
#include "Network/QelClient.h"
#include "Network/packet/CmdSendLogin.h"
#include "Network/packet/CommandId.h"
#include "server/standin/ChatServerStandin.h"
#include "server/standin/GameServerStandin.h"
#include "server/standin/GuildScenario.h"
#include "support/NetworkFixture.h"

namespace {

using standin::GuildScenario;

// The guild of the fixture has the first two as leader and member, while kOther is known to the
// game server but belongs to no guild.
constexpr int kLeader = 200001;
constexpr int kMember = 200002;
constexpr int kOther = 200003;

// One player's connection to a server: logged in, and what came back.
class Player {
  public:
    // The listener is set before connecting so that no reply can arrive unheard. The constructor
    // sends the login without waiting for its answer; a test that depends on the login asks
    // errorOf(1) first.
    Player(int port, int userId, const std::string& sign) : client(new QelClient()) {
        client->setListener(&listener);
        client->connect("127.0.0.1", port);
        CmdSendLogin login;
        login.putData(userId, sign, 2, 1, 0, "");
        client->send(&login);
    }
    // The client is shut down and released while the listener it points to is still alive, as
    // members are destroyed only after this body. Leaving a Player's scope is how the tests end a
    // connection.
    ~Player() {
        client->destroy();
        client->release();
    }
    template <class Request, class... Args>
    void send(Args... args) {
        // Nothing is waited for here: the reply shows up in the listener once something steps the
        // engine.
        Request request;
        request.putData(args...);
        client->send(&request);
    }
    // The error byte of the first reply of that command, stepping until it came; -1 when none did.
    int errorOf(int command) {
        // The result is not needed, because a timeout leaves find with nothing and gives -1 below.
        // A second call for the same command finds the first reply again, so use a new Player to
        // judge a repeated request.
        nettest::stepUntil([&] { return find(command) != nullptr; });
        const nettest::Received* r = find(command);
        // Byte 0 is the controller id, bytes 1 and 2 the command and byte 3 the error; the body
        // starts at byte 4.
        return r ? static_cast<signed char>(r->payload.at(3)) : -1;
    }
    // The pointer leads into the listener's list, which may grow while stepping, so look the reply
    // up again after each step.
    const nettest::Received* find(int command) const {
        for (const auto& r : listener.received)
            if (r.command == command) return &r;
        return nullptr;
    }
    // The presence pushes (23007 of type 7 or 8) received about a player.
    int presenceOf(int userId, int type) const {
        // Counts only what has already arrived and steps nothing itself, so a test waiting for a
        // push has to call it inside stepUntil.
        int n = 0;
        for (const auto& r : listener.received) {
            // Nine bytes are needed before the indexes below are valid: four of header, four of
            // sender and one of type.
            if (r.command != cmd::chat::kNotifyChatGuild || r.payload.size() < 9) continue;
            const auto& p = r.payload;
            // The sender is stored high byte first: 0, 3, 13, 66 is 200002. The bytes are widened
            // to unsigned before shifting so that a high top byte does not shift into the sign of
            // an int.
            const int sender = static_cast<int>((uint32_t(p[4]) << 24) | (uint32_t(p[5]) << 16) |
                                                (uint32_t(p[6]) << 8) | p[7]);
            if (sender == userId && p[8] == type) ++n;
        }
        return n;
    }

    nettest::RecordingListener listener;
    QelClient* client;
};

// Runs a game server and a chat server side by side. The chat keeps no players or guilds of its
// own here: it asks the game server about signs and the scenario about membership, so both must
// stay usable for as long as the chat runs.
class GuildServerTest : public nettest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (auto [id, sign] : {std::pair{kLeader, "a"}, std::pair{kMember, "b"}, std::pair{kOther, "c"}}) {
            standin::PlayerRecord p;
            p.userId = id;
            p.sign = sign;
            p.level = 20;
            server.addPlayer(p);
        }
        // The guild handlers and the guild itself are in place before either server starts, so no
        // client can meet a half-built state.
        guilds.install(server);
        guildId = guilds.addGuild("Farmers", kLeader);
        guilds.addMember(guildId, kMember);
        chat.setSignCheck([this](int user, const std::string& sign) { return server.checkSign(user, sign); });
        chat.setGuildDirectory([this](int user) { return guilds.guildOf(user); });
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(chat.start());
    }
    void TearDown() override {
        // The chat stops first because its callbacks reach into the game server, and the engine
        // goes last.
        chat.stop();
        server.stop();
        EngineTest::TearDown();
    }

    standin::GameServerStandin server;
    standin::ChatServerStandin chat;
    GuildScenario guilds;
    int guildId = 0;
};

TEST_F(GuildServerTest, HostileNamesAndSearchTextsAreRefused) {
    struct Case {
        std::string name;
        bool taken;
    };
    // The name with a zero byte needs its length spelled out, since the literal alone would end at
    // the zero. The two accepted rows show that plain names and whole UTF-8 characters still pass.
    const std::vector<Case> cases = {
        {"Robert'); DROP TABLE guilds;--", false},
        {"a\"b", false},
        {"a\\b", false},
        {"a/b", false},
        {std::string("a\0b", 3), false},
        {"\n\t", false},
        {"   ", false},
        {"\xC3\x28", false},      // broken UTF-8
        {"\xE0\x80\xAF", false},  // an overlong slash
        {std::string(40, 'x'), false},
        {"Guild\xC3\xA9", true},
        {"Fine", true},
    };
    // Raised before each use, so the first founder is 210001. A new id per case keeps a guild
    // founded by one row from affecting the next.
    int user = 210000;
    for (const Case& c : cases) {
        // A player the server has not met yet, in no guild.
        Player founder(server.port(), ++user, "any");
        founder.send<SendCreateGuild>(c.name, 1, 10, false);
        // The reply and the server's record are both checked: a refusal must also leave the
        // founder in guild 0, which stands for none.
        EXPECT_EQ(founder.errorOf(cmd::kCreateGuild), c.taken ? 0 : GuildScenario::kBadText) << c.name;
        if (c.taken)
            EXPECT_EQ(guilds.guild(guilds.guildOf(user)).name, c.name);
        else
            EXPECT_EQ(guilds.guildOf(user), 0) << c.name;
    }
    Player searcher(server.port(), kOther, "c");
    searcher.send<SendSearchGuild>(std::string(200, 'f'));
    EXPECT_EQ(searcher.errorOf(cmd::kSearchGuild), GuildScenario::kBadText);
}

// The requests are sent directly, so the refusal has to come from the server's own knowledge of
// who leads the guild.
TEST_F(GuildServerTest, LeaderOnlyRequestsFromAMemberAreRefused) {
    Player member(server.port(), kMember, "b");
    // Answering a request, removing the leader and renaming the guild: none is the member's to do.
    member.send<SendResponseJoinGuild>(guildId, kOther, true);
    EXPECT_EQ(member.errorOf(cmd::kResponseJoinGuild), GuildScenario::kRefused);
    member.send<SendKickMemGuild>(guildId, kLeader);
    EXPECT_EQ(member.errorOf(cmd::kKickMemGuild), GuildScenario::kRefused);
    member.send<SendEditInfoGuild>(guildId, 12, 2, false, std::string("Taken"));
    EXPECT_EQ(member.errorOf(cmd::kEditInfoGuild), GuildScenario::kRefused);
    // A copy taken after all three refusals. Two members and the same leader mean that nobody was
    // added or removed.
    const standin::GuildRecord g = guilds.guild(guildId);
    EXPECT_EQ(g.name, "Farmers");
    EXPECT_EQ(g.leaderId, kLeader);
    EXPECT_EQ(g.members.size(), 2u);
    // The leader may.
    Player leader(server.port(), kLeader, "a");
    // The same request that was refused above, apart from the new name, so the sender's role is
    // what decides.
    leader.send<SendEditInfoGuild>(guildId, 12, 2, false, std::string("Renamed"));
    EXPECT_EQ(leader.errorOf(cmd::kEditInfoGuild), 0);
    // Asked again, because g is a copy from before the renaming.
    EXPECT_EQ(guilds.guild(guildId).name, "Renamed");
}

TEST_F(GuildServerTest, TheChatChecksTheSignAndKeepsEachGuildsLinesToItsMembers) {
    // The id is a real member's and only the sign is wrong; the member below logs in with the same
    // id and its own sign.
    Player impostor(chat.port(), kMember, "wrong");
    EXPECT_EQ(impostor.errorOf(1), standin::ChatServerStandin::kBadLogin);
    // A player the game server never met has no sign to match, not even an empty one.
    Player stranger(chat.port(), 299999, "");
    EXPECT_EQ(stranger.errorOf(1), standin::ChatServerStandin::kBadLogin);
    impostor.send<SendMsgChat>(std::string("spoofed"));
    Player member(chat.port(), kMember, "b");
    ASSERT_EQ(member.errorOf(1), 0);
    member.send<SendMsgChat>(std::string("hello"));
    ASSERT_TRUE(nettest::stepUntil([&] { return chat.history(guildId).size() == 1; }));
    EXPECT_EQ(chat.history(guildId).front().senderId, kMember);
    // Someone outside the guild asking for its lines gets none.
    Player outsider(chat.port(), kOther, "c");
    ASSERT_EQ(outsider.errorOf(1), 0);
    outsider.send<SendGetGuildChat>(guildId);
    // The result is left unchecked because the assertion on the looked-up reply catches a timeout.
    nettest::stepUntil([&] { return outsider.find(cmd::chat::kGetGuildChat) != nullptr; });
    const nettest::Received* lines = outsider.find(cmd::chat::kGetGuildChat);
    ASSERT_NE(lines, nullptr);
    // Four bytes of header and a two-byte count of zero. The guild does have a line by now, so an
    // empty list means that it was withheld.
    EXPECT_EQ(lines->payload.size(), 6u) << "the header and an empty list";
}

TEST_F(GuildServerTest, AMemberIsOnlineFromTheChatLoginUntilItsLastConnectionEnds) {
    // The leader logs in first so as to be connected when the member's presence is announced.
    Player leader(chat.port(), kLeader, "a");
    ASSERT_EQ(leader.errorOf(1), 0);
    {
        // The inner block sets the life of the member's first connection, which closes at its end.
        Player member(chat.port(), kMember, "b");
        ASSERT_EQ(member.errorOf(1), 0);
        ASSERT_TRUE(nettest::stepUntil([&] { return leader.presenceOf(kMember, 7) == 1; }));
        {
            // A second connection of the same player ends: the player is still online.
            Player again(chat.port(), kMember, "b");
            ASSERT_EQ(again.errorOf(1), 0);
        }
        leader.send<SendGetListOnline>(guildId);
        ASSERT_EQ(leader.errorOf(cmd::chat::kGetListOnline), 0);
        // Needs no null check: the error of 0 just asserted can only come from a reply that was
        // found.
        const nettest::Received* online = leader.find(cmd::chat::kGetListOnline);
        // Two ids of four bytes each make the 8. A player with two connections is not listed
        // twice.
        ASSERT_EQ(online->payload.size(), 4u + 2 + 8) << "the leader and the member";
        // Checked after a request and its reply have gone round, so the engine has been stepped
        // since the second connection was closed.
        EXPECT_EQ(leader.presenceOf(kMember, 8), 0);
    }
    ASSERT_TRUE(nettest::stepUntil([&] { return leader.presenceOf(kMember, 8) == 1; }));
    // One push for the first login and one for the second, though the member was already online
    // then.
    EXPECT_EQ(leader.presenceOf(kMember, 7), 2) << "each login is announced";
}

}  // namespace

namespace {

// A farm description sets up the guilds the stand-in starts with; what it cannot use is left out.
TEST(GuildScenarioLoad, TakesTheFarmDescriptionsGuildsAndLeavesOutWhatItCannotUse) {
    const std::string path = "guilds.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before load opens it.
    std::ofstream(path) << R"({"own": {}, "guilds": {"house": 0,
        "players": [{"id": 200001, "name": "Mai", "level": 22}, {"id": -4, "name": "nobody"}],
        "list": [{"name": "Green Acres", "logo": 99, "levelRequire": 5, "members": [200001, 200002],
                  "requests": [200003], "offers": [{"item": "crop_corn", "count": 5, "price": 40},
                                                   {"item": "", "count": 1, "price": 1},
                                                   {"item": "crop_wheat", "count": 0, "price": 1}]},
                 {"name": "Empty", "members": []}]}})";
    GuildScenario guilds;
    std::string error;
    ASSERT_TRUE(guilds.load(path, &error)) << error;
    EXPECT_EQ(guilds.house(123), 0) << "a player without a house of their own gets the description's";
    // Two guilds are described, but the one with an empty member list is dropped.
    const std::vector<standin::GuildRecord> list = guilds.guilds();
    ASSERT_EQ(list.size(), 1u) << "a guild without members is left out";
    const standin::GuildRecord& g = list.front();
    EXPECT_EQ(g.name, "Green Acres");
    // The description names no leader; the first of its members, 200001, comes out as one.
    EXPECT_EQ(g.leaderId, 200001);
    EXPECT_EQ(g.logo, 48) << "a logo past the last is the last";
    EXPECT_EQ(g.requests.count(200003), 1u);
    // Of three offers, one has an empty item and one a count of 0. The assertion also guards the
    // look at the first slot below.
    ASSERT_EQ(g.slots.size(), 1u) << "offers without an item or a count are left out";
    EXPECT_EQ(g.slots.begin()->second.sellerId, 200001) << "an offer without a seller is the leader's";
    // 200002 is not among the described players, yet being listed as a member is enough.
    EXPECT_EQ(guilds.guildOf(200002), g.id);

    // A fresh scenario, so that any guild found at the end could only come from a failed load. A
    // missing file and a text cut off in the middle must both return false and leave nothing
    // behind.
    GuildScenario none;
    EXPECT_FALSE(none.load("missing.json", &error));
    std::ofstream("broken.json") << "{\"guilds\": [";
    EXPECT_FALSE(none.load("broken.json", &error));
    EXPECT_TRUE(none.guilds().empty());
}

}  // namespace
