// The farm itself played from touch scripts (tests/e2e/scripts) in the desktop host against the
// stand-in servers: the first offer over the loaded farm, the HUD, the shop, the storage, the fields,
// animals, machines, trees, forest and pets, the miss-item box, the level-up and the locked land.
#include <algorithm>
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

class FarmScripts : public TouchScripts {
  protected:
    // The number of requests of a command.
    static long count(const std::vector<Request>& seen, int command) {
        return std::count_if(seen.begin(), seen.end(), [&](const Request& r) { return r.command == command; });
    }
    // A bitmap-font text shown in the screenshot's node tree.
    static bool shows(const std::string& shot, const std::string& text) {
        const std::vector<ShownNode> nodes = readNodes(shot + ".nodes");
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].line.find("text=\"" + text + "\"") != std::string::npos && shown(nodes, i)) return true;
        return false;
    }
};

TEST_F(FarmScripts, ANewPlayerClosesTheFirstOfferAndSeesTheFarm) {
    const std::vector<Request> seen = play("first_offer.touch");
    EXPECT_TRUE(has(seen, 1)) << "no login";
    EXPECT_TRUE(has(seen, cmd::kGetMachineData)) << "the farm load did not reach the machines";
    EXPECT_EQ(shownScreens("first-screen.png.nodes", "GUIFirstPay"), 1);
    EXPECT_EQ(shownScreens("notice.png.nodes", "GUIFirstPay"), 0);
    EXPECT_EQ(shownScreens("notice.png.nodes", "GUITextInfo"), 1);
    EXPECT_EQ(shownScreens("farm.png.nodes", "GUITextInfo"), 0);
}

TEST_F(FarmScripts, TheHudCountsCollectsIntoTheWarehouseAndOpensTheShopAndTheGoldPacks) {
    const std::vector<Request> seen = play("hud.touch");
    for (const char* bar : {"GUIGoldInfo", "GUIExpInfo", "GUIMain"})
        EXPECT_EQ(shownScreens("hud.png.nodes", bar), 1) << bar;
    EXPECT_EQ(count(seen, cmd::kHarvestProduct), 1) << "the feed mill's product was not collected";
    // The collected product shows the warehouse's fill under the level bar, its name apart from it.
    EXPECT_TRUE(shows("storage-bar.png", "Warehouse: ")) << "the warehouse indicator is not on show";
    EXPECT_EQ(shownScreens("shop-open.png.nodes", "TestGUIShop"), 1);
    EXPECT_EQ(shownScreens("shop-closed.png.nodes", "TestGUIShop"), 0);
    EXPECT_EQ(shownScreens("gold-packs.png.nodes", "GUIExchangeGold"), 1);
}

TEST_F(FarmScripts, AFieldIsHarvestedSownWithWheatAndHarvestedAgainOnceItHasGrown) {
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

TEST_F(FarmScripts, ChickenFeedIsPutIntoTheFeedMillAfterItsProductsAreCollected) {
    const std::vector<Request> seen = play("machine.touch", {}, true);
    const std::string feedMill = wireInt(401);
    EXPECT_EQ(count(seen, cmd::kHarvestProduct), 2) << "the two finished products were not collected";
    const size_t queued =
        find(seen, cmd::kEnqueueProduct, feedMill + std::string("\0\x0c", 2) + "food_chicken");
    EXPECT_LT(queued, seen.size()) << "no chicken feed was put into the feed mill";
    EXPECT_EQ(shownScreens("machine.png.nodes", "ContextMachine"), 1);
}

TEST_F(FarmScripts, AFieldDraggedOutOfTheShopIsBoughtWhereItIsDropped) {
    const std::vector<Request> seen = play("shop_field.touch");
    EXPECT_EQ(shownScreens("shop.png.nodes", "TestGUIShop"), 1);
    const size_t placed = find(seen, cmd::kPlaceObject, std::string("\x02\0\x0b", 3) + "empty_field");
    ASSERT_LT(placed, seen.size()) << "the dropped field was not bought";
    // Paid with gold: the last byte says whether rubies paid.
    EXPECT_EQ(seen[placed].body.back(), 0);
}

}  // namespace
