// The desktop host plays the farm's side features from touch scripts (tests/e2e/scripts) against the
// stand-in servers: bees and honey, and the lobster pool.
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

class HelperFishScripts : public TouchScripts {};

TEST_F(HelperFishScripts, ABeehiveIsFilledWithRubiesItsHoneyCollectedAndTheTreeUpgraded) {
    const std::vector<Request> seen = play("honey.touch");
    // The beehive 0 of the stand-in farm's tree: filled, then collected; the tree paid with rubies.
    ASSERT_EQ(count(seen, cmd::kQuickFullNectar), 1);
    EXPECT_EQ(seen[find(seen, cmd::kQuickFullNectar, "")].body, std::vector<unsigned char>({0, 0, 0, 0}));
    ASSERT_EQ(count(seen, cmd::kCollectHoney), 1);
    EXPECT_EQ(seen[find(seen, cmd::kCollectHoney, "")].body, std::vector<unsigned char>({0, 0, 0, 0}));
    ASSERT_EQ(count(seen, cmd::kUpgradeBeehiveTree), 1);
    EXPECT_EQ(seen[find(seen, cmd::kUpgradeBeehiveTree, "")].body, std::vector<unsigned char>{1});
    EXPECT_EQ(shownScreens("tree.png.nodes", "ContextBeehiveTree"), 1);
    EXPECT_EQ(shownScreens("tree.png.nodes", "ProgressbarBeehive"), 1);
    // The fill closes the popup and leaves the tree's window open for the bag.
    EXPECT_EQ(shownScreens("filled.png.nodes", "ProgressbarBeehive"), 0);
    EXPECT_EQ(shownScreens("filled.png.nodes", "ContextBeehiveTree"), 1);
    EXPECT_TRUE(shows("filled.png.nodes", "GUIGoldInfo", "26"));
    EXPECT_EQ(shownScreens("upgrade.png.nodes", "GuiUpgradeBeehive"), 1);
    // 6 rubies for the 22 nectar the next level still wanted (4 nectar a ruby).
    EXPECT_TRUE(shows("upgraded.png.nodes", "GUIGoldInfo", "20"));
    EXPECT_EQ(shownScreens("upgraded.png.nodes", "GuiUpgradeBeehive"), 0);
    EXPECT_EQ(shownScreens("flower.png.nodes", "ProgressBushFlower"), 1);
}

TEST_F(HelperFishScripts, TheRacketTakesTheReadyLobsterOutOfThePool) {
    const std::vector<Request> seen = play("lobster.touch");
    EXPECT_EQ(shownScreens("pool.png.nodes", "ContextLobsterMachine"), 1);
    // Slot 0 of the stand-in farm's pool cooked before the load.
    ASSERT_EQ(count(seen, cmd::kHarvestLobster), 1);
    EXPECT_EQ(seen[find(seen, cmd::kHarvestLobster, "")].body, std::vector<unsigned char>{0});
}

}  // namespace
