// The farm itself played from touch scripts (tests/e2e/scripts) in the desktop host against the
// stand-in servers: the first offer over the loaded farm, the HUD, the shop, the storage, the fields,
// animals, machines and their upgrade, trees, forest and pets, the miss-item box, the level-up, the
// item tooltips and the locked land.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

std::string farmFile(const std::string& name) {
    return std::string(FARM_E2E_SCRIPTS) + "/../farms/" + name;
}

class FarmScripts : public TouchScripts {
  protected:
    // The number of requests of a command.
    static long count(const std::vector<Request>& seen, int command) {
        return std::count_if(seen.begin(), seen.end(),
                             [&](const Request& r) { return r.command == command; });
    }
    // A bitmap-font text shown in the screenshot's node tree.
    static bool showsText(const std::string& shot, const std::string& text) {
        const std::vector<ShownNode> nodes = readNodes(shot + ".nodes");
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].line.find("text=\"" + text + "\"") != std::string::npos && shown(nodes, i))
                return true;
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
    // The HUD starts at the stand-in farm's balances.
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "800"));
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "30"));
}

TEST_F(FarmScripts, TheHudCountsCollectsIntoTheWarehouseAndOpensTheShopAndTheGoldPacks) {
    const std::vector<Request> seen = play("hud.touch");
    for (const char* bar : {"GUIGoldInfo", "GUIExpInfo", "GUIMain"})
        EXPECT_EQ(shownScreens("hud.png.nodes", bar), 1) << bar;
    EXPECT_EQ(count(seen, cmd::kHarvestProduct), 1) << "the feed mill's product was not collected";
    // The collected product shows the warehouse's fill under the level bar, its name apart from it.
    EXPECT_TRUE(showsText("storage-bar.png", "Warehouse: ")) << "the warehouse indicator is not on show";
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

TEST_F(FarmScripts, ATapOnTheFeedMillSpendsNothingAndItsFinishNowButtonFinishesTheFeedForARuby) {
    const std::vector<Request> seen = play("finish_now.touch", {}, true);
    EXPECT_EQ(shownScreens("window.png.nodes", "ContextMachine"), 1);
    EXPECT_TRUE(shows("tapped.png.nodes", "GUIGoldInfo", "30")) << "the tap on the feed mill spent rubies";
    // The finish-now button alone finished the feed: the feed mill (a machine, type 5) and its id.
    ASSERT_EQ(count(seen, cmd::kSpeedUpGrowing), 1);
    const size_t sped = find(seen, cmd::kSpeedUpGrowing, "\x05" + wireInt(401));
    EXPECT_LT(sped, seen.size()) << "the feed mill's feed was not finished";
    EXPECT_TRUE(shows("finished.png.nodes", "GUIGoldInfo", "29"));
}

TEST_F(FarmScripts, AFieldDraggedOutOfTheShopIsBoughtWhereItIsDropped) {
    const std::vector<Request> seen = play("shop_field.touch");
    EXPECT_EQ(shownScreens("shop.png.nodes", "TestGUIShop"), 1);
    const size_t placed = find(seen, cmd::kPlaceObject, std::string("\x02\0\x0b", 3) + "empty_field");
    ASSERT_LT(placed, seen.size()) << "the dropped field was not bought";
    // Paid with gold: the last byte says whether rubies paid.
    EXPECT_EQ(seen[placed].body.back(), 0);
}

TEST_F(FarmScripts, AFullSiloLeadsToItsUpgradeTheMissingItemsAreBoughtAndBothStoresAreUpgraded) {
    const std::vector<Request> seen = play("storage.touch", {"--farm", farmFile("storage.json")});
    EXPECT_EQ(shownScreens("full.png.nodes", "GUIFullInventory"), 1) << "the carrots did not fit the silo";
    // The full silo is not called a warehouse.
    for (std::string text : shownTexts("full.png.nodes", "GUIFullInventory")) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(text.find("warehouse"), std::string::npos) << text;
    }
    EXPECT_EQ(shownScreens("silo-upgrade.png.nodes", "TestGUIInventory"), 1);
    // The silo lacks one screw and two wood panels: each is bought apart, with rubies.
    EXPECT_LT(find(seen, cmd::kBuyMissItem, std::string("\0\x0a", 2) + "tool_screw" + wireInt(1)),
              seen.size());
    EXPECT_LT(find(seen, cmd::kBuyMissItem, std::string("\0\x0e", 2) + "tool_woodPanel" + wireInt(2)),
              seen.size());
    EXPECT_LT(find(seen, cmd::kUpgradeStorage, std::string("\x01")), seen.size())
        << "the silo was not upgraded";
    EXPECT_LT(find(seen, cmd::kUpgradeStorage, std::string("\x02")), seen.size())
        << "the warehouse was not upgraded";
    // What the silo took from the warehouse (its own two nails, the screws and panels bought) is gone.
    EXPECT_TRUE(showsText("ware.png", "Warehouse: 7/50"));
}

TEST_F(FarmScripts, ChickensAreHarvestedFedWithFeedBoughtInTheMissItemBoxAndFinishedWithARuby) {
    const std::vector<Request> seen = play("animals.touch", {}, true);
    EXPECT_EQ(shownScreens("coop.png.nodes", "ContextCoop"), 1);
    EXPECT_TRUE(has(seen, cmd::kHarvestAnimal)) << "no chicken was harvested";
    const size_t fed = find(seen, cmd::kFeedAnimal, "");
    ASSERT_LT(fed, seen.size()) << "no chicken was fed";
    EXPECT_EQ(seen[fed].body.back(), 1) << "the feed was bought with a ruby";
    EXPECT_EQ(shownScreens("miss-item.png.nodes", "GUIInfoItemMiss"), 1);
    EXPECT_EQ(shownScreens("growing.png.nodes", "ContextProgressbar"), 1);
    // The fed chicken, finished at once: an animal (type 1) and its id.
    const size_t sped = find(seen, cmd::kSpeedUpGrowing, "");
    ASSERT_LT(sped, seen.size()) << "the growing chicken was not finished with rubies";
    EXPECT_EQ(seen[sped].body.front(), 1);
}

TEST_F(FarmScripts, AChickensProgressWindowByTheFramesCornerStandsWholeOnTheFrameClearOfTheHud) {
    // The screen check holds its ruby button on the frame and off the HUD's Friends button.
    const std::vector<Request> seen = play("progress_corner.touch", {}, true);
    EXPECT_EQ(shownScreens("corner.png.nodes", "ContextProgressbar"), 1);
    const std::vector<ShownNode> nodes = readNodes("corner.png.nodes");
    bool byCorner = false;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].line.find("frame=payment_gem/btn_time_gem_1.png") != std::string::npos &&
            shown(nodes, i))
            byCorner = nodes[i].x + nodes[i].w > 700 && nodes[i].y < 200;
    EXPECT_TRUE(byCorner) << "the window did not open by the frame's bottom right corner";
    const size_t sped = find(seen, cmd::kSpeedUpGrowing, "");
    ASSERT_LT(sped, seen.size()) << "the chicken was not finished with rubies";
    EXPECT_EQ(seen[sped].body.front(), 1);
}

TEST_F(FarmScripts, ARaspberryIsPickedAndADeadAppleTreeIsCutDown) {
    const std::vector<Request> seen = play("trees.touch", {"--farm", farmFile("trees.json")});
    EXPECT_EQ(shownScreens("pick.png.nodes", "ContextControl"), 1);
    // The bush's one fruit: its id, "_", the fruit's index.
    EXPECT_LT(find(seen, cmd::kHarvestFruitTree, "502_0"), seen.size()) << "the raspberry was not picked";
    EXPECT_LT(find(seen, cmd::kCutFruitTree, wireInt(501) + std::string("\0", 1)), seen.size())
        << "the dead apple tree was not cut with the warehouse's axe";
}

TEST_F(FarmScripts, TheForestTreeIsClearedWithTheAxeAndTheStoneWithBoughtDynamite) {
    const std::vector<Request> seen = play("forest.touch");
    EXPECT_EQ(shownScreens("axe.png.nodes", "ContextControl"), 1);
    EXPECT_LT(find(seen, cmd::kClearMapItem, wireInt(601) + std::string("\0", 1)), seen.size())
        << "the tree was not cleared with the axe in stock";
    EXPECT_EQ(shownScreens("buy-dynamite.png.nodes", "GUIInfoItemMiss"), 1);
    EXPECT_LT(find(seen, cmd::kClearMapItem, wireInt(602) + std::string("\x01", 1)), seen.size())
        << "the stone was not blasted with bought dynamite";
}

TEST_F(FarmScripts, TheWhistleCallsTheDogHomeForItsExperience) {
    const std::vector<Request> seen = play("pets.touch");
    EXPECT_EQ(shownScreens("pet-house.png.nodes", "ContextPetCoop"), 1);
    EXPECT_LT(find(seen, cmd::kCallPet, wireInt(801)), seen.size()) << "the whistle was not heard";
}

TEST_F(FarmScripts, TheFeedMillIsUpgradedWithRubiesForTheScrewsItLacks) {
    const std::vector<Request> seen = play("machine_upgrade.touch", {"--level", "15"});
    EXPECT_EQ(shownScreens("upgrade.png.nodes", "GuiUpgradeMachine"), 1);
    EXPECT_TRUE(shows("upgrade.png.nodes", "GuiUpgradeMachine", "0/2")) << "level 2 wants two screws";
    EXPECT_TRUE(shows("upgrade.png.nodes", "GuiUpgradeMachine", "10")) << "the rubies for two screws";
    // The first level's slot tells its bonus while it is pressed.
    EXPECT_TRUE(shows("bonus-tip.png.nodes", "TooltipGUI", "-5% time"));
    EXPECT_EQ(shownScreens("confirm.png.nodes", "GUIInfoItemMiss"), 1);
    // Paid with rubies: the flag, then the feed mill.
    EXPECT_LT(find(seen, cmd::kUpgradeMachine, std::string("\x01") + wireInt(401)), seen.size())
        << "the upgrade was not sent";
    // Level 2 reached: the screen asks for level 3's three screws.
    EXPECT_TRUE(shows("upgraded.png.nodes", "GuiUpgradeMachine", "0/3"));
}

TEST_F(FarmScripts, TheLastExperienceOfALevelOpensTheLevelUpScreenWithItsBonus) {
    const std::vector<Request> seen = play("level_up.touch", {"--exp", "248"});
    EXPECT_EQ(count(seen, cmd::kHarvestProduct), 2);
    EXPECT_TRUE(shows("level-up.png.nodes", "GUIUpLevel", "You reached level 11"));
    // Level 11 allows two more fields and gives 110 gold, which the storage has at once.
    EXPECT_TRUE(shows("level-up.png.nodes", "GUIUpLevel", "+2"));
    EXPECT_TRUE(shows("level-up.png.nodes", "GUIUpLevel", "+110"));
    EXPECT_TRUE(shows("level-up.png.nodes", "GUIGoldInfo", "910"));
    EXPECT_TRUE(shows("item-tip.png.nodes", "TooltipGUI", "Field"));
    EXPECT_EQ(shownScreens("closed.png.nodes", "GUIUpLevel"), 0);
}

TEST_F(FarmScripts, LockedLandIsOpenedOnceItsItemsAndGoldAreBoughtWithRubies) {
    const std::vector<Request> seen = play("land_expansion.touch", {"--level", "22", "--ruby", "100"});
    EXPECT_EQ(shownScreens("expansion.png.nodes", "GuiExpansion"), 1);
    EXPECT_TRUE(shows("expansion.png.nodes", "GuiExpansion", "0/2"));
    // Each shortfall bought apart: the item and the count missing.
    for (const std::string& item :
         {std::string("tool_land_deed"), std::string("tool_marker_stake"), std::string("tool_mallet")})
        EXPECT_LT(find(seen, cmd::kBuyMissItem,
                       std::string{'\0', static_cast<char>(item.size())} + item + wireInt(2)),
                  seen.size())
            << item;
    EXPECT_LT(find(seen, cmd::kBuyMissItem, std::string("\0\x04gold", 6) + wireInt(200)), seen.size())
        << "the missing 200 gold were not bought";
    EXPECT_TRUE(shows("stocked.png.nodes", "GuiExpansion", "2/2"));
    EXPECT_LT(find(seen, cmd::kExpandLand,
                   std::string("\0\x01"
                               "1",
                               3)),
              seen.size())
        << "part 1 was not opened";
    // The thousand gold the land costs are paid; 32 of the hundred rubies bought what was missing.
    EXPECT_TRUE(shows("expanded.png.nodes", "GUIGoldInfo", "0"));
    EXPECT_TRUE(shows("expanded.png.nodes", "GUIGoldInfo", "68"));
}

TEST_F(FarmScripts, TheWheatCartsWheatIsCollectedAndItsWindowCountsToTheNext) {
    const std::vector<Request> seen = play("deco_effect.touch");
    EXPECT_LT(find(seen, cmd::kCollectProductDeco, wireInt(703)), seen.size())
        << "the wheat was not collected";
    EXPECT_EQ(shownScreens("deco-window.png.nodes", "ContextDecoEff"), 1);
    EXPECT_TRUE(shows("deco-info.png.nodes", "ContextDecoEff", "Wheat cart"));
    EXPECT_TRUE(shows("deco-info.png.nodes", "ContextDecoEff", "Brings wheat now and then"));
}

TEST_F(FarmScripts, ARedFlowerIsTakenFromTheShopsDecorationTabAndPlaced) {
    const std::vector<Request> seen = play("shop_decor.touch");
    EXPECT_EQ(shownScreens("decor.png.nodes", "TestGUIShop"), 1);
    EXPECT_TRUE(shows("decor.png.nodes", "TestGUIShop", "Windmill"))
        << "the first sub-tab lists every decoration";
    EXPECT_TRUE(shows("flowers.png.nodes", "TestGUIShop", "Flower red"));
    EXPECT_FALSE(shows("flowers.png.nodes", "TestGUIShop", "Windmill"))
        << "the flowers' sub-tab lists only flowers";
    // A decoration (type 6) from the storage.
    EXPECT_LT(find(seen, cmd::kPlaceObject, std::string("\x06\0\x0f", 3) + "deco_flower_red"), seen.size())
        << "the flower was not placed";
    EXPECT_TRUE(shows("placed.png.nodes", "TestGUIShop", "1")) << "one flower is left in storage";
}

TEST_F(FarmScripts, AHeldFieldShowsTheHoldArrowIsPickedUpAndMoved) {
    const std::vector<Request> seen = play("move_field.touch");
    // The arrow is drawn over the map while the finger rests.
    const std::vector<std::string> holding = screensOnShow("hold.png.nodes");
    EXPECT_NE(std::find(holding.begin(), holding.end(), "MoveGUI"), holding.end());
    EXPECT_EQ(shownScreens("held.png.nodes", "ContextControl"), 1) << "the field was not picked up";
    // The corn field (type 2, id 102) to the tile it was dropped on.
    const size_t moved = find(seen, cmd::kMoveObject, std::string("\x02") + wireInt(102));
    ASSERT_LT(moved, seen.size()) << "the field was not moved";
    EXPECT_NE(std::string(seen[moved].body.begin() + 5, seen[moved].body.begin() + 13),
              wireInt(10) + wireInt(8))
        << "it stayed on its tile";
}

}  // namespace
