/*
 * Runs the maintenance check against a local server and feeds its JSON parser directly. The
 * fixture puts the server's link into config.csv, from which GameConfig supplies the address,
 * version and store type for the request, while the user comes from DataUtility. Only a readable
 * answer that reports maintenance gives true; other answers and a failed connection give false.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "StoreFolder.h"
#include "Utility/DataUtility.h"
#include "Utility/GameConfig.h"
#include "Utility/Utility.h"
#include "engine/io/FileUtils.h"
#include "host/DesktopHost.h"
#include "host/PhoneUtility.h"
#include "server/config/ConfigServer.h"
#include "support/LogCapture.h"

namespace {

// The blocking maintenance check against the stand-in configuration service on loopback.
class MaintainCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        root = ::testing::TempDir() + "maintain_" + std::to_string(getpid()) + "/";
        ASSERT_EQ(std::system(("mkdir -p '" + root + "'").c_str()), 0);
        // The server has to run before the file is written, because the row contains its link.
        ASSERT_GT(server.start(), 0);
        std::ofstream(root + "config.csv", std::ios::binary)
            << "clientVersion,storeType,linkRequest\nint,int,string\n100,16," << server.getLinkRequest()
            << "\n";
        eng::FileUtils::getInstance().setResourceRoot(root);
        storefolder::reset();
        log.emplace();
    }
    void TearDown() override {
        log.reset();
        server.stop();
        // Drops the configuration that holds this test's link, so the next test reads its own
        // file.
        GameConfig::shared()->destroy();
        storefolder::reset();
        host::DesktopHost::shared().reset();
        eng::FileUtils::getInstance().reset();
        std::system(("rm -rf '" + root + "'").c_str());
    }
    std::string root;
    standin::ConfigServer server;
    std::optional<testsupport::LogCapture> log;
    Utility utility;
};

TEST_F(MaintainCheck, MaintenanceAnswerIsTrueAndTheQueryCarriesTheEncodedUser) {
    // The blank, '&' and '=' would split or cut the query if sent as they are. The server sees one
    // user id, identical to this text, only if it was encoded.
    DataUtility::sharedUserDefault()->setStringForKey("_user", "12 &x=1");
    server.answerMaintenance("Back soon");
    EXPECT_TRUE(utility.checkMaintain());
    std::vector<standin::ConfigServer::Request> requests = server.getRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].uId, "12 &x=1");
    EXPECT_EQ(requests[0].ver, "100");
    EXPECT_EQ(requests[0].store, "16");
}

TEST_F(MaintainCheck, NormalBrokenAndMissingAnswersAreFalse) {
    server.answerNormal("127.0.0.1", 9000, "127.0.0.1", 9001);
    EXPECT_FALSE(utility.checkMaintain());
    server.answerRaw("not json");
    EXPECT_FALSE(utility.checkMaintain());
    bool logged_error = false;
    // Compares whole lines, so the message must end with exactly the answer received.
    for (const std::string& l : log->lines)
        logged_error = logged_error || l == "Parse maintain Error: not json";
    EXPECT_TRUE(logged_error);
    // With the server gone the request itself fails, which also counts as no maintenance. TearDown
    // stops the server a second time.
    server.stop();
    EXPECT_FALSE(utility.checkMaintain());
}

TEST(ParseMaintain, MembersOfTheWrongTypeCountAsMissing) {
    Utility u;
    // Only a non-zero number in "man" means maintenance: the text "1" counts as missing, and an
    // array has no members at all. "txt" has no influence, so a wrong type there or its absence
    // still gives true.
    const std::pair<const char*, bool> cases[] = {{"{\"man\":0,\"txt\":\"\"}", false}, {"{}", false},
                                                  {"{\"man\":\"1\"}", false},          {"[1]", false},
                                                  {"{\"man\":2,\"txt\":5}", true},     {"{\"man\":1}", true}};
    for (const auto& c : cases) EXPECT_EQ(u.parseMaintain(c.first), c.second) << c.first;
    // Nested past any stack: unreadable, as a broken answer is.
    testsupport::LogCapture log;
    // The input opens 300000 arrays. The depth limit of 32 rejects it early, where a parser
    // recursing once per level could exhaust the stack.
    EXPECT_FALSE(u.parseMaintain(std::string(300000, '[')));
    EXPECT_TRUE(log.has("JSON text nested deeper than 32 levels refused"));
}

}  // namespace
