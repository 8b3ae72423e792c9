// The desktop host plays the farm from touch scripts (tests/e2e/scripts) against the stand-in
// servers: a new player's welcome. The farm's own scripts are in FarmScriptsTest.cpp.
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

TEST_F(TouchScripts, ANewPlayerIsWelcomedByTheTutorialOverTheFarm) {
    const std::vector<Request> seen = play("new_player.touch", {"--new-player"});
    EXPECT_TRUE(has(seen, 1)) << "no login";
    EXPECT_EQ(shownScreens("first-screen.png.nodes", "GUIFirstPay"), 1);
    EXPECT_EQ(shownScreens("welcome.png.nodes", "GUITutorial"), 1);
    // The welcome text wraps by words inside the bubble (checked with every screenshot) and is there.
    EXPECT_NE(readFile("welcome.png.nodes").find("text=\"Welcome to your farm!"), std::string::npos);
}

}  // namespace
