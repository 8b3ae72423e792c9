// The guild and chat requests byte for byte, and the guild replies read from the bodies the stand-in
// server writes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Guild/GuildConfig.h"
#include "Game/Guild/GuildNames.h"
#include "Game/Guild/ItemMemberGuild.h"
#include "Game/Guild/ItemObjectGuild.h"
#include "Game/Guild/net/NotifyBuyItemGuild.h"
#include "Game/Guild/net/ReceiveGetAllGuild.h"
#include "Game/Guild/net/ReceiveGetChatGuild.h"
#include "Game/Guild/net/ReceiveGuildData.h"
#include "Game/Guild/net/SendBuyItemGuild.h"
#include "Game/Guild/net/SendCreateGuild.h"
#include "Game/Guild/net/SendEditInfoGuild.h"
#include "Game/Guild/net/SendFinishUnlockGuild.h"
#include "Game/Guild/net/SendGetAllGuild.h"
#include "Game/Guild/net/SendGetDataGuild.h"
#include "Game/Guild/net/SendGetDataShopUser.h"
#include "Game/Guild/net/SendMsgChat.h"
#include "Game/Guild/net/SendQuickFinishUnlockGuild.h"
#include "Game/Guild/net/SendResponseJoinGuild.h"
#include "Game/Guild/net/SendSearchGuild.h"
#include "Game/Guild/net/SendSellItemGuild.h"
#include "Game/Guild/net/SendUnlockGuild.h"
#include "Network/packet/CommandId.h"
#include "SingletonBase.h"
#include "engine/io/FileUtils.h"
#include "server/standin/GuildScenario.h"
#include "server/standin/Wire.h"
#include "support/Replies.h"

namespace {

using standin::Bytes;
using standin::WireWriter;

// Fills a request as the client would and hands back its body alone. The command id leaves through
// the reference, so one call gives both halves of what a case compares. The arguments are deduced
// by value, which is why text is passed as a std::string.
template <class Request, class... Args>
Bytes body(int& command, Args... args) {
    Request request;
    request.putData(args...);
    command = request.getCommandId();
    EXPECT_FALSE(request.writeOverflowed());
    // Copied out here because the request and its buffer end with this function.
    return Bytes(request.getData(), request.getData() + request.getSize());
}

// A reply payload: controller id, command id, error byte, body.
std::vector<char> payload(int command, const Bytes& b, int error = 0) {
    // The helper takes the error before the body, the other way round from this function.
    return testsupport::replyPayload(command, error, b);
}

// Wraps the body as a reply without error and parses it. The payload vector ends with this
// function, so all reading is done by readData in here and the tests look only at what it stored.
template <class Reply>
std::unique_ptr<Reply> read(int command, const Bytes& b) {
    const std::vector<char> p = payload(command, b);
    auto reply = std::make_unique<Reply>(p.data(), static_cast<int>(p.size()));
    reply->readData();
    return reply;
}

// Each case builds one request through body and compares every byte, so a swapped field or a
// changed width fails even when the values are right.
TEST(GuildPackets, RequestBodies) {
    struct Case {
        int command;
        std::function<Bytes(int&)> write;
        Bytes expected;
    };
    // The ids are plain numbers rather than the cmd constants, so a renumbered constant cannot
    // change both sides of the comparison at once.
    const std::vector<Case> cases = {
        {23001, [](int& c) { return body<SendGetAllGuild>(c); }, {111}},
        {23011, [](int& c) { return body<SendGetDataGuild>(c); }, {111}},
        {23014, [](int& c) { return body<SendQuickFinishUnlockGuild>(c); }, {111}},
        {23021, [](int& c) { return body<SendGetDataShopUser>(c); }, {111}},
        {23013, [](int& c) { return body<SendFinishUnlockGuild>(c); }, {}},
        {23009, [](int& c) { return body<SendUnlockGuild>(c, true); }, {1}},
        // Logo before level on the wire.
        {23004, [](int& c) { return body<SendCreateGuild>(c, std::string("abc"), 3, 5, true); },
         WireWriter().text("abc").i16(3).i32(5).u8(1).bytes()},
        {23016, [](int& c) { return body<SendSellItemGuild>(c, std::string("crop_wheat"), 4, 90, 5001, 2); },
         WireWriter().text("crop_wheat").i32(4).i32(90).i32(5001).i32(2).bytes()},
        {23017, [](int& c) { return body<SendBuyItemGuild>(c, 5001, 2, false, 90); },
         WireWriter().i32(5001).i32(2).u8(0).i32(90).bytes()},
        {23018, [](int& c) { return body<SendEditInfoGuild>(c, 5001, 12, 7, false, std::string("New")); },
         WireWriter().i32(5001).i32(12).i16(7).u8(0).text("New").bytes()},
        {23025, [](int& c) { return body<SendResponseJoinGuild>(c, 5001, 200002, false); },
         WireWriter().i32(5001).i32(200002).u8(0).bytes()},
        // Names and search texts go out as typed.
        {23050, [](int& c) { return body<SendSearchGuild>(c, std::string("a;b")); },
         WireWriter().text("a;b").bytes()},
        {23022, [](int& c) { return body<SendMsgChat>(c, std::string("hi")); },
         WireWriter().text("hi").bytes()},
    };
    for (const Case& c : cases) {
        int command = 0;
        // This must run before the id is compared: the call to write is what sets command, which
        // is still 0 until then.
        EXPECT_EQ(c.write(command), c.expected) << c.command;
        EXPECT_EQ(command, c.command);
    }
}

// The entry is written by the server's own guildEntry and read by the client's reply class, so the
// two sides cannot drift apart in field order or width. The record has distinct values, and the
// member count of 3 comes from the size of its member set.
TEST(GuildPackets, GuildListAndMemberListFromTheServersBodies) {
    standin::GuildRecord g;
    g.id = 5001;
    g.name = "Farmers";
    g.logo = 7;
    g.level = 2;
    g.levelRequire = 12;
    g.members = {1, 2, 3};
    auto list = read<ReceiveGetAllGuild>(
        cmd::kGetAllGuild, WireWriter().i16(1).raw(standin::GuildScenario::guildEntry(g)).bytes());
    ASSERT_FALSE(list->readPastEnd());
    // Stops the test here, since the next line takes the first element.
    ASSERT_EQ(list->guilds.size(), 1u);
    const ItemObjectGuild& entry = *list->guilds[0];
    EXPECT_EQ(entry.idGuild, 5001);
    EXPECT_EQ(entry.getNameGuild(), "Farmers");
    EXPECT_EQ(entry.level, 2);
    EXPECT_EQ(entry.numMember, 3);
    EXPECT_EQ(entry.levelRequire, 12);
    EXPECT_EQ(entry.idLogo, 7);
    // The picture path is built from the logo number: 7 gives icon_guild_7.
    EXPECT_EQ(entry.getNameAvatar(), "guild/icon_guild_7.png");

    // An empty member list still carries its guild id.
    auto none = read<ReceiveGuildData>(cmd::kGetGuild, WireWriter().i16(0).i32(5001).bytes());
    EXPECT_FALSE(none->readPastEnd());
    EXPECT_TRUE(none->members.empty());
    EXPECT_EQ(none->guildId, 5001);
}

TEST(GuildPackets, CountsBeyondThePayloadAreBoundedAndMarkTheReplyShort) {
    // The count claims 30000 guilds but only four bytes follow it, less than one entry. The
    // half-read entry must not be kept, so the list stays empty and the reply is marked as read
    // past its end.
    auto guilds = read<ReceiveGetAllGuild>(cmd::kGetAllGuild, WireWriter().i16(30000).i32(1).bytes());
    EXPECT_TRUE(guilds->readPastEnd());
    EXPECT_TRUE(guilds->guilds.empty());
    // A negative count is read as no records.
    auto chat = read<ReceiveGetChatGuild>(cmd::chat::kGetGuildChat, WireWriter().i16(-5).bytes());
    EXPECT_TRUE(chat->records.empty());
}

// The short form holds at most nine bytes, not nine characters, and gives up a byte rather than
// split a character. Asking with false returns the full name, so shortening must leave the stored
// one untouched.
TEST(GuildPackets, ShortNamesCutOnACodePointBoundary) {
    struct Case {
        std::string name;
        std::string shortForm;
    };
    // The last literal is written in two pieces because a hex escape takes in every hex digit
    // after it: a, b and c would otherwise become part of the last byte.
    const std::vector<Case> cases = {
        {"12345678", "12345678"},
        {"123456789", "123456789"},
        {"123456789012", "123456789"},
        // "é" is two bytes starting at byte 8: cutting at 9 would split it.
        {"12345678\xC3\xA9xyz", "12345678"},
        // A three-byte character ending at byte 9 stays whole.
        {"123456\xE2\x82\xAC"
         "abc",
         "123456\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        ItemObjectGuild guild;
        guild.setNameGuild(c.name);
        EXPECT_EQ(guild.getNameGuild(true), c.shortForm) << c.name;
        EXPECT_EQ(guild.getNameGuild(false), c.name);
    }
}

TEST(GuildPackets, SettingsComeFromTheClanFile) {
    // Set before the settings are asked for anything, so that files are looked up under common.
    eng::FileUtils::getInstance().setSearchPaths({"common"});
    GuildConfig* settings = GuildConfig::share();
    // Levels 0 and 4 answer with the 50 of level 3. Treating 0 as the lowest level would give the
    // 20 of level 1 instead.
    EXPECT_EQ(settings->getMaxMemByLevel(0), 50);
    EXPECT_EQ(settings->getMaxMemByLevel(4), 50);
    EXPECT_EQ(settings->getMaxMemByLevel(3), 50);
    EXPECT_EQ(settings->getMaxMemByLevel(1), 20);
    // A time of 0 is priced as the whole unlock time, not as free.
    EXPECT_EQ(settings->getRubyQuickTime(0), settings->getRubyQuickTime(settings->getTimeUnlock()));
    EXPECT_EQ(settings->getRubyQuickTime(1), 10);
    EXPECT_EQ(settings->getPriceCreateGuild(), 5000);
    EXPECT_EQ(settings->getSlotShopMaxGuild(), 8);
    // Clears the singletons so that the next test does not inherit them. The settings pointer must
    // not be used after this.
    SingletonBase::destroyAll();
}

}  // namespace
