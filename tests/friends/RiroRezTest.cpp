// The messaging-service login chain: code, token, profile and friends as the service answers, the
// refusals, the long user ids, and the market rule of the host calls.
#include <memory>
#include <string>

#include "Game/Friend/FriendMgr.h"
#include "Game/Social/RiroRez.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Social/UserSocialBase.h"
#include "Game/Social/net/SendAuthenTokenVuri.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "SocialHttpFixture.h"
#include "Utility/ConfigBuild.h"
#include "Utility/FriendObj.h"
#include "engine/http/HttpClient.h"
#include "engine/http/ScriptedTransport.h"
#include "farmload/FarmBytes.h"
#include "host/DesktopHost.h"

namespace {

// Drives the login chain with scripted HTTP answers. A code goes in through
// processGetAuthenAndError, settle() lets each answer start the next request, and the tests then
// read the stored record, the friend list, the requests performed and the growth of the socket's
// outbound queue. The answers must be scripted before the code is handed over, because each
// request is answered from that script. The market setting is static and shared with other tests,
// so it is saved before each test and put back after it.
class RiroRezTest : public SocialHttpTest {
  protected:
    void SetUp() override {
        SocialHttpTest::SetUp();
        vuri = SocialMgr::shared()->getRiroRez();
        market = ConfigBuild::LANGUAGE_VERSION;
    }
    void TearDown() override {
        ConfigBuild::LANGUAGE_VERSION = market;
        SocialHttpTest::TearDown();
    }
    UserSocialBase* record() { return SocialMgr::shared()->getUserSocial(SocialMgr::kVuri); }
    // Answers every request of the chain; the profile and friend bodies are the test's.
    void script(const std::string& profile, const std::string& friends) {
        // The profile and friend keys stop at the act parameter. The real requests go on with the
        // token and paging, so a test can vary those without scripting a new answer.
        transport->answer("https://oauth.vuri.example/v2/access_token",
                          {200, "{\"access_token\":\"T1\"}", "", 0});
        transport->answer("https://openapi.vuri.example/query?act=profile", {200, profile, "", 0});
        transport->answer("https://openapi.vuri.example/query?act=lstfri", {200, friends, "", 0});
    }

    RiroRez* vuri = nullptr;
    int market = 0;
};

TEST_F(RiroRezTest, ACodeBecomesATokenAProfileAndTheFriendsWhoPlay) {
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so the id must
    // keep its digits on the way to the record. The friend id 5000000000 does not fit in 32 bits.
    // Of the three friends only the first has usingApp true; a false or absent member leaves the
    // friend out.
    script("{\"error\":0,\"result\":{\"userId\":9007199254740993,\"displayName\":\"Vy\",\"avatar\":\"A\"}}",
           "{\"error\":0,\"result\":[{\"usingApp\":true,\"userId\":5000000000,\"displayName\":\"F\"},"
           "{\"usingApp\":false,\"userId\":7},{\"userId\":8}]}");
    // Only the growth of the queue is checked, so whatever was queued earlier does not matter.
    const size_t before = sent();
    vuri->processGetAuthenAndError("C1", 0);
    settle();

    EXPECT_EQ(vuri->getAuthenCode(), "C1");
    EXPECT_EQ(vuri->getAccessToken(), "T1");
    ASSERT_EQ(transport->performed().size(), 3u);
    EXPECT_EQ(transport->performed()[0].find("code=C1") != std::string::npos, true);
    EXPECT_NE(transport->performed()[1].find("&accessTok=T1&version=2"), std::string::npos);
    EXPECT_NE(transport->performed()[2].find("&pos=0&count=50&version=2"), std::string::npos);
    EXPECT_TRUE(record()->isConnected());
    EXPECT_EQ(record()->userId, "9007199254740993");
    EXPECT_EQ(record()->userName, "Vy");
    ASSERT_EQ(vuri->getFriendVuriList().size(), 1u);
    EXPECT_EQ(vuri->getFriendVuriList().begin()->first, "5000000000");
    EXPECT_EQ(sent(), before + 2);  // the token to the server (1040) and the friends' question (12010)
}

TEST_F(RiroRezTest, RefusalsAndMissingMembersStopTheChainWhereTheyAre) {
    struct Case {
        const char* profile;
        bool connected;
        // Two requests mean that the token and the profile were asked for and the chain ended
        // there; the third is the friends' list.
        size_t requests;
    } cases[] = {
        {"{\"error\":0}", false, 2},                                     // no result: nothing
        {"{\"result\":{\"userId\":1}}", false, 2},                       // no error member: nothing
        {"{\"error\":3,\"result\":{}}", false, 2},                       // refused: disconnected
        {"{\"error\":0,\"result\":{}}", false, 2},                       // no id: a failed login
        {"{\"error\":0,\"result\":{\"userId\":4}} trailing", true, 3}};  // stray bytes after the brace
    for (const Case& c : cases) {
        // Empties the list of performed requests, so that the count below belongs to this case
        // alone.
        transport->clear();
        script(c.profile, "{\"error\":0,\"result\":[]}");
        // The record lives in the shared manager and outlasts a case, so an earlier login must not
        // pass for this one's.
        if (record()->isConnected()) record()->setConnected(false);
        vuri->processGetAuthenAndError("C", 0);
        settle();
        EXPECT_EQ(record()->isConnected(), c.connected) << c.profile;
        EXPECT_EQ(transport->performed().size(), c.requests) << c.profile;
    }
    EXPECT_TRUE(vuri->getFriendVuriList().empty());

    transport->clear();
    // The last case above left the record connected, so the final check shows that a host error
    // also drops an existing login, without any request.
    vuri->processGetAuthenAndError("ignored", 5);  // the host reports an error: cancelled
    settle();
    EXPECT_TRUE(transport->performed().empty());
    EXPECT_FALSE(record()->isConnected());
}

TEST_F(RiroRezTest, TheCodeAndTheTokenArePercentEncodedInTheQueries) {
    transport->answer("https://oauth.vuri.example/v2/access_token",
                      {200, "{\"access_token\":\"T&1=2\"}", "", 0});
    transport->answer("https://openapi.vuri.example/query?act=profile",
                      {200, "{\"error\":0,\"result\":{\"userId\":4}}", "", 0});
    transport->answer("https://openapi.vuri.example/query?act=lstfri",
                      {200, "{\"error\":0,\"result\":[]}", "", 0});
    // Sent raw, the & would begin a second code parameter and the # would cut the rest off as a
    // fragment. Encoded they become %26 and %23, and = becomes %3D.
    vuri->processGetAuthenAndError("C&code=x#", 0);
    settle();
    ASSERT_EQ(transport->performed().size(), 3u);
    EXPECT_NE(transport->performed()[0].find("&code=C%26code%3Dx%23"), std::string::npos);
    EXPECT_NE(transport->performed()[1].find("&accessTok=T%261%3D2&version=2"), std::string::npos);
    EXPECT_NE(transport->performed()[2].find("&accessTok=T%261%3D2&pos=0"), std::string::npos);
}

TEST_F(RiroRezTest, HostCallsAreMadeOnlyInTheHomeMarket) {
    host::DesktopHost& desktop = host::DesktopHost::shared();
    desktop.clearCalls();
    // Any calls recorded below would come from a market other than 0, the one in which the payment
    // call goes through.
    ConfigBuild::LANGUAGE_VERSION = 1;
    vuri->logOut();
    vuri->callPaymentSms("ruby", 20000);
    EXPECT_TRUE(desktop.callsTo("logOut").empty());
    EXPECT_TRUE(desktop.callsTo("callPaymentSms").empty());
    ConfigBuild::LANGUAGE_VERSION = 0;
    // The arguments are the same as before and only the market has changed, so the single recorded
    // call comes from this line.
    vuri->callPaymentSms("ruby", 20000);
    ASSERT_EQ(desktop.callsTo("callPaymentSms").size(), 1u);
    EXPECT_EQ(desktop.callsTo("callPaymentSms")[0].classPath, "com/qel/social/RiroRez");
}

TEST(VuriPacketTest, TheTokenGoesToTheServerAsText) {
    SendAuthenTokenVuri request;
    request.putData("T1");
    EXPECT_EQ(request.getCommandId(), 1040);
    // The body is a two-byte length, high byte first, then the characters with no terminator: 0, 2
    // for the two letters of T1.
    EXPECT_EQ(farmtest::body(request), (farmtest::Bytes{0, 2, 'T', '1'}));
}

}  // namespace
