// The friend manager's lists from the server's replies and the social managers' maps: the order the
// friend bar shows, who is listed, the help tab, following and unfollowing, followers, social logout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/net/ReceiveGetFollowing.h"
#include "Game/Friend/net/ReceiveGetFriendList.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGetSocialPlayerInfo.h"
#include "Utility/DataMgr.h"
#include "Utility/FriendObj.h"
#include "farmload/FarmBytes.h"
#include "support/LogCapture.h"
#include "support/NetworkFixture.h"

namespace {

using farmtest::Bytes;
using farmtest::ReplyBuilder;

// The own player's uid, which no friend list may show.
constexpr int kMe = 100;

// One row for either payload builder. needHelp travels only in follow lists; friendList() doesn't
// send it.
struct Player {
    int uid;
    int level;
    bool needHelp = false;
    std::string avatar = "pic";
};

// Gives each test a new DataMgr and FriendMgr and feeds them replies built field by field. Friend
// lists go straight to initData(), follow lists through the manager's network listener, and social
// friends through the map held here. shown() and help() reduce the two tabs to uids for
// comparison.
class FriendLists : public nettest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dataMgr = new DataMgr();
        // Set before the manager exists, so the own uid is known when the first list arrives.
        dataMgr->getMyInfo()->setUId(kMe);
        friends = std::make_unique<FriendMgr>();
    }
    void TearDown() override {
        // The manager goes first, so it doesn't outlive the social friends and the DataMgr it has
        // been working with.
        friends.reset();
        social.clear();
        delete dataMgr;
        dataMgr = nullptr;
        EngineTest::TearDown();
    }

    // Sends whole records one after another behind a single count. The prefixes n, f and s make
    // each text of a player different, so a check shows which field was used. The players follow
    // even when error is set, so a test can prove they are ignored.
    static Bytes friendList(const std::vector<Player>& players, int error = 0) {
        ReplyBuilder r(cmd::kGetDataNpcFriend, error);
        r.putShort(static_cast<int>(players.size()));
        for (const Player& p : players) {
            r.putInt(p.uid);
            r.putInt(p.level);
            r.putString("n" + std::to_string(p.uid));
            r.putString(p.avatar);
            r.putString("f" + std::to_string(p.uid));
            r.putString("s" + std::to_string(p.uid));
        }
        return r.bytes();
    }
    void giveFriendList(const std::vector<Player>& players, int error = 0) {
        const Bytes payload = friendList(players, error);
        ReceiveGetFriendList reply(reinterpret_cast<const char*>(payload.data()),
                                   static_cast<int>(payload.size()));
        reply.readData();
        friends->initData(&reply);
    }
    // A follow-list reply (12006 followed, 12007 followers) whose avatar list may be shorter.
    static Bytes followList(int command, const std::vector<Player>& players, size_t avatars) {
        // Sends one list for each field, each with a count of its own, instead of whole records.
        // avatars must not exceed the number of players, because the last loop indexes players
        // with it.
        ReplyBuilder r(command, 0);
        const int n = static_cast<int>(players.size());
        r.putShort(n);
        for (const Player& p : players) r.putString("s" + std::to_string(p.uid));
        r.putShort(n);
        for (const Player& p : players) r.putInt(p.level);
        r.putShort(n);
        for (const Player& p : players) r.putString("f" + std::to_string(p.uid));
        r.putShort(n);
        for (const Player& p : players) r.putInt(p.uid);
        r.putShort(n);
        for (const Player& p : players) r.putByte(p.needHelp ? 1 : 0);
        r.putShort(static_cast<int>(avatars));
        for (size_t i = 0; i < avatars; ++i) r.putString(players[i].avatar);
        return r.bytes();
    }
    // The game's request for a follow list, as the friend bar's load sends it: its answer is read
    // only for one in flight.
    void ask(int command) {
        // Any command other than kGetFollowing asks for the followers. Each reply settles one
        // request, so a test asks once for every reply it offers.
        if (command == cmd::kGetFollowing)
            friends->doGetFollowing();
        else
            friends->doGetFollower();
    }
    bool offer(const Bytes& payload) {
        // The command id sits big-endian in bytes 1 and 2: 12006 is 0x2EE6, so 0x2E comes first
        // and 0xE6 second.
        const int command = (payload[1] << 8) | payload[2];
        return friends->onListenerNetwork(command, reinterpret_cast<const char*>(payload.data()),
                                          static_cast<int>(payload.size()));
    }
    // Keeps the row order and any repeats, as several tests expect the same uid twice.
    std::vector<int> shown() const {
        std::vector<int> out;
        for (const FriendObj* r : friends->getFriendShowList()) out.push_back(r->uid);
        return out;
    }
    std::vector<int> help() const {
        std::vector<int> out;
        for (const FriendObj* r : friends->getFriendHelpList()) out.push_back(r->uid);
        return out;
    }
    // The map owns the record. The returned pointer holds until the map is cleared or the same id
    // is given again, which destroys the earlier record.
    FriendObj* socialFriend(const std::string& id, int uid, int level, const std::string& farmName) {
        auto r = std::make_unique<FriendObj>();
        r->uid = uid;
        r->level = level;
        r->name = "social " + id;
        r->farmName = farmName;
        r->socialId = id;
        return (social[id] = std::move(r)).get();
    }
    // Makes uid the visited player, the one doFollowAndDefollowingCurUser() then acts on.
    void showFarmOf(int uid) {
        auto info = std::make_unique<UserInfo>();
        info->setUId(uid);
        info->setFarmName("farm " + std::to_string(uid));
        dataMgr->showVisitedPlayer(std::move(info));
    }

    std::unique_ptr<FriendMgr> friends;
    SocialFriendMap social;
};

TEST_F(FriendLists, TheNeighbourComesFirstThenTheHighestLevels) {
    // Uid 1 leads although its level 3 is the lowest. Players 8 and 9 tie at level 12, so either
    // order of the two is accepted.
    giveFriendList({{7, 5}, {8, 12}, {1, 3}, {9, 12}});
    const std::vector<int> order = shown();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], 1);
    EXPECT_TRUE((order[1] == 8 && order[2] == 9) || (order[1] == 9 && order[2] == 8));
    EXPECT_EQ(order[3], 7);
    FriendObj neighbour;
    neighbour.uid = 1;
    // Sorting needs a comparison that is false for an element against itself. A rule that puts uid
    // 1 first without looking at the other side would break that, and std::sort would then have
    // undefined behaviour.
    EXPECT_FALSE(FriendMgr::sortFriendObject(&neighbour, &neighbour));
}

TEST_F(FriendLists, TheOwnPlayerRepeatsAndFailedListsAreNotListed) {
    // At level 30 the own player would head the list if it weren't left out.
    giveFriendList({{kMe, 30}, {7, 5}});
    EXPECT_EQ(shown(), (std::vector<int>{7}));
    EXPECT_TRUE(friends->isNpcFriendOwner(7));
    EXPECT_FALSE(friends->isNpcFriendOwner(kMe));
    // The same list again (after a reconnect) lists nobody twice; a failed one changes nothing.
    giveFriendList({{7, 6}, {8, 2}});
    EXPECT_EQ(shown(), (std::vector<int>{7, 8}));
    EXPECT_EQ(friends->getObjectFriendNpc(7)->level, 5);  // the first record stays
    // Error 1 with a level 40 player, who would come first if the list were taken.
    giveFriendList({{9, 40}}, 1);
    EXPECT_EQ(shown(), (std::vector<int>{7, 8}));
    // A null reply has to be tolerated; getting past the call is the check.
    friends->initData(nullptr);
}

TEST_F(FriendLists, SocialFriendsWhoPlayAreTakenUnlessListedElsewhere) {
    giveFriendList({{50, 4}});
    // Only a and b qualify. c has level 0, d has no uid, e is the own player, and f is already
    // listed as an NPC friend.
    socialFriend("a", 20, 3, "Tillora");
    socialFriend("b", 21, 8, "Oak farm");
    socialFriend("c", 22, 0, "no level");
    socialFriend("d", 0, 9, "no game account");
    socialFriend("e", kMe, 9, "the player");
    socialFriend("f", 50, 9, "an NPC friend");
    friends->addFriendSocialToList(social);
    EXPECT_TRUE(friends->isFriendOwner(20));
    EXPECT_TRUE(friends->isFriendOwner(21));
    for (int uid : {22, 0, kMe, 50}) EXPECT_FALSE(friends->isFriendOwner(uid)) << uid;
    EXPECT_EQ(social["a"]->name, "social a");  // the default farm name keeps the social name
    EXPECT_EQ(social["b"]->name, "Oak farm");
    // Rows are added without sorting: 20 at level 3 stays ahead of 21 at level 8, and the NPC
    // friend follows a second time after them.
    friends->putAllToShowList();
    EXPECT_EQ(shown(), (std::vector<int>{50, 20, 21, 50}));  // the NPC list was shown already

    // Logging out drops the social friends from both tabs at once.
    friends->logOutSocial(0);
    EXPECT_EQ(shown(), (std::vector<int>{50}));
    EXPECT_FALSE(friends->isFriendOwner(20));
}

TEST_F(FriendLists, FollowedPlayersJoinTheTabsWithTheirFlags) {
    giveFriendList({{7, 5}});
    // Without this request the reply below would not be read.
    ask(cmd::kGetFollowing);
    EXPECT_TRUE(
        offer(followList(cmd::kGetFollowing, {{30, 9, true, "p30"}, {31, 2, false, "p31"}, {30, 9}}, 1)));
    // Followed players are sorted in with the NPC friend by level, 9, 5, 2. The repeated 30 is
    // listed once, which is why the number followed below is 2.
    EXPECT_EQ(shown(), (std::vector<int>{30, 7, 31}));
    EXPECT_EQ(help(), (std::vector<int>{30}));
    const FriendObj* first = friends->getObjectFollowing(30);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->followed);
    // A follow list carries no player name, so the farm name fills that field.
    EXPECT_EQ(first->name, "f30");
    EXPECT_EQ(first->socialId, "s30");
    EXPECT_EQ(first->avatar, "p30");
    EXPECT_EQ(friends->getObjectFollowing(31)->avatar, "");  // beyond the avatar list
    EXPECT_EQ(friends->getNumFriendFollowing(), 2);
    EXPECT_EQ(friends->getObjectFriendNeedHelp(0)->uid, 30);
    EXPECT_EQ(friends->getObjectFriendNeedHelp(1), nullptr);
}

TEST_F(FriendLists, FollowersAreListedAgainByARepeatedReply) {
    const Bytes payload = followList(cmd::kGetFollower, {{40, 3}, {41, 6}}, 2);
    // Two requests, because the same reply is offered twice and each one settles a single request.
    ask(cmd::kGetFollower);
    ask(cmd::kGetFollower);
    EXPECT_TRUE(offer(payload));
    EXPECT_TRUE(offer(payload));
    // Followers aren't checked for repeats as followed players are, so two replies of two players
    // give four entries.
    ASSERT_EQ(friends->getFollowerList().size(), 4u);
    EXPECT_FALSE(friends->getFollowerList()[0]->followed);
    EXPECT_TRUE(shown().empty());  // followers are not friend-bar rows
    // The listener doesn't take the friend list's command; the fixture hands those replies to
    // initData() instead.
    EXPECT_FALSE(offer(friendList({{7, 5}})));
}

TEST_F(FriendLists, FollowingIsRefusedFromSixFollowedPlayersOn) {
    struct Case {
        int count;
        bool max;
    };
    for (const Case& c : {Case{0, false}, Case{5, false}, Case{6, true}, Case{9, true}})
        EXPECT_EQ(FriendMgr::isMaxFollowing(c.count), c.max) << c.count;
    // Five follows, one short of the limit. The limit is tested against the count before adding,
    // so the next follow still passes and brings it to six.
    for (int uid = 60; uid < 65; ++uid) {
        showFarmOf(uid);
        friends->doFollowAndDefollowingCurUser(true);
    }
    EXPECT_FALSE(friends->isMaxFollowing());
    showFarmOf(65);
    friends->doFollowAndDefollowingCurUser(true);  // the fifth followed player allows a sixth
    EXPECT_EQ(friends->getNumFriendFollowing(), 6);
    EXPECT_TRUE(friends->isMaxFollowing());
    const FriendObj* added = friends->getObjectFriend(65);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->followed);
    EXPECT_EQ(added->name, "farm 65");
    // Player 65 is still the visited one, so this is a repeated follow of the same player.
    friends->doFollowAndDefollowingCurUser(true);  // already followed: nothing
    EXPECT_EQ(friends->getNumFriendFollowing(), 6);
}

TEST_F(FriendLists, UnfollowingRemovesEveryRowOfThatPlayer) {
    giveFriendList({{30, 9}});
    ask(cmd::kGetFollowing);
    offer(followList(cmd::kGetFollowing, {{30, 9, true}}, 1));
    // Player 30 has two rows, one as an NPC friend and one as a followed player.
    EXPECT_EQ(shown(), (std::vector<int>{30, 30}));
    showFarmOf(30);
    friends->doFollowAndDefollowingCurUser(false);
    // Both rows go, though only the following ended. The NPC record itself stays, as
    // isNpcFriendOwner() shows below.
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(help().empty());
    EXPECT_FALSE(friends->isFriendFollowing(30));
    EXPECT_TRUE(friends->isNpcFriendOwner(30));
    friends->doFollowAndDefollowingCurUser(false);  // not followed: nothing
}

TEST_F(FriendLists, LookupsOutsideTheListsGiveNone) {
    giveFriendList({{7, 5}, {8, 3}});
    struct Case {
        int index;
        int uid;
    };
    for (const Case& c : {Case{-1, -1}, Case{0, -1}, Case{1, 7}, Case{2, -1}})
        EXPECT_EQ(friends->getIdItemFriendByIndex(c.index), c.uid) << c.index;
    // Two rows make 0 and 1 the valid indexes, so 2 is the first one past the end.
    EXPECT_EQ(friends->getItemFriend(2), nullptr);
    EXPECT_EQ(friends->getItemFriend(-1), nullptr);
    EXPECT_EQ(friends->getObjectFriend(99), nullptr);
    // Player 7 is a friend but isn't followed, and this lookup searches only the followed players.
    EXPECT_EQ(friends->getObjectFollowing(7), nullptr);
    // The avatar is matched by social id; "s8" is the one friendList() gives to uid 8. An id
    // nobody has must be tolerated.
    friends->updateFriendAvatar("s8", "new.png");
    EXPECT_EQ(friends->getObjectFriend(8)->avatar, "new.png");
    friends->updateFriendAvatar("nobody", "x.png");
}

TEST_F(FriendLists, AProfileFillsOnlyThePlayerItNames) {
    showFarmOf(30);
    auto profile = [](int uid, int error) {
        ReplyBuilder r(cmd::kGetPlayerInfoSocial, error);
        r.putInt(uid);
        r.putString("Birch farm");
        r.putInt(5);
        r.putString("pic");
        r.putString("birch");
        r.putByte(1);
        r.putString("fb30");
        return r.bytes();
    };
    // Each reply is wrong in one way only: the first names another player without an error, the
    // second names the right player with error 4. Both must leave the visited player's farm name
    // alone.
    for (const auto& [uid, error] : {std::pair<int, int>{31, 0}, {30, 4}}) {
        const Bytes payload = profile(uid, error);
        ReceiveGetSocialPlayerInfo reply(reinterpret_cast<const char*>(payload.data()),
                                         static_cast<int>(payload.size()));
        reply.readData();
        dataMgr->setCurPlayerInfoSocial(&reply);
        EXPECT_EQ(dataMgr->getCurrentInfo()->getFarmName(), "farm 30") << uid;
    }
    const Bytes payload = profile(30, 0);
    ReceiveGetSocialPlayerInfo reply(reinterpret_cast<const char*>(payload.data()),
                                     static_cast<int>(payload.size()));
    reply.readData();
    dataMgr->setCurPlayerInfoSocial(&reply);
    EXPECT_EQ(dataMgr->getCurrentInfo()->getFarmName(), "Birch farm");
    EXPECT_EQ(dataMgr->getCurrentInfo()->getIdFacebook(), "fb30");
    // The profile goes to the visited player; the own record keeps its uid.
    EXPECT_EQ(dataMgr->getMyInfo()->getUId(), kMe);
}

// A follow list is applied only whole: cut anywhere, through the game's dispatcher, it is dropped with
// the log line and no list changes; the whole body is applied.
TEST_F(FriendLists, FollowListsCutShortAreDroppedWhole) {
    // Every text is three characters long, which gives the fixed field sizes below. Two players
    // put cuts between values as well as inside them.
    const std::vector<Player> players = {{30, 9, true, "p30"}, {31, 2, false, "p31"}};
    // Where each field of the body ends: six lists, each its count and then its values.
    std::vector<std::pair<std::string, size_t>> fieldEnds;
    // Starts behind the four header bytes. A text takes 5 bytes, two for its length and three
    // characters, so the six lists add up to 12 + 10 + 12 + 10 + 4 + 12 = 60 and the whole reply
    // to 64.
    size_t at = 4;
    const std::pair<const char*, size_t> lists[] = {{"social id", 5}, {"level", 4},     {"farm name", 5},
                                                    {"user id", 4},   {"help flag", 1}, {"avatar", 5}};
    for (const auto& [list, valueBytes] : lists) {
        fieldEnds.emplace_back(std::string(list) + " count", at += 2);
        for (size_t i = 0; i < players.size(); ++i)
            fieldEnds.emplace_back(std::string(list) + " " + std::to_string(i), at += valueBytes);
    }
    GameClientListener dispatcher;
    dispatcher.addClientListener(friends.get());
    testsupport::LogCapture log;
    // Goes through the dispatcher and returns nothing, so the outcome is read from the manager's
    // lists and the log.
    auto deliver = [&](const Bytes& payload) {
        CPacket packet(reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size()));
        packet.setCommandId((payload[1] << 8) | payload[2]);
        dispatcher.onReceived(&packet);
    };
    // Each command fills a list of its own, so the followed players applied in the first pass
    // can't make applied() true in the second.
    for (int command : {cmd::kGetFollowing, cmd::kGetFollower}) {
        const Bytes whole = followList(command, players, players.size());
        // Ties the table of field ends to what followList() really builds; a changed layout stops
        // here instead of giving misleading messages.
        ASSERT_EQ(whole.size(), at);
        auto applied = [&] {
            return command == cmd::kGetFollowing ? friends->getNumFriendFollowing() > 0
                                                 : !friends->getFollowerList().empty();
        };
        const std::string dropped =
            "reply " + std::to_string(command) + " is shorter than its fields, dropped";
        // From the bare header up to a reply that lacks only its last byte, 60 cuts for each
        // command.
        for (size_t cut = 4; cut < whole.size(); ++cut) {
            // Finds the field the cut falls into, for the failure text only. A cut at 4 gives
            // "social id count", which ends at 6; a cut at 6 gives "social id 0", which ends at
            // 11. The search stops in time because the last field ends beyond any cut.
            size_t field = 0;
            while (fieldEnds[field].second <= cut) ++field;
            // A new request for each cut, so that the drop is due to the length and not to an
            // unasked reply. The log is cleared so that the line of the previous cut doesn't
            // count.
            ask(command);
            log.clear();
            deliver(Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
            EXPECT_FALSE(applied()) << command << " cut in the " << fieldEnds[field].first << " at " << cut;
            EXPECT_TRUE(log.has(dropped))
                << command << " cut in the " << fieldEnds[field].first << " at " << cut;
        }
        ask(command);
        // The whole reply must still work after all the dropped ones.
        deliver(whole);
        EXPECT_TRUE(applied()) << command;
    }
    // Player 31 is the last in the reply, so the list was read to its end. Exactly two followers
    // show that no cut reply left a row behind.
    EXPECT_TRUE(friends->isFriendFollowing(31));
    EXPECT_EQ(friends->getFollowerList().size(), 2u);
}

}  // namespace
