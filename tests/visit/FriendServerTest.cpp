// The friend lists against the stand-in server: the first load's requests and the lists built from the
// answers, following the visited farm's owner, and the social friends' ids split over requests that fit.
#include <gtest/gtest.h>

#include "Game/Friend/net/SendGetInfoFriendFacebook.h"
#include "Network/packet/CommandId.h"
#include "Utility/FriendObj.h"
#include "VisitFixture.h"
#include "support/ServerRequests.h"

namespace visittest {
namespace {

class FriendServer : public VisitSession {
  protected:
    bool listsArrived() {
        return nettest::stepUntil([&] {
            return friendMgr->getObjectFriend(kFriend) && friendMgr->isFriendFollowing(900003) &&
                   friendMgr->getFollowerList().size() == 2;
        });
    }
};

TEST_F(FriendServer, TheFirstLoadAsksForTheListsAndTheBarShowsThem) {
    loadOwnFarm();
    friendMgr->initGame();
    ASSERT_TRUE(listsArrived());
    // The load asked for the lists too, so they can be there before the server has read these requests.
    ASSERT_TRUE(nettest::stepUntil([&] { return server.requests().size() >= 3; }));
    EXPECT_EQ(commands(), (std::vector<int>{cmd::kGetDataNpcFriend, cmd::kGetFollower, cmd::kGetFollowing}));
    EXPECT_EQ(server.requestsFor(cmd::kGetDataNpcFriend)[0].body, userId(111));
    EXPECT_EQ(server.requestsFor(cmd::kGetFollower)[0].body, WireWriter().u8(111).bytes());
    EXPECT_EQ(server.requestsFor(cmd::kGetFollowing)[0].body, WireWriter().u8(111).bytes());

    // The neighbour first, then by level: 900001 (12), 900002 (9), 900003 (5, followed, asking for help).
    std::vector<int> rows;
    for (const FriendObj* r : friendMgr->getFriendShowList()) rows.push_back(r->uid);
    EXPECT_EQ(rows, (std::vector<int>{1, 900001, kFriend, 900003}));
    ASSERT_EQ(friendMgr->getFriendHelpList().size(), 1u);
    EXPECT_EQ(friendMgr->getFriendHelpList()[0]->uid, 900003);
    EXPECT_EQ(friendMgr->getObjectFollowing(900003)->avatar, "https://example.invalid/avatar/birch.png");
    EXPECT_EQ(friendMgr->getFollowerList()[0]->uid, 900004);  // by level
}

TEST_F(FriendServer, FollowingTheVisitedOwnerReachesTheServerAndSurvivesAReload) {
    loadOwnFarm();
    friendMgr->initGame();
    ASSERT_TRUE(listsArrived());
    ASSERT_TRUE(friendMgr->visitFriendFromId(kFriend));
    ASSERT_TRUE(finishLoad());
    testsupport::clearRequests(server);

    friendMgr->doFollowAndDefollowingCurUser(true);
    ASSERT_TRUE(server.waitForCommand(cmd::kFollow));
    EXPECT_EQ(server.requestsFor(cmd::kFollow)[0].body, userId(kFriend));
    EXPECT_TRUE(friendMgr->isFriendFollowing(kFriend));
    EXPECT_EQ(friendMgr->getObjectFollowing(kFriend)->socialId, "100000002");

    // The follow lists asked for again hold the new followed player, from the server this time.
    friendMgr->reloadFollowFriend();
    EXPECT_FALSE(friendMgr->isFriendFollowing(kFriend));
    ASSERT_TRUE(nettest::stepUntil([&] { return friendMgr->isFriendFollowing(kFriend); }));
    EXPECT_EQ(commands(), (std::vector<int>{cmd::kFollow, cmd::kGetFollower, cmd::kGetFollowing}));

    friendMgr->doFollowAndDefollowingCurUser(false);
    ASSERT_TRUE(server.waitForCommand(cmd::kDefollow));
    EXPECT_EQ(server.requestsFor(cmd::kDefollow)[0].body, userId(kFriend));
    EXPECT_FALSE(friendMgr->isFriendFollowing(kFriend));
}

TEST_F(FriendServer, SocialIdsAreSplitOverRequestsThatFit) {
    loadOwnFarm();
    std::vector<std::string> ids(900, std::string(18, '0'));
    ids.push_back("100000003");
    ids.push_back(std::string(20000, 'x'));  // no request can hold it
    friendMgr->sendGetInfoFriendFromSocial({}, cmd::kGetInfoFriendFacebook);
    friendMgr->sendGetInfoFriendFromSocial(ids, cmd::kGetInfoFriendVuri);
    ASSERT_TRUE(server.waitForCommand(cmd::kGetInfoFriendVuri, 2));
    const auto requests = server.requestsFor(cmd::kGetInfoFriendVuri);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(server.requestsFor(cmd::kGetInfoFriendFacebook).empty());
    size_t total = 0;
    for (const auto& r : requests) {
        EXPECT_LE(r.body.size(), static_cast<size_t>(SendGetInfoFriendFacebook::kCapacity));
        WireReader in(r.body);
        const int n = in.i16();
        for (int i = 0; i < n; ++i) in.text();
        EXPECT_TRUE(in.ok());
        EXPECT_EQ(in.left(), 0u);
        total += n;
    }
    EXPECT_EQ(total, 901u);
}

}  // namespace
}  // namespace visittest
