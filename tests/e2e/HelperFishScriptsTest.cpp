// The desktop host plays the farm's side features from touch scripts (tests/e2e/scripts) against the
// stand-in servers: bees and honey, fishing and the lobster pool, the helper Zava, and auto play.
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

class HelperFishScripts : public TouchScripts {};

TEST_F(HelperFishScripts, ABeehiveIsFilledWithRubiesItsHoneyCollectedAndTheTreeUpgraded) {
    // Paced: the stand-in server times the bees' trips and the visitors' orders in real time; an unpaced
    // play's clock runs on far ahead of it while a wait holds the script for a late reply.
    const std::vector<Request> seen = play("honey.touch", {}, true);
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

TEST_F(HelperFishScripts, ACatchIsCollectedABoatSailsOutAndComesBackForRubiesAndANewBoatIsBuilt) {
    const std::vector<Request> seen = play("fishing.touch", {"--level", "15"});
    EXPECT_EQ(shownScreens("net.png.nodes", "GUINetFish"), 1);
    EXPECT_EQ(shownScreens("tools.png.nodes", "ContextFishingBoat"), 1);
    EXPECT_EQ(shownScreens("new-boat.png.nodes", "GUIExpandBoat"), 1);
    // Boat 1's catch, then boat 2's, each brought in from the net screen.
    ASSERT_EQ(count(seen, cmd::kSailInFishing), 2);
    EXPECT_EQ(seen[find(seen, cmd::kSailInFishing, "")].body, std::vector<unsigned char>{1});
    EXPECT_EQ(seen[find(seen, cmd::kSailInFishing, "", find(seen, cmd::kSailInFishing, "") + 1)].body,
              std::vector<unsigned char>{2});
    // Boat 2 out with the net just bought with rubies (the last byte), its trip ended at once.
    const size_t out = find(seen, cmd::kSailOutFishing, "toolfish_fishing_net");
    ASSERT_LT(out, seen.size());
    EXPECT_EQ(seen[out].body.front(), 2);
    EXPECT_EQ(seen[out].body.back(), 1);
    EXPECT_EQ(seen[find(seen, cmd::kQuickSailIn, "")].body, std::vector<unsigned char>{2});
    // The planks bought for berth 3, then the boat: 400 of the farm's 800 gold and 2 + 12 + 10 of its 30
    // rubies gone.
    EXPECT_LT(find(seen, cmd::kBuyMissItem, "tool_plank"), seen.size());
    ASSERT_EQ(count(seen, cmd::kBuildBoatFishing), 1);
    EXPECT_EQ(seen[find(seen, cmd::kBuildBoatFishing, "")].body, std::vector<unsigned char>{3});
    EXPECT_TRUE(shows("boats.png.nodes", "GUIGoldInfo", "400"));
    EXPECT_TRUE(shows("boats.png.nodes", "GUIGoldInfo", "6"));
}

TEST_F(HelperFishScripts, TheFreeHireFindsACarrotThatIsBoughtAndCollectedFromTheTray) {
    const std::vector<Request> seen = play("helper.touch", {"--level", "15"}, true);
    EXPECT_EQ(shownScreens("intro.png.nodes", "GUIIntroZava"), 1);
    EXPECT_EQ(shownScreens("warehouse.png.nodes", "GUISelectItemToFind"), 1);
    EXPECT_TRUE(shows("picked.png.nodes", "GUISelectItemToFind", "Carrot"));
    ASSERT_EQ(count(seen, cmd::kRequestItemHireZava), 1);
    EXPECT_LT(find(seen, cmd::kRequestItemHireZava, "crop_carrot"), seen.size());
    EXPECT_EQ(shownScreens("offers.png.nodes", "GUISelectItemToBuy"), 1);
    // The first offer, with the player's own gold (the last byte), and then the tray emptied.
    ASSERT_EQ(count(seen, cmd::kBuyItemHireZava), 1);
    EXPECT_EQ(seen[find(seen, cmd::kBuyItemHireZava, "")].body, std::vector<unsigned char>({0, 0}));
    EXPECT_EQ(count(seen, cmd::kCollectItemHireZava), 1);
    EXPECT_TRUE(shows("collected.png.nodes", "GUIGoldInfo", "700"));
}

TEST_F(HelperFishScripts, ZavaIsHiredForRubiesAndThenWaitsBeforeItMayFindAgain) {
    const std::vector<Request> seen = play("helper_hire.touch", {"--level", "15"}, true);
    EXPECT_EQ(count(seen, cmd::kCancelItemHireZava), 2) << "both finds' offers declined";
    EXPECT_EQ(shownScreens("hire.png.nodes", "GUIHireZava"), 1);
    EXPECT_EQ(shownScreens("guide.png.nodes", "GUIGuideZavaNpc"), 1);
    // The one-hour offer (index 0) for its 10 rubies.
    ASSERT_EQ(count(seen, cmd::kHireZava), 1);
    EXPECT_EQ(seen[find(seen, cmd::kHireZava, "")].body, std::vector<unsigned char>{0});
    EXPECT_EQ(shownScreens("hired.png.nodes", "GUISelectItemToFind"), 1);
    EXPECT_TRUE(shows("hired.png.nodes", "GUISelectItemToFind", "Hired for"));
    EXPECT_EQ(count(seen, cmd::kRequestItemHireZava), 2);
    EXPECT_EQ(shownScreens("waiting.png.nodes", "GUIInfoTimeZava"), 1);
    EXPECT_TRUE(shows("waiting.png.nodes", "GUIGoldInfo", "20"));
}

TEST_F(HelperFishScripts, TheUfoIsActivatedGivenAnOrderAndHarvestsItWhileTheDogCareIsBought) {
    const std::vector<Request> seen =
        play("autoplay.touch", {"--level", "15", "--dog-care-used"}, false, Market::Home);
    EXPECT_EQ(shownScreens("offer.png.nodes", "GUIActiveAutoPlay"), 1);
    EXPECT_EQ(count(seen, cmd::kActiveUfos), 1);
    EXPECT_EQ(shownScreens("ufo.png.nodes", "GUIUfosAuto"), 1);
    EXPECT_TRUE(shows("ordered.png.nodes", "GUIUfosAuto", "2"));
    // The order list sent as the screen closes: one item, crop_corn, 2 of it.
    const size_t order = find(seen, cmd::kItemAutoMap, "crop_corn");
    ASSERT_LT(order, seen.size());
    EXPECT_EQ(seen[order].body, (std::vector<unsigned char>{0, 1, 0, 9, 'c', 'r', 'o', 'p', '_', 'c', 'o',
                                                            'r', 'n', 0, 1, 0, 0, 0, 2}));
    // The dog care's first pack: kind 1, pack 1, for 5 of the farm's 30 rubies.
    EXPECT_EQ(shownScreens("dogcare.png.nodes", "GUIDogCareAuto"), 1);
    ASSERT_EQ(count(seen, cmd::kBuyPackAutoPlay), 1);
    EXPECT_EQ(seen[find(seen, cmd::kBuyPackAutoPlay, "")].body, (std::vector<unsigned char>{1, 1}));
    EXPECT_TRUE(shows("bought.png.nodes", "GUIGoldInfo", "25"));
    // The UFO's work: the ripe corn field (102) harvested after the order.
    EXPECT_LT(find(seen, cmd::kHarvestOnField, wireInt(102), order), seen.size());
}

}  // namespace
