// The social manager: the stored user records, the profile report, the social friend maps' merge and
// the start-up check without a host to answer.
#include <string>
#include <vector>

#include "Game/Friend/FriendMgr.h"
#include "Game/Social/FacebookMgr.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Social/UserSocialBase.h"
#include "Game/Social/net/ReceiveGetInfoFriendFacebook.h"
#include "Game/Social/net/SendSetInfoSocial.h"
#include "HudFixture.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataUtility.h"
#include "Utility/FriendObj.h"
#include "farmload/FarmBytes.h"

namespace {

using farmtest::body;
using farmtest::Bytes;
using farmtest::ReplyBuilder;

// Checks the social records and friend maps without a network: replies are built byte by byte,
// parsed, and merged into a map that addFriendSocialToList has filled. Display data comes from the
// social platform, while level, farm name, uid and help flag come from the game server, so the add
// has to precede the merge. The friend manager is made only by the tests that need it. It shares
// friend objects with the Facebook map, which makes the order of freeing matter.
class SocialMgrTest : public HudTest {
  protected:
    void TearDown() override {
        // Deleting a null pointer does nothing, so this also suits tests that never made a manager
        // or have already deleted it and cleared the pointer.
        delete friendMgr;
        friendMgr = nullptr;
        HudTest::TearDown();
    }
    static DataUtility* store() { return DataUtility::sharedUserDefault(); }
    // A 12003 reply for one friend.
    static Bytes friendInfo(const std::string& socialId, int level, const std::string& farmName, int uid,
                            bool help, int error = 0) {
        // The reply holds five parallel lists, each with its own two-byte count: social ids,
        // levels, farm names, uids and help flags. Entry i of each list describes the same friend;
        // here every count is 1.
        ReplyBuilder r(cmd::kGetInfoFriendFacebook, error);
        r.putShort(1);
        r.putString(socialId);
        r.putShort(1);
        r.putInt(level);
        r.putShort(1);
        r.putString(farmName);
        r.putShort(1);
        r.putInt(uid);
        r.putShort(1);
        r.putByte(help ? 1 : 0);
        return r.bytes();
    }
    static void merge(const Bytes& payload, SocialMgr::FriendMap* map) {
        ReceiveGetInfoFriendFacebook reply(reinterpret_cast<const char*>(payload.data()),
                                           static_cast<int>(payload.size()));
        // The lists are filled by readData, so it must run before the merge looks at them.
        reply.readData();
        SocialMgr::setDataInfoFriendSocial(&reply, map);
    }
};

TEST_F(SocialMgrTest, AFreshInstallHasTwoEmptyDisconnectedRecordsAndNoneForTheGameCentre) {
    SocialMgr* social = SocialMgr::shared();
    for (int platform : {SocialMgr::kFacebook, SocialMgr::kVuri}) {
        UserSocialBase* user = social->getUserSocial(platform);
        ASSERT_NE(user, nullptr);
        EXPECT_FALSE(user->isConnected());
        EXPECT_TRUE(user->userId.empty() && user->userName.empty() && user->avatar.empty());
    }
    EXPECT_EQ(social->getUserSocial(SocialMgr::kGameCenter), nullptr);
    // There is no record for this platform, so the write must neither crash nor create a login.
    social->setUserSocialData(SocialMgr::kGameCenter, "A", "1", "U", "L");
    EXPECT_FALSE(social->isConnectedSocial(SocialMgr::kGameCenter));
    EXPECT_TRUE(social->getGameCenterId().empty());
}

TEST_F(SocialMgrTest, TheFacebookRecordSurvivesARestartAndTheMessagingOneNever) {
    SocialMgr::shared()->setUserSocialData(SocialMgr::kFacebook, "Ann", "42", "http://pic", "http://link");
    EXPECT_EQ(store()->getStringForKey("platform_0_userId"), "42");
    EXPECT_EQ(store()->getStringForKey("platform_0_userName"), "Ann");
    EXPECT_EQ(store()->getStringForKey("platform_0_avatar"), "http://pic");
    EXPECT_TRUE(store()->getBoolForKey("platform_0_isConnected"));
    // Plants a connected flag for the messaging service, which the next start must overrule
    // instead of trusting.
    store()->setBoolForKey("platform_2_isConnected", true);
    store()->flush();

    SingletonBase::destroyAll();  // a restart
    // The manager from before destroyAll is gone, so it has to be fetched again.
    SocialMgr* social = SocialMgr::shared();
    EXPECT_TRUE(social->isConnectedSocial(SocialMgr::kFacebook));
    EXPECT_EQ(social->getUserSocial(SocialMgr::kFacebook)->userName, "Ann");
    EXPECT_FALSE(social->isConnectedSocial(SocialMgr::kVuri));
    // The default passed is true, so a false result proves that false was stored under the key and
    // that the key is not just missing.
    EXPECT_FALSE(store()->getBoolForKey("platform_2_isConnected", true));

    // With no host to confirm it, the stored session ends as logged out.
    social->checkConnectedSocialInitGame(SocialMgr::kFacebook);
    EXPECT_FALSE(social->isConnectedSocial(SocialMgr::kFacebook));
    EXPECT_FALSE(store()->getBoolForKey("platform_0_isConnected", true));
}

TEST_F(SocialMgrTest, TheProfileReportCarriesIdAvatarNameThenThePlatformAndTheLink) {
    SendSetInfoSocial request;
    request.putData(SocialMgr::kFacebook, "42", "U", "A", "L");
    EXPECT_EQ(request.getCommandId(), 1020);
    // Each string has a two-byte length before it. After 'A' comes a single 0 byte, the Facebook
    // platform number, and the next 0, 1 is the length of the link.
    EXPECT_EQ(body(request), (Bytes{0, 2, '4', '2', 0, 1, 'U', 0, 1, 'A', 0, 0, 1, 'L'}));
}

TEST_F(SocialMgrTest, TheFacebookFriendsBelongToTheirMapAlone) {
    friendMgr = new FriendMgr();
    SocialMgr::shared()->setUserSocialData(SocialMgr::kFacebook, "Me", "99", "", "");
    FacebookMgr* facebook = SocialMgr::shared()->getFacebookMgr();
    // The accessor gives a read-only view; the cast lets the test fill the manager's own map
    // directly.
    SocialMgr::FriendMap* map = const_cast<SocialMgr::FriendMap*>(&facebook->getFriendFaceList());
    SocialMgr::addFriendSocialToList({"Bo"}, {"s1"}, {"a1"}, map);
    merge(friendInfo("s1", 7, "Hill", 501, false), map);  // rebuilds the friend tabs with Bo
    ASSERT_NE(friendMgr->getObjectFriend(501), nullptr);
    // Freed by their map, they leave the friend tabs first.
    facebook->clearListFriend();
    // If the tabs still held the freed friend, this lookup would read released memory.
    EXPECT_EQ(friendMgr->getObjectFriend(501), nullptr);
    EXPECT_FALSE(friendMgr->isFriendOwner(501));
    // And the friend manager going away frees none of them: the map frees its own, once.
    SocialMgr::addFriendSocialToList({"Cy"}, {"s2"}, {"a2"}, map);
    merge(friendInfo("s2", 5, "Dale", 502, false), map);
    ASSERT_TRUE(friendMgr->isFriendOwner(502));
    // The opposite order to the first half: the manager goes first, while the map still holds Cy.
    delete friendMgr;
    friendMgr = nullptr;
    ASSERT_EQ(facebook->getFriendFaceList().size(), 1u);
    // Reads the friend after the manager's end, which works only if the map alone owns it.
    EXPECT_EQ(facebook->getFriendFaceList().begin()->second->level, 5);
    // Clearing must also work with no friend manager left to tell.
    facebook->clearListFriend();
}

TEST_F(SocialMgrTest, AReplyCutInsideAStringStillBringsTheListsItRead) {
    friendMgr = new FriendMgr();
    SocialMgr::shared()->setUserSocialData(SocialMgr::kFacebook, "Me", "99", "", "");
    FacebookMgr* facebook = SocialMgr::shared()->getFacebookMgr();
    SocialMgr::FriendMap* map = const_cast<SocialMgr::FriendMap*>(&facebook->getFriendFaceList());
    SocialMgr::addFriendSocialToList({"Bo"}, {"s1"}, {"a1"}, map);
    // Ids and levels whole, then the farm names cut inside the first name.
    Bytes cut = friendInfo("s1", 7, "Hillside", 501, false);
    // The first bracket removes the uid list (2 + 4 bytes) and the help list (2 + 1). Four more
    // bytes come off the name, so its length still says 8 while only "Hill" follows.
    cut.resize(cut.size() - (2 + 4 + 2 + 1) - 4);
    GameClientListener dispatcher;
    CPacket packet(reinterpret_cast<const char*>(cut.data()), static_cast<int>(cut.size()));
    // The header is read in wire order, one byte of controller id and then the command id, before
    // the packet goes to the dispatcher.
    packet.setControllerId(packet.getByte());
    packet.setCommandId(packet.getShort());
    dispatcher.onReceived(&packet);
    // at() throws for a missing id, where [] would quietly insert an empty entry.
    EXPECT_EQ(facebook->getFriendFaceList().at("s1")->level, 7) << "the levels were read before the cut";
    EXPECT_EQ(facebook->getFriendFaceList().at("s1")->uid, 0) << "the ids after it were not";
    facebook->clearListFriend();
}

TEST_F(SocialMgrTest, FriendMapsKeepOlderEntriesAndTakeTheServersDataOfKnownIdsOnly) {
    SocialMgr::FriendMap map;
    SocialMgr::addFriendSocialToList({"Bo", "Cy"}, {"s1", "s2"}, {"a1", "a2"}, &map);
    merge(friendInfo("s1", 7, "", 501, true), &map);
    // A second add under a known id changes nothing: the name stays Bo, and the level and uid
    // merged before it survive.
    SocialMgr::addFriendSocialToList({"Other"}, {"s1"}, {"x"}, &map);  // already there
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map["s1"]->name, "Bo");
    EXPECT_EQ(map["s1"]->level, 7);
    EXPECT_EQ(map["s1"]->uid, 501);
    EXPECT_TRUE(map["s1"]->needHelp);
    EXPECT_EQ(map["s1"]->farmName, "Bo");  // an empty farm name shows the display name

    merge(friendInfo("s9", 3, "Far", 900, false), &map);      // unknown id
    // The reply carries level 4 and uid 502 for a known id, but its error code 5 makes the merge
    // skip it, so both stay 0.
    merge(friendInfo("s2", 4, "Hill", 502, false, 5), &map);  // refused
    EXPECT_EQ(map["s2"]->uid, 0);
    EXPECT_EQ(map["s2"]->level, 0);
    // With neither a reply nor a map the call must simply return.
    SocialMgr::setDataInfoFriendSocial(nullptr, nullptr);
}

}  // namespace
