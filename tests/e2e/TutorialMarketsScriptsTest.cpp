// A beginner plays the tutorial to its end in every market: the home market's build, and the
// stand-ins' country for the markets 2 to 5 (the English market's play is among the settings'
// scripts). Each plays new_player.touch to the farewell and a minute past it.
#include <ostream>
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

struct MarketPlay {
    const char* name;
    int market;
    const char* country;  // the stand-ins' --country; none for the home market's build
};

// A case's name in the test's messages.
void PrintTo(const MarketPlay& play, std::ostream* out) {
    *out << play.name;
}

class TutorialMarkets : public TouchScripts, public ::testing::WithParamInterface<MarketPlay> {};

std::vector<int> groupsReported(const std::vector<Request>& requests) {
    std::vector<int> groups;
    for (const Request& r : requests)
        if (r.command == cmd::kUpdateStatusTut && r.body.size() >= 2)
            groups.push_back((r.body[0] << 8) | r.body[1]);
    return groups;
}

// The tip character's picture wholly beyond the 960x640 frame's top right corner, its hint on show.
bool tipAwayAndHintShown(const std::string& nodesFile, const std::string& hint) {
    const std::vector<ShownNode> nodes = readNodes(nodesFile);
    bool away = false, shownHint = false;
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        if (nodes[i].type == "NPCIntroMap" && shown(nodes, i))
            away = nodes[i + 1].x >= 960 && nodes[i + 1].y >= 640;
        if (nodes[i].line.find("TipBubbleHolder") != std::string::npos && shown(nodes, i))
            for (size_t k = i + 1; k < nodes.size() && nodes[k].depth > nodes[i].depth; ++k)
                shownHint = shownHint || (shown(nodes, k) &&
                                          nodes[k].line.find("text=\"" + hint + "\"") != std::string::npos);
    }
    return away && shownHint;
}

TEST_P(TutorialMarkets, ANewPlayerFinishesTheTutorialAndNothingOfItStaysAMinuteOn) {
    const MarketPlay& p = GetParam();
    keptAs = std::string("new_player_") + p.name;
    std::vector<std::string> flags = {"--new-player"};
    if (p.country) flags.insert(flags.end(), {"--country", p.country});
    const std::vector<Request> seen =
        play("new_player.touch", flags, false, p.country ? Market::Build : Market::Home);
    // From the first screen, the welcome talk, to the farewell nothing but the tutorial and what its
    // steps open is seen: no offer reaches a beginner in any market.
    EXPECT_EQ(shownScreens("first-screen.png.nodes", "GUITutorial"), 1);
    EXPECT_EQ(foreignTutorialScreens(), std::vector<std::string>{});
    const std::string log = readFile("host.log");
    if (p.country) {
        // "store lang <store type> <market>", as the configuration's country set them.
        const size_t lang = log.find("store lang ");
        ASSERT_NE(lang, std::string::npos);
        const std::string line = log.substr(lang, log.find('\n', lang) - lang);
        EXPECT_EQ(line.substr(line.rfind(' ') + 1), std::to_string(p.market)) << line;
    }
    // The map dragged away from the truck's step: its hint stays on the frame (the screen check names
    // it over the balances).
    EXPECT_TRUE(tipAwayAndHintShown("hint-away.png.nodes", "Deliver an order on the order board."));
    // The closing demonstration plays the market's own animation, and its check closes it.
    EXPECT_EQ(log.find("tutorial: no demonstration"), std::string::npos);
    EXPECT_TRUE(shows("demonstration.png.nodes", "GUITutorial", "Well done!"));
    const size_t finished = log.find("tutorial: finished");
    ASSERT_NE(finished, std::string::npos);
    EXPECT_TRUE(shows("farewell.png.nodes", "GUITutorial", "You are ready to run your farm. Have fun!"));
    // (The screen check names a screen opened over the farewell on any picture.)
    EXPECT_EQ(shownScreens("farewell.png.nodes", "GUIActiveAutoPlay"), 0) << "the offer over the farewell";
    EXPECT_EQ(groupsReported(seen), (std::vector<int>{1, 2, 3, 4, 15}));
    // A minute on, the tutorial is over on the farm too: its arrow and hint are gone (the screen
    // check names either on any picture of the ended tutorial).
    EXPECT_NE(readFile("a-minute-on.png.nodes").find(" tutorial=finished"), std::string::npos);
    EXPECT_EQ(log.find("tutorial: arrow at", finished), std::string::npos) << "the arrow came back";
    // The home market's dog-care offer comes once the farewell is closed, never over it.
    const size_t farewellClosed = log.find("[gui] hide GUITutorial", finished);
    const size_t offered = log.find("[gui] show GUIActiveAutoPlay");
    if (p.market == 0) {
        ASSERT_NE(offered, std::string::npos) << "the dog-care offer";
        EXPECT_LT(farewellClosed, offered) << "the offer opened over the farewell";
        EXPECT_EQ(shownScreens("after-farewell.png.nodes", "GUIActiveAutoPlay"), 1);
    } else {
        EXPECT_EQ(offered, std::string::npos) << "auto play is the home market's alone";
    }
    EXPECT_EQ(shownScreens("farm.png.nodes", "GUIActiveAutoPlay"), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMarket, TutorialMarkets,
                         ::testing::Values(MarketPlay{"home", 0, nullptr}, MarketPlay{"id", 2, "id"},
                                           MarketPlay{"th", 3, "th"}, MarketPlay{"my", 4, "my"},
                                           MarketPlay{"mm", 5, "mm"}),
                         [](const ::testing::TestParamInfo<MarketPlay>& info) { return info.param.name; });

}  // namespace
