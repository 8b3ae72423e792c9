// The desktop host plays the farm from touch scripts (tests/e2e/scripts) against the stand-in
// servers, as `scripts/run --touch FILE` does: each test checks what the game server saw and what
// the screens showed. Screenshots and their node trees are kept under the build folder's e2e/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Programs.h"
#include "Screens.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

class TouchScripts : public ::testing::Test {
  protected:
    // Plays the script to its end; the requests the game server saw.
    std::vector<Request> play(const std::string& script) {
        Standins standins;
        EXPECT_TRUE(standins.start("requests.log"));
        const int code = runHost({"--config-port", std::to_string(standins.configPort()), "--touch",
                                  std::string(FARM_E2E_SCRIPTS) + "/" + script, "--log", "host.log"});
        const std::string log = readFile("host.log");
        EXPECT_EQ(code, 0) << script << " failed; its log:\n" << tail(log);
        // Every picture a screen or the map asks for is in the package.
        for (size_t at = log.find("no frame "); at != std::string::npos; at = log.find("no frame ", at + 1))
            ADD_FAILURE() << script << ": " << log.substr(at, log.find('\n', at) - at);
        const std::string kept = std::string(FARM_E2E_OUTPUT) + "/" + script.substr(0, script.find('.'));
        fs::create_directories(kept);
        for (const auto& entry : fs::directory_iterator("."))
            if (entry.path().extension() == ".png" || entry.path().extension() == ".nodes")
                fs::copy_file(entry.path(), kept + "/" + entry.path().filename().string(),
                              fs::copy_options::overwrite_existing);
        return standins.stop();
    }
    static std::string tail(const std::string& text) { return text.size() > 6000 ? text.substr(text.size() - 6000) : text; }
    static bool has(const std::vector<Request>& requests, int command) {
        return std::any_of(requests.begin(), requests.end(), [&](const Request& r) { return r.command == command; });
    }
    // How many shown screens of that class the node tree of a screenshot holds.
    static int shownScreens(const std::string& nodesFile, const std::string& screen) {
        const std::vector<ShownNode> nodes = readNodes(nodesFile);
        int n = 0;
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].line.find(" screen=" + screen) != std::string::npos && shown(nodes, i)) ++n;
        return n;
    }
};

TEST_F(TouchScripts, ANewPlayerClosesTheFirstOfferAndSeesTheFarm) {
    const std::vector<Request> seen = play("first_offer.touch");
    EXPECT_TRUE(has(seen, 1)) << "no login";
    EXPECT_TRUE(has(seen, 5001)) << "the farm load did not reach the machines";
    EXPECT_EQ(shownScreens("first-screen.png.nodes", "GUIFirstPay"), 1);
    EXPECT_EQ(shownScreens("notice.png.nodes", "GUIFirstPay"), 0);
    EXPECT_EQ(shownScreens("notice.png.nodes", "GUITextInfo"), 1);
    EXPECT_EQ(shownScreens("farm.png.nodes", "GUITextInfo"), 0);
}

}  // namespace
