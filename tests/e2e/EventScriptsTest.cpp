// The desktop host plays the events and the lucky box from touch scripts (tests/e2e/scripts) against
// the stand-in servers: the spin car's wheel and the lucky box, free and for rubies.
#include <algorithm>
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

class EventScripts : public TouchScripts {};

TEST_F(EventScripts, TheSpinCarsWheelIsFlungOntoItsPrizeAndASpinIsBoughtWithRubies) {
    const std::vector<Request> seen = play("spin_car.touch");
    EXPECT_EQ(count(seen, cmd::kGetSpinCar), 1);
    EXPECT_EQ(count(seen, cmd::kSpinCar), 2) << "the free spin and the bought one";
    EXPECT_EQ(count(seen, cmd::kBuySpinCar), 1);
    EXPECT_EQ(shownScreens("wheel.png.nodes", "GUISpinCar"), 1);
    EXPECT_EQ(shownScreens("farm.png.nodes", "GUISpinCar"), 0);
    // Two spins of 100 gold on the farm's 800, and 5 of its 30 rubies for the second.
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "1.000"));
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "25"));
}

TEST_F(EventScripts, AFreeLuckyBoxAndOneForRubiesOpenWithATapAndShowTheirReward) {
    struct Case {
        const char* script;
        std::vector<std::string> flags;
        const char* rubies;  // on the HUD once the box is open
    };
    const Case cases[] = {{"lucky_box.touch", {}, "30"},
                          {"lucky_box_ruby.touch", {"--lucky-box-rubies", "5"}, "25"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::vector<Request> seen = play(c.script, c.flags);
        EXPECT_EQ(count(seen, cmd::kGetLuckyBox), 1);
        // Opened on the own farm, once; nothing given up.
        ASSERT_EQ(count(seen, cmd::kReceiveLuckyBox), 1);
        EXPECT_EQ(seen[find(seen, cmd::kReceiveLuckyBox, "")].body, std::vector<unsigned char>{0});
        EXPECT_EQ(count(seen, cmd::kCancelLuckyBox), 0);
        EXPECT_TRUE(shows("reward.png.nodes", "GUIItemLuckyBox", "3"));
        EXPECT_EQ(shownScreens("farm.png.nodes", "GUIItemLuckyBox"), 0);
        EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", c.rubies));
    }
}

}  // namespace
