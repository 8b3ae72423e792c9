// The friend commands on the wire: every request's body byte for byte, and the readers of the friend
// lists, the profile and the social and follow lists, whole and cut short.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Friend/net/ReceiveGetFollower.h"
#include "Game/Friend/net/ReceiveGetFollowing.h"
#include "Game/Friend/net/ReceiveGetFriendList.h"
#include "Game/Friend/net/SendDefollow.h"
#include "Game/Friend/net/SendFollow.h"
#include "Game/Friend/net/SendGetDataNPCFriend.h"
#include "Game/Friend/net/SendGetFollower.h"
#include "Game/Friend/net/SendGetFollowing.h"
#include "Game/Friend/net/SendGetFriendData.h"
#include "Game/Friend/net/SendGetFriendList.h"
#include "Game/Friend/net/SendGetInfoFriendFacebook.h"
#include "Game/Friend/net/SendGetPlayerInfoSocial.h"
#include "Game/Friend/net/SendResSaveAvatarFace.h"
#include "Game/RoadShop/net/SendGetShopData.h"
#include "Game/Social/net/ReceiveGetInfoFriendFacebook.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGetSocialPlayerInfo.h"
#include "Utility/FriendObj.h"
#include "farmload/FarmBytes.h"

namespace {

using farmtest::body;
using farmtest::Bytes;
using farmtest::ReplyBuilder;

// Checks the friend commands without a server, in both directions. Requests are built through the
// factories in RequestCase and compared with literal byte arrays, so one loop can check unrelated
// packet classes. Replies go the other way: ReplyBuilder assembles a payload, a Receive class is
// given its bytes, and readData() fills the fields that the test inspects. entry() and
// followPayload() write the two repeated layouts, with counts or a cut that the tests use to make
// a body disagree with itself.
struct RequestCase {
    const char* name;
    std::function<std::unique_ptr<CPacket>()> make;
    int command;
    Bytes bytes;
};

// Wraps a Request whose whole input goes through putData(). The arguments are captured by value
// because the returned factory runs later, in the test's loop, when the parameters of made() no
// longer exist. Request needs a default constructor.
template <class Request, class... Args>
std::function<std::unique_ptr<CPacket>()> made(Args... args) {
    return [=] {
        auto r = std::make_unique<Request>();
        r->putData(args...);
        return std::unique_ptr<CPacket>(std::move(r));
    };
}

TEST(FriendRequests, BodiesAreByteExact) {
    // made() does not fit here: this request takes its owner and data set from members, which have
    // to be set before putData() writes them into the body.
    auto friendData = [] {
        auto r = std::make_unique<SendGetFriendData>();
        r->ownerId = "-12";
        r->dataSet = "Storage";
        r->putData();
        return std::unique_ptr<CPacket>(std::move(r));
    };
    // One request class serves two commands with the same body, so the command is handed to
    // putData() and only getCommandId() tells the two cases apart.
    auto social = [](int command) {
        return [command] {
            auto r = std::make_unique<SendGetInfoFriendFacebook>();
            r->socialIds = {"7", "42"};
            r->putData(command);
            return std::unique_ptr<CPacket>(std::move(r));
        };
    };
    // In the expected bytes a string is a two-byte length and its characters, an integer four
    // bytes with the highest first: 900002 is 0x000DBBA2, so 00 0D BB A2, and -2 becomes FF FF FF
    // FE. The following and followers requests carry a single byte instead, while the npc request
    // sends the same 111 as a full integer.
    const std::vector<RequestCase> cases = {
        {"friend data", friendData, 12001, {0, 3, '-', '1', '2', 0, 7, 'S', 't', 'o', 'r', 'a', 'g', 'e', 0}},
        {"friend list", made<SendGetFriendList>(5, std::string("ab")), 12002, {0, 0, 0, 5, 0, 2, 'a', 'b'}},
        {"road shop", made<SendGetShopData>(900002), 11002, {0x00, 0x0D, 0xBB, 0xA2}},
        {"profile", made<SendGetPlayerInfoSocial>(1), 1015, {0, 0, 0, 1}},
        {"facebook friends", social(12003), 12003, {0, 2, 0, 1, '7', 0, 2, '4', '2'}},
        {"messaging friends", social(12010), 12010, {0, 2, 0, 1, '7', 0, 2, '4', '2'}},
        {"npc friends", made<SendGetDataNPCFriend>(), 12004, {0, 0, 0, 111}},
        {"follow", made<SendFollow>(-2), 12005, {0xFF, 0xFF, 0xFF, 0xFE}},
        {"following", made<SendGetFollowing>(), 12006, {111}},
        {"followers", made<SendGetFollower>(), 12007, {111}},
        {"defollow", made<SendDefollow>(258), 12008, {0, 0, 1, 2}},
        {"avatar", made<SendResSaveAvatarFace>(std::string("u")), 12009, {0, 1, 'u'}},
    };
    for (const RequestCase& c : cases) {
        std::unique_ptr<CPacket> p = c.make();
        EXPECT_EQ(p->getCommandId(), c.command) << c.name;
        EXPECT_EQ(p->getControllerId(), 1) << c.name;
        EXPECT_EQ(body(*p), c.bytes) << c.name;
        // Matching bytes alone would not show that the packet's own overflow flag stayed clear.
        EXPECT_FALSE(p->writeOverflowed()) << c.name;
    }
}

TEST(FriendRequests, SocialIdsBeyondTheBufferAreRefusedNotWrittenPast) {
    SendGetInfoFriendFacebook request;
    request.socialIds.assign(1000, std::string(20, 'x'));  // 22,002 bytes for a 10,000-byte buffer
    // Confirms that the input really exceeds the buffer; if the capacity were raised above 22,002,
    // this line would fail instead of the test silently checking nothing.
    EXPECT_GT(SendGetInfoFriendFacebook::bodySize(request.socialIds), SendGetInfoFriendFacebook::kCapacity);
    request.putData(12003);
    EXPECT_TRUE(request.writeOverflowed());
    EXPECT_LE(request.getSize(), SendGetInfoFriendFacebook::kCapacity);
    // Two bytes for the count, then two bytes of length plus the text for each id: "ab" takes 4
    // and "c" takes 3, 9 in all. Callers that split ids over several requests depend on this sum.
    EXPECT_EQ(SendGetInfoFriendFacebook::bodySize({"ab", "c"}), 2 + 4 + 3);
}

// Writes one friend in the order the reader expects: uid, level, name, avatar, farm name, social
// id. Avatar and farm name are derived from the name, yet all differ, so two swapped strings would
// show up in the checks.
void entry(ReplyBuilder& r, int uid, int level, const std::string& name, const std::string& social) {
    r.putInt(uid);
    r.putInt(level);
    r.putString(name);
    r.putString("pic/" + name);
    r.putString(name + " farm");
    r.putString(social);
}

// The payload is built under the npc command here and under the friend list command in the next
// test; ReceiveGetFriendList reads the same layout for both.
TEST(FriendReplies, FriendListEntriesBecomePlayerRecordsInBodyOrder) {
    ReplyBuilder r(cmd::kGetDataNpcFriend, 0);
    r.putShort(2);
    entry(r, 7, 12, "ash", "-1");
    entry(r, 1, 3, "vale", "55");
    const Bytes payload = r.bytes();
    ReceiveGetFriendList reply(reinterpret_cast<const char*>(payload.data()),
                               static_cast<int>(payload.size()));
    reply.readData();
    EXPECT_FALSE(reply.readPastEnd());
    ASSERT_EQ(reply.friends.size(), 2u);
    const FriendObj& first = *reply.friends[0];
    EXPECT_EQ(first.uid, 7);
    EXPECT_EQ(first.level, 12);
    EXPECT_EQ(first.name, "ash");
    EXPECT_EQ(first.avatar, "pic/ash");
    EXPECT_EQ(first.farmName, "ash farm");
    EXPECT_EQ(first.socialId, "-1");
    EXPECT_EQ(first.kind, FriendObj::kPlayer);
    // Neither flag is part of an entry on the wire, so these two lines check the values a freshly
    // read record starts with.
    EXPECT_FALSE(first.followed);
    EXPECT_FALSE(first.needHelp);
    EXPECT_FALSE(first.isNpc());  // social id "-1" alone does not make the neighbour
    // Uid 1 decides this, although the entry's social id is an ordinary "55".
    EXPECT_TRUE(reply.friends[1]->isNpc());
}

TEST(FriendReplies, CutAndEmptyFriendListsYieldOnlyWholeEntries) {
    // The count written and the entries that follow are set separately, so the announced number
    // can be larger or smaller than what the body holds.
    struct Case {
        const char* name;
        int count;
        int entries;
        bool cutLast;
        size_t expected;
    };
    const Case cases[] = {
        {"negative count", -3, 0, false, 0},
        {"zero count", 0, 1, false, 0},
        {"count beyond the body", 5, 2, false, 2},
        {"last entry cut", 2, 2, true, 1},
    };
    for (const Case& c : cases) {
        ReplyBuilder r(cmd::kGetFriendList, 0);
        r.putShort(c.count);
        for (int i = 0; i < c.entries; ++i) entry(r, 10 + i, i, "n" + std::to_string(i), "s");
        Bytes payload = r.bytes();
        // The last field is the social id "s", two length bytes and one character. Dropping 3
        // bytes removes exactly that field, and the entry is discarded although its other five
        // fields are complete.
        if (c.cutLast) payload.resize(payload.size() - 3);
        ReceiveGetFriendList reply(reinterpret_cast<const char*>(payload.data()),
                                   static_cast<int>(payload.size()));
        reply.readData();
        EXPECT_EQ(reply.friends.size(), c.expected) << c.name;
    }
    // A body that ends before its count is an empty list.
    ReplyBuilder header(cmd::kGetDataNpcFriend, 3);
    const Bytes payload = header.bytes();
    ReceiveGetFriendList reply(reinterpret_cast<const char*>(payload.data()),
                               static_cast<int>(payload.size()));
    reply.readData();
    EXPECT_TRUE(reply.friends.empty());
    // The error code comes through even though the body holds nothing to read.
    EXPECT_EQ(reply.getErrorCode(), 3);
}

TEST(FriendReplies, ProfileReadsEveryField) {
    ReplyBuilder r(cmd::kGetPlayerInfoSocial, 0);
    r.putInt(900002);
    r.putString("Willow farm");
    r.putInt(9);
    r.putString("pic");
    r.putString("willow");
    r.putByte(2);  // any byte but 0 allows the visit
    r.putString("100000002");
    const Bytes payload = r.bytes();
    ReceiveGetSocialPlayerInfo reply(reinterpret_cast<const char*>(payload.data()),
                                     static_cast<int>(payload.size()));
    reply.readData();
    // Together with the field checks this shows that the profile's last string was still inside
    // the payload.
    EXPECT_FALSE(reply.readPastEnd());
    EXPECT_EQ(reply.userId, 900002);
    EXPECT_EQ(reply.farmName, "Willow farm");
    EXPECT_EQ(reply.level, 9);
    EXPECT_EQ(reply.avatar, "pic");
    EXPECT_EQ(reply.userName, "willow");
    EXPECT_TRUE(reply.visitFacebook);
    EXPECT_EQ(reply.facebookId, "100000002");
}

// Five lists (social ids, levels, farm names, user ids, help flags) and, for the follow lists, avatars.
Bytes followPayload(int command, int players, int avatars, int cutBytes = 0) {
    // Each list carries its own count. Levels start at 10 and user ids at 500, so reading one
    // integer list in place of the other would be noticed.
    ReplyBuilder r(command, 0);
    r.putShort(players);
    for (int i = 0; i < players; ++i) r.putString("s" + std::to_string(i));
    r.putShort(players);
    for (int i = 0; i < players; ++i) r.putInt(10 + i);
    r.putShort(players);
    for (int i = 0; i < players; ++i) r.putString("f" + std::to_string(i));
    r.putShort(players);
    for (int i = 0; i < players; ++i) r.putInt(500 + i);
    r.putShort(players);
    for (int i = 0; i < players; ++i) r.putByte(i % 2);
    // A negative number leaves the avatar list out completely, count included; 0 would still write
    // a count of zero.
    if (avatars >= 0) {
        r.putShort(avatars);
        for (int i = 0; i < avatars; ++i) r.putString("a" + std::to_string(i));
    }
    Bytes payload = r.bytes();
    // Cuts from the end of the payload. cutBytes must not exceed the payload's size, because the
    // unsigned subtraction would wrap to a huge length.
    payload.resize(payload.size() - cutBytes);
    return payload;
}

TEST(FriendReplies, FollowListsKeepTheirOwnCounts) {
    // Three players but one avatar: the shorter list must neither shorten the others nor be padded
    // to three.
    const Bytes payload = followPayload(cmd::kGetFollowing, 3, 1);
    ReceiveGetFollowing reply(reinterpret_cast<const char*>(payload.data()),
                              static_cast<int>(payload.size()));
    reply.readData();
    EXPECT_FALSE(reply.wasCut());
    EXPECT_EQ(reply.socialIds, (std::vector<std::string>{"s0", "s1", "s2"}));
    EXPECT_EQ(reply.levels, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(reply.userIds, (std::vector<int>{500, 501, 502}));
    EXPECT_EQ(reply.needHelp, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(reply.avatars, (std::vector<std::string>{"a0"}));

    // The social friends' reply has no avatar list; the followers' is laid out as the followed one.
    const Bytes social = followPayload(cmd::kGetInfoFriendFacebook, 2, -1);
    ReceiveGetInfoFriendFacebook friends(reinterpret_cast<const char*>(social.data()),
                                         static_cast<int>(social.size()));
    friends.readData();
    EXPECT_EQ(friends.farmNames, (std::vector<std::string>{"f0", "f1"}));
    // Nothing left over means the reader stopped after the help flags, where this reply ends.
    EXPECT_EQ(friends.remaining(), 0);
    const Bytes followers = followPayload(cmd::kGetFollower, 2, 2);
    ReceiveGetFollower back(reinterpret_cast<const char*>(followers.data()),
                            static_cast<int>(followers.size()));
    back.readData();
    EXPECT_EQ(back.avatars.size(), 2u);
}

TEST(FriendReplies, ACutFollowListKeepsWhatCameWhole) {
    // 3 players with 3 avatars; cutting into the last help flag leaves two flags and no avatars.
    const Bytes whole = followPayload(cmd::kGetFollowing, 3, 3);
    // Two bytes of count, then three strings such as "a0" at 4 bytes each, 14 in all. Cutting one
    // byte more also takes the third help flag, while the flag count in front still says 3.
    const int avatarBytes = 2 + 3 * 4;
    const Bytes payload = followPayload(cmd::kGetFollowing, 3, 3, avatarBytes + 1);
    ASSERT_LT(payload.size(), whole.size());
    ReceiveGetFollowing reply(reinterpret_cast<const char*>(payload.data()),
                              static_cast<int>(payload.size()));
    reply.readData();
    EXPECT_TRUE(reply.wasCut());
    // The user ids come before the flags in the body, so the cut does not reach them.
    EXPECT_EQ(reply.userIds.size(), 3u);
    EXPECT_EQ(reply.needHelp.size(), 2u);
    EXPECT_TRUE(reply.avatars.empty());
}

}  // namespace
