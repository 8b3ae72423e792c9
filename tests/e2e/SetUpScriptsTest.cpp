// What the stand-ins and the host set up for a feature's script: the player's level and balances,
// the home market's host, which alone has the mine on its farm, and the season's map layout.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

// The stand-ins serve the package they are given, wherever the farm description lies: a farm of
// tests/e2e/farms opens its land parts from the package's part table as the shipped farm does.
TEST(StandinsProgram, EveryFarmOfTheTestsIsServedWithThePackagesTables) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(FARM_E2E_SCRIPTS) + "/../farms")) {
        SCOPED_TRACE(entry.path().filename().string());
        forgetEarlierRuns();
        Standins standins;
        ASSERT_TRUE(standins.start("requests.log", {"--farm", entry.path().string()}));
        standins.stop();  // fails on the stand-ins' complaint
    }
}

TEST_F(TouchScripts, TheHomeMarketsHostReachesTheMineAtTheLevelAndWithTheGoldTheStandinsGive) {
    const std::vector<Request> seen =
        play("home_market_mine.touch", {"--level", "16", "--gold", "5000"}, true, Market::Home);
    EXPECT_TRUE(shows("mine.png.nodes", "GUIExpInfo", "16")) << "not the level the stand-ins gave";
    EXPECT_TRUE(shows("mine.png.nodes", "GUIGoldInfo", "5.000")) << "not the gold the stand-ins gave";
    EXPECT_EQ(shownScreens("repair.png.nodes", "GUIInfoItemMiss"), 1)
        << "the mine did not ask to be repaired";
    // Repaired with the gold at hand: the request says no ruby paid, and the price left the HUD.
    const size_t repair = find(seen, cmd::kBuildMine, "");
    ASSERT_LT(repair, seen.size()) << "no repair was asked of the server";
    EXPECT_EQ(seen[repair].body, std::vector<unsigned char>{0});
    EXPECT_TRUE(shows("rebuilding.png.nodes", "GUIGoldInfo", "2.000"));
}

TEST_F(TouchScripts, TheSeasonLayoutPutsTheReindeerAndTheHorseOnTheFarm) {
    play("season_layout.touch", {"--christmas-event", "running", "--lucky-money-event", "on"}, false,
         Market::Build, seasonLayout());
    const std::vector<ShownNode> nodes = readNodes("season.png.nodes");
    std::vector<std::string> figures;
    for (size_t i = 0; i < nodes.size(); ++i)
        if ((nodes[i].type == "ReindeerModel" || nodes[i].type == "HorseModel") && shown(nodes, i))
            figures.push_back(nodes[i].type);
    std::sort(figures.begin(), figures.end());
    EXPECT_EQ(figures, (std::vector<std::string>{"HorseModel", "ReindeerModel", "ReindeerModel"}));
    // Beside them the shipped layout's buildings stand as ever.
    EXPECT_NE(readFile("season.png.nodes").find("TempleHouse"), std::string::npos);
}

}  // namespace
