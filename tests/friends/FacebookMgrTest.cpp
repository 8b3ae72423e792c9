// The Facebook login's Graph API answers and the host's natives: profile and friend answers as they
// come (stray bytes, missing members, oversized and repeated lists), and what each leads to.
#include <memory>
#include <string>

#include "Game/Friend/FriendMgr.h"
#include "Game/Social/FacebookMgr.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Social/UserSocialBase.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "SocialHttpFixture.h"
#include "Utility/FriendObj.h"
#include "engine/director/Director.h"
#include "engine/http/HttpClient.h"
#include "engine/http/ScriptedTransport.h"
#include "host/SocialNatives.h"

namespace {

// Scripted answers and expected addresses share this prefix, so an address the manager builds with
// another host or version fails the comparisons of whole addresses below.
const std::string kGraph = "https://graph.facebook.com/v2.11";

// Each test scripts the HTTP answers by address, starts a request through a host native or the
// manager itself, and lets settle() run it to its end. What the answer led to is then read in
// three places: the stored Facebook record, the manager's map of friends, and the count of packets
// queued for the game server. Packet counts are compared with a value taken just before the
// action, since earlier steps may have sent some.
class FacebookMgrTest : public SocialHttpTest {
  protected:
    void SetUp() override {
        SocialHttpTest::SetUp();
        facebook = SocialMgr::shared()->getFacebookMgr();
    }
    // Paths are given up to the question mark, without the query. The mark matters: it keeps
    // "/me?" apart from "/me/friends?".
    void answer(const std::string& path, const std::string& body, long status = 200) {
        transport->answer(kGraph + path, {status, body, "", 0});
    }
    UserSocialBase* record() { return SocialMgr::shared()->getUserSocial(SocialMgr::kFacebook); }
    // friends(2) gives the ids f0 and f1 with names N0, N1 and pictures p0, p1. firstId moves the
    // ids only; names and pictures count from 0. With n = 0 the list is empty but still well
    // formed.
    static std::string friends(int n, int firstId = 0) {
        std::string body = "{\"data\":[";
        for (int i = 0; i < n; ++i) {
            if (i) body += ",";
            body += "{\"id\":\"f" + std::to_string(firstId + i) + "\",\"name\":\"N" + std::to_string(i) +
                    "\",\"picture\":{\"data\":{\"url\":\"p" + std::to_string(i) + "\"}}}";
        }
        return body + "]}";
    }

    FacebookMgr* facebook = nullptr;
};

TEST_F(FacebookMgrTest, TheTokenFromTheHostLoadsTheProfileWhichIsStoredToldAndFollowedByTheFriends) {
    // The bytes after the closing brace belong to the case: the profile in front of them must
    // still be read.
    answer("/me?",
           "{\"id\":\"42\",\"name\":\"Ann\",\"link\":\"L\",\"picture\":{\"data\":{\"url\":\"U\"}}}"
           "\n\x01garbage");
    answer("/me/friends?", friends(2));
    const size_t before = sent();
    host::SocialNatives::setTokenFacebook("tok");
    step(0.05f);
    EXPECT_EQ(facebook->getToken(), "tok");
    settle();

    // Stops the test here if a request is absent, because the next checks index the list directly.
    ASSERT_GE(transport->performed().size(), 2u);
    EXPECT_EQ(transport->performed()[0], kGraph + "/me?fields=id,name,link,picture&access_token=tok");
    EXPECT_EQ(transport->performed()[1],
              kGraph + "/me/friends?fields=id,name,link,picture&limit=200&access_token=tok");
    EXPECT_TRUE(record()->isConnected());
    EXPECT_EQ(record()->userId, "42");
    EXPECT_EQ(record()->userName, "Ann");
    EXPECT_EQ(record()->getAvatar(), "U");
    EXPECT_EQ(sent(), before + 2);  // the profile report (1020) and the question which friends play (12003)
    EXPECT_EQ(facebook->getFriendFaceList().size(), 2u);
}

TEST_F(FacebookMgrTest, MissingPictureLevelsGiveAnEmptyAvatarAndBadAnswersChangeNothing) {
    // Nested past any stack: refused, not recursed into.
    const std::string deep = "{\"id\":\"1\",\"name\":\"A\",\"picture\":" + std::string(300000, '[') + "}";
    // stored tells the two outcomes apart: true means the profile replaces the old record, false
    // means the record must stay as it was.
    struct Case {
        const char* body;
        long status;
        bool stored;
    } cases[] = {{"{\"id\":\"1\",\"name\":\"A\"}", 200, true},
                 {"{\"id\":\"1\",\"name\":\"A\",\"picture\":{}}", 200, true},
                 {"not json", 200, false},
                 {"{\"id\":\"1\"", 200, false},
                 {deep.c_str(), 200, false},
                 {"{\"id\":\"1\",\"name\":\"A\"}", 500, false}};
    for (const Case& c : cases) {
        // Every round starts from the same old record. A profile without a picture must turn
        // "old-pic" into an empty avatar, while a refused answer must leave "old-pic" and the id
        // "0", so the two cannot be confused.
        SocialMgr::shared()->setUserSocialData(SocialMgr::kFacebook, "old", "0", "old-pic", "");
        transport->clear();
        answer("/me?", c.body, c.status);
        facebook->requestGetInfoProfileOwner();
        settle();
        EXPECT_EQ(record()->getAvatar(), c.stored ? "" : "old-pic") << c.body;
        EXPECT_EQ(record()->userId, c.stored ? "1" : "0") << c.body;
    }
}

TEST_F(FacebookMgrTest, FriendAnswersAreCappedAndKeepTheFirstRecordOfAnId) {
    answer("/me/friends?", friends(600));
    facebook->requestGetFriendFacebok();
    settle();
    // 600 friends were offered, more than the cap, and the map ends exactly at the cap.
    EXPECT_EQ(facebook->getFriendFaceList().size(), FacebookMgr::kMaxFriends);

    // The address of the object is kept, not a copy. The next answer names f0 to f2 again, and
    // finding the same address afterwards proves that the known record was neither replaced nor
    // rebuilt.
    FriendObj* first = facebook->getFriendFaceList().at("f0").get();
    transport->clear();
    answer("/me/friends?", friends(3));
    facebook->requestGetFriendFacebok();
    settle();
    EXPECT_EQ(facebook->getFriendFaceList().at("f0").get(), first);

    transport->clear();
    // An empty list is a valid answer: it must not empty the map, and it gives no ids to send on.
    answer("/me/friends?", "{\"data\":[]}");
    const size_t before = sent();
    facebook->requestGetFriendFacebok();
    settle();
    EXPECT_EQ(sent(), before);  // nothing to ask the server about
    EXPECT_EQ(facebook->getFriendFaceList().size(), FacebookMgr::kMaxFriends);
}

TEST_F(FacebookMgrTest, AProfileWithoutAnIdConnectsNothingAndTellsNobody) {
    answer("/me?", "{\"name\":\"Ann\",\"link\":\"L\"}");
    // The record has to start unconnected, or the same check after the request would prove
    // nothing.
    ASSERT_FALSE(record()->isConnected());
    const size_t before = sent();
    facebook->requestGetInfoProfileOwner();
    settle();
    EXPECT_FALSE(record()->isConnected());
    EXPECT_TRUE(record()->userId.empty());
    EXPECT_EQ(sent(), before) << "no 1020 with an empty id";
    EXPECT_EQ(transport->performed().size(), 1u) << "no friend list asked for";
    // The host's own profile without an id, the same.
    host::SocialNatives::loadDataUserDone("Ann", "", "U", "L");
    step(0.05f);
    EXPECT_FALSE(record()->isConnected());
    EXPECT_EQ(sent(), before);
}

TEST_F(FacebookMgrTest, TheTokenIsPercentEncodedInTheQueries) {
    answer("/me?", "{\"id\":\"42\",\"name\":\"Ann\"}");
    answer("/me/friends?", friends(1));
    // The token holds characters with a meaning in an address: a bare & would end the parameter
    // and a # would start the fragment. They become %26, %3D, %23 and %20, in the profile query as
    // well as in the friend query.
    host::SocialNatives::setTokenFacebook("a&b=c#d e");
    step(0.05f);
    settle();
    ASSERT_GE(transport->performed().size(), 2u);
    EXPECT_EQ(transport->performed()[0],
              kGraph + "/me?fields=id,name,link,picture&access_token=a%26b%3Dc%23d%20e");
    EXPECT_EQ(transport->performed()[1],
              kGraph + "/me/friends?fields=id,name,link,picture&limit=200&access_token=a%26b%3Dc%23d%20e");
}

TEST_F(FacebookMgrTest, TheStartUpAnswerOfTheHostConnectsOrDisconnectsTheRecord) {
    // The profile is filled in first, so the flag alone decides. With 1 the record connects and
    // the token is kept; with 0 it disconnects and the token ends empty, although one was passed
    // along.
    SocialMgr::shared()->setUserSocialData(SocialMgr::kFacebook, "Ann", "42", "U", "");
    host::SocialNatives::validInitFace(1, "tok");
    step(0.05f);
    EXPECT_TRUE(record()->isConnected());
    EXPECT_EQ(facebook->getToken(), "tok");
    host::SocialNatives::validInitFace(0, "ignored");
    step(0.05f);
    EXPECT_FALSE(record()->isConnected());
    EXPECT_TRUE(facebook->getToken().empty());
}

}  // namespace
