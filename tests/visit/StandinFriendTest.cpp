// The stand-in server's friend file: what it accepts, and the friend replies it writes, read back with
// the client's reply classes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Game/Friend/net/ReceiveGetFollowing.h"
#include "Game/Friend/net/ReceiveGetFriendList.h"
#include "Game/Production/net/ReceiveGetFieldData.h"
#include "Network/packet/CommandId.h"
#include "server/standin/FarmScenario.h"
#include "server/standin/FriendFarm.h"
#include "support/Replies.h"

namespace {

const std::string kAssets = std::string(FARM_TEST_ASSETS) + "/standin/";

// The two checks catch opposite mistakes: reading past the end means the server wrote too little,
// bytes remaining mean it wrote too much.
template <class Reply>
void readBack(Reply& reply) {
    reply.readData();
    EXPECT_FALSE(reply.readPastEnd());
    EXPECT_EQ(reply.remaining(), 0);
}

std::vector<char> payloadOf(int command, const standin::Bytes& body) {
    return testsupport::replyPayload(command, 0, body);
}

TEST(StandinFriendFile, OnlyAFriendWithAFarmAndAProfileIsAccepted) {
    standin::FriendFarm friends;
    std::string error;
    EXPECT_FALSE(friends.load("/nonexistent/friend.json", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    const std::string noProfile = ::testing::TempDir() + "friend_without_profile.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before load() opens it.
    std::ofstream(noProfile) << R"({"own": {"fields": []}})";
    EXPECT_FALSE(friends.load(noProfile, &error));
    EXPECT_NE(error.find("no visitable friend"), std::string::npos);
    std::remove(noProfile.c_str());
    // Two refused loads leave no friend id behind.
    EXPECT_EQ(friends.friendId(), 0);
    // A friend file has no friend file beside it.
    EXPECT_FALSE(friends.loadBeside(kAssets + standin::FriendFarm::kFileName));
    ASSERT_TRUE(friends.loadBeside(kAssets + "farm.json", &error)) << error;
    EXPECT_EQ(friends.friendId(), 900002);
}

TEST(StandinFriendFile, RepliesReadWholeWithTheClientsClasses) {
    standin::FarmScenario farm;
    ASSERT_TRUE(farm.load(kAssets + "farm.json"));
    standin::FriendFarm friends;
    ASSERT_TRUE(friends.loadBeside(kAssets + "farm.json"));
    standin::GameServerStandin server;
    friends.install(server, farm);  // sets the farm that answers other owners

    const standin::Reply fields = friends.farmData("900002", "FieldModel", 1700000000LL);
    ASSERT_EQ(fields.commandId, 2001);
    // This buffer is reused for the replies below. Assigning it again drops the bytes the previous
    // reply was given, so each reply must be read before the next assignment.
    std::vector<char> payload = payloadOf(cmd::kGetFarmData, fields.body);
    ReceiveGetFieldData friendFields(payload.data(), static_cast<int>(payload.size()));
    readBack(friendFields);
    ASSERT_EQ(friendFields.fields.size(), 2u);
    EXPECT_EQ(friendFields.fields[0].autoId, 1101);
    // Another owner is the farm description's friend; a data set nobody describes is not answered.
    payload = payloadOf(cmd::kGetFarmData, friends.farmData("900001", "FieldModel", 0).body);
    ReceiveGetFieldData otherFields(payload.data(), static_cast<int>(payload.size()));
    readBack(otherFields);
    EXPECT_EQ(otherFields.fields.size(), 1u);
    // Command 0 marks a reply that is not to be sent.
    EXPECT_EQ(friends.farmData("900002", "FishingModel", 0).commandId, 0);

    payload = payloadOf(cmd::kGetDataNpcFriend, friends.friendListBody());
    ReceiveGetFriendList list(payload.data(), static_cast<int>(payload.size()));
    readBack(list);
    EXPECT_EQ(list.friends.size(), 3u);

    // ReceiveGetFollowing expects an avatar list at the end, so the body has to include one to be
    // consumed exactly.
    payload = payloadOf(cmd::kGetFollowing, standin::FriendFarm::followBody(friends.following(), true));
    ReceiveGetFollowing following(payload.data(), static_cast<int>(payload.size()));
    readBack(following);
    EXPECT_EQ(following.userIds, (std::vector<int>{900003}));

    // Social ids find players of every list, each once; unknown ids find nobody.
    payload = payloadOf(cmd::kGetInfoFriendFacebook,
                        friends.socialFriendsBody({"100000004", "nobody", "100000002"}));
    ReceiveGetInfoFriendFacebook social(payload.data(), static_cast<int>(payload.size()));
    readBack(social);
    // The expected order is that of the ids asked for, with the unknown one skipped and no gap
    // left in its place.
    EXPECT_EQ(social.userIds, (std::vector<int>{900004, 900002}));
}

}  // namespace
