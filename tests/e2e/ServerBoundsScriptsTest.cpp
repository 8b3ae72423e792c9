// Server texts without a bound, played from touch scripts (tests/e2e/scripts) in the desktop host
// against the stand-in servers: a guild chat line of 20,000 bytes reaches the chat panel cut to what
// its row shows, and the panel stays readable.
#include <string>

#include "TouchScripts.h"

namespace {

using namespace e2e;

std::string farm(const std::string& name) {
    return std::string(FARM_E2E_SCRIPTS) + "/../farms/" + name;
}

class ServerBoundsScripts : public TouchScripts {};

TEST_F(ServerBoundsScripts, AChatLineOfTwentyThousandBytesShowsCutInThePanel) {
    play("guild_chat_long_line.touch", {"--farm", farm("guild_leader.json"), "--chat-line", "20000"});
    EXPECT_EQ(shownScreens("chat-long-line.png.nodes", "GUITableChat"), 1);
    const std::string nodes = readFile("chat-long-line.png.nodes");
    const std::string start = "texture=text: A long line sent to the guild";
    const size_t at = nodes.find(start);
    ASSERT_NE(at, std::string::npos) << "the line is not in the panel";
    const size_t end = nodes.find('\n', at);
    const size_t shown =
        (end == std::string::npos ? nodes.size() : end) - at - std::string("texture=text: ").size();
    EXPECT_LE(shown, 300u) << "the panel was given the whole line";
    EXPECT_GT(shown, 200u);
}

}  // namespace
