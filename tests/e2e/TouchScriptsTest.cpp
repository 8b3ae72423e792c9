// The desktop host plays the farm from touch scripts (tests/e2e/scripts) against the stand-in
// servers: the first offer, the fields, the feed mill, the shop and a new player's welcome.
#include <algorithm>
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

TEST_F(TouchScripts, ANewPlayerClosesTheFirstOfferAndSeesTheFarm) {
    const std::vector<Request> seen = play("first_offer.touch");
    EXPECT_TRUE(has(seen, 1)) << "no login";
    EXPECT_TRUE(has(seen, cmd::kGetMachineData)) << "the farm load did not reach the machines";
    EXPECT_EQ(shownScreens("first-screen.png.nodes", "GUIFirstPay"), 1);
    EXPECT_EQ(shownScreens("notice.png.nodes", "GUIFirstPay"), 0);
    EXPECT_EQ(shownScreens("notice.png.nodes", "GUITextInfo"), 1);
    EXPECT_EQ(shownScreens("farm.png.nodes", "GUITextInfo"), 0);
    // The HUD starts at the stand-in farm's balances.
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "800"));
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "30"));
}

TEST_F(TouchScripts, AFieldIsHarvestedSownWithWheatAndHarvestedAgainOnceItHasGrown) {
    const std::vector<Request> seen = play("sow_harvest.touch", {}, true);
    const int corn = 102;  // the corn field of the stand-in farm, ripe at the start
    const size_t harvested = find(seen, cmd::kHarvestOnField, wireInt(corn));
    ASSERT_LT(harvested, seen.size()) << "the ripe corn was not harvested";
    const size_t sown = find(seen, cmd::kSeedingOnField, "crop_wheat", harvested);
    ASSERT_LT(sown, seen.size()) << "no wheat was sown after the harvest";
    const std::vector<int> sownFields = sownFieldsOf(seen[sown]);
    EXPECT_NE(std::find(sownFields.begin(), sownFields.end(), corn), sownFields.end())
        << "the emptied field was not sown";
    // Once grown, the wheat is harvested from a field it was sown on.
    size_t again = seen.size();
    for (int field : sownFields)
        again = std::min(again, find(seen, cmd::kHarvestOnField, wireInt(field), sown + 1));
    EXPECT_LT(again, seen.size()) << "the grown wheat was not harvested";
    EXPECT_EQ(shownScreens("seeds.png.nodes", "ContextFarm"), 1);
    EXPECT_EQ(shownScreens("grown.png.nodes", "ContextControl"), 1);
}

TEST_F(TouchScripts, ChickenFeedIsPutIntoTheFeedMillAfterItsProductsAreCollected) {
    const std::vector<Request> seen = play("machine.touch", {}, true);
    const std::string feedMill = wireInt(401);
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [&](const Request& r) { return r.command == cmd::kHarvestProduct; }),
              2)
        << "the two finished products were not collected";
    const size_t queued =
        find(seen, cmd::kEnqueueProduct, feedMill + std::string("\0\x0c", 2) + "food_chicken");
    EXPECT_LT(queued, seen.size()) << "no chicken feed was put into the feed mill";
    EXPECT_EQ(shownScreens("machine.png.nodes", "ContextMachine"), 1);
}

TEST_F(TouchScripts, AFieldDraggedOutOfTheShopIsBoughtWhereItIsDropped) {
    const std::vector<Request> seen = play("shop_field.touch");
    EXPECT_EQ(shownScreens("shop.png.nodes", "TestGUIShop"), 1);
    const size_t placed = find(seen, cmd::kPlaceObject, std::string("\x02\0\x0b", 3) + "empty_field");
    ASSERT_LT(placed, seen.size()) << "the dropped field was not bought";
    // Paid with gold: the last byte says whether rubies paid.
    EXPECT_EQ(seen[placed].body.back(), 0);
}

TEST_F(TouchScripts, ANewPlayerIsWelcomedByTheTutorialOverTheFarm) {
    const std::vector<Request> seen = play("new_player.touch", {"--new-player"});
    EXPECT_TRUE(has(seen, 1)) << "no login";
    EXPECT_EQ(shownScreens("first-screen.png.nodes", "GUIFirstPay"), 1);
    EXPECT_EQ(shownScreens("welcome.png.nodes", "GUITutorial"), 1);
    // The welcome text wraps by words inside the bubble (checked with every screenshot) and is there.
    EXPECT_NE(readFile("welcome.png.nodes").find("text=\"Welcome to your farm!"), std::string::npos);
}

}  // namespace
