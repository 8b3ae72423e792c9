// Economy queries answered from the tables: ruby prices, slot and machine prices, animal price tiers,
// machine menus, capacities, upgrade requirements and the lists between two levels.
#include "TableFixture.h"

namespace {

// Each test here starts from loadShipped(), and the expected numbers are values of those tables. A
// changed price, level or capacity row therefore fails the test that quotes it, even when the code
// reading it is unchanged.
class ShippedEconomy : public TablesTest {
  protected:
    void SetUp() override { loadShipped(); }
    UserInfo* me() { return dataMgr->getMyInfo(); }
};

// Only the shortfall is priced, at one ruby per started 15 gold. With 100 held, 115 is short by 15
// and costs 1, while 116 is short by 16 and costs 2. Needing no more than is held, as with 50,
// costs 0 and never goes negative.
TEST_F(ShippedEconomy, RubyForMissingGoldRoundsUpAtFifteenGoldEach) {
    me()->setGold(100);
    const std::pair<int, int> cases[] = {{100, 0}, {50, 0}, {101, 1}, {115, 1}, {116, 2}, {130, 2}, {131, 3}};
    for (const auto& [needed, ruby] : cases) {
        EXPECT_EQ(ruby, config->calculateGemFromGold(needed)) << needed;
        // The id "gold" has to take the same route as the direct call, so buying gold also
        // subtracts what the player holds, unlike the items further down.
        EXPECT_EQ(ruby, config->calculateGemToBuyItem("gold", needed)) << needed;
    }
}

TEST_F(ShippedEconomy, RubyForMissingRubyTicketsPickaxesAndKeys) {
    me()->setXu(5);
    // Ruby is exchanged one for one: 8 needed less 5 held leaves 3.
    EXPECT_EQ(3, config->calculateGemFromGem(8));
    EXPECT_EQ(0, config->calculateGemFromGem(5));
    // Ten pickaxes per ruby, rounded up, without any table or holding.
    const std::pair<int, int> pickaxes[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {25, 3}};
    for (const auto& [count, ruby] : pickaxes)
        EXPECT_EQ(ruby, config->calculateGemFromItem("tool_pickaxe", count));
    // Buying a pickaxe goes to the tools table instead.
    EXPECT_EQ(3, config->calculateGemToBuyItem("tool_pickaxe", 3));
    // The key is a flat 10 to buy; priced as missing it is an item without a product row.
    EXPECT_EQ(10, config->calculateGemToBuyItem("key", 7));
    EXPECT_EQ(0, config->calculateGemFromItem("key", 7));
    // Tickets: the held count is subtracted, then the kind's price.
    me()->setTickets({0, 0, 1, 0}, {0, 0});
    // Three are wanted and one orange ticket is held, so two are charged at 8 each. The second
    // argument is the wanted total, not the number still to buy.
    EXPECT_EQ(2 * 8, config->calculateGemFromTicket("ticket_orange", 3));
    EXPECT_EQ(0, config->calculateGemFromTicket("ticket_orange", 1));
    // A ticket id that matches no kind costs 0 instead of failing, so a caller can't tell an
    // unknown ticket from one already held by the price alone.
    EXPECT_EQ(0, config->calculateGemFromTicket("ticket_unknown", 3));
}

// Two prices are compared for each id: the one for what is still short, which subtracts the stored
// count, and the one for buying, which charges the full count whatever is stored.
TEST_F(ShippedEconomy, RubyForItemsByTheirTypeTable) {
    Inventory* store = dataMgr->getInventory();
    store->setLevelSilo(3);
    store->setLevelWare(3);
    ASSERT_TRUE(store->addItem("crop_corn", 1, true));
    ASSERT_TRUE(store->addItem("good_egg", 2, true));
    // With one corn stored and a unit price of 2, wanting 3 gives missing = (3 - 1) * 2 = 4 and
    // buy = 3 * 2 = 6. The two columns differ only for ids stocked above; for the others nothing
    // is held and both give the same price.
    struct Case {
        const char* id;
        int count;
        int missing;
        int buy;
    } cases[] = {
        {"crop_corn", 3, 2 * 2, 3 * 2},     // crop table, one held
        {"good_egg", 5, 3 * 2, 5 * 2},      // priced by the chicken's row, held as the egg
        {"fruit_apple", 2, 2 * 2, 2 * 2},   // fruit-tree table
        {"ore_gold", 1, 4, 4},              // ores are in the tools table
        {"seafood_lobster", 2, 10, 10},     // seafood table
        {"product_bread", 1, 3, 3},         // product table
        {"toolfish_fishing_net", 1, 2, 2},  // other known types use the product table
        {"honey", 4, 0, 0},                 // unknown prefix: product table, no row
        {"crop_corn", 1, 0, 2},             // held in full: nothing missing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.missing, config->calculateGemFromItem(c.id, c.count)) << c.id;
        EXPECT_EQ(c.buy, config->calculateGemToBuyItem(c.id, c.count)) << c.id;
    }
    // A map is priced entry by entry and added up: corn 4 plus eggs 6 when holdings count, corn 6
    // plus eggs 10 when they don't.
    EXPECT_EQ(4 + 6, config->calculateGemFromMapItem({{"crop_corn", 3}, {"good_egg", 5}}, false));
    EXPECT_EQ(6 + 10, config->calculateGemToBuyMapItem({{"crop_corn", 3}, {"good_egg", 5}}, false));
    // Logging each entry's price does not change the total.
    EXPECT_EQ(6 + 10 + 0,
              config->calculateGemToBuyMapItem({{"crop_corn", 3}, {"good_egg", 5}, {"honey", 1}}, true));
}

// The first argument picks the kind of object and the id picks the row, and both must match for a
// price. Number 11 gives 26 for the zoo gate but 0 for templeHouse, and chicken, priced under 1,
// gives 0 under the unknown number 99.
TEST_F(ShippedEconomy, TimerSlotAndGoldPackPrices) {
    EXPECT_EQ(2, config->calculateGemFromTimeOfModel(1, "chicken", 50));
    EXPECT_EQ(1, config->calculateGemFromTimeOfModel(2, "crop_wheat", 50));
    EXPECT_EQ(8, config->calculateGemFromTimeOfModel(5, "dairy", 50));
    EXPECT_EQ(26, config->calculateGemFromTimeOfModel(11, "zoo_gate", 50));
    EXPECT_EQ(0, config->calculateGemFromTimeOfModel(11, "templeHouse", 50));
    EXPECT_EQ(15, config->calculateGemFromTimeOfModel(23, "mine", 50));
    EXPECT_EQ(20, config->calculateGemFromTimeOfModel(25, "dock_boat", 50));
    EXPECT_EQ(30, config->calculateGemFromTimeOfModel(36, "train", 50));
    EXPECT_EQ(0, config->calculateGemFromTimeOfModel(99, "chicken", 50));
    EXPECT_EQ(6, config->calculateGemFromTimeOfProduct("product_cheese", 10));
    // initQueueSize 2, firstExpand 5, expandInc 3: slots three, four, five.
    EXPECT_EQ(5, config->calcultateGemExpandSlotMachine("bakery", 3));
    // The price grows with the slots bought beyond the initial queue: 5 + (4 - 2 - 1) * 3 = 8 for
    // the fourth slot and 5 + 2 * 3 = 11 for the fifth.
    EXPECT_EQ(8, config->calcultateGemExpandSlotMachine("bakery", 4));
    EXPECT_EQ(11, config->calcultateGemExpandSlotMachine("bakery", 5));
    // The gold pack follows the level as 50 + 10 * level, so level 7 gives 120. The growth ends at
    // 60: a higher level gets the amount of level 60.
    EXPECT_EQ(50 + 10 * 7, config->getOriginalGold(7));
    EXPECT_EQ(config->getOriginalGold(60), config->getOriginalGold(75));
}

// A price of 0 in a later tier means "as the tier below", not "free": the third bakery costs the
// 400 of the second, and the fifth the 800 of the fourth. Numbers 0 and 6 lie outside the five
// tiers and get the first price, 200.
TEST_F(ShippedEconomy, MachinePriceTiersRepeatTheTierBelowWhenBlank) {
    // bakery: price 200, price2 400, price3 0, price4 800, price5 0.
    const std::pair<int, int> cases[] = {{1, 200}, {2, 400}, {3, 400}, {4, 800},
                                         {5, 800}, {6, 200}, {0, 200}};
    for (const auto& [n, price] : cases) EXPECT_EQ(price, config->getPriceMachine("bakery", n)) << n;
    // An unknown machine answers -1, whereas a negative number for a known machine answers 0.
    // Callers that test for a failed lookup have to tell these two apart.
    EXPECT_EQ(-1, config->getPriceMachine("no_such_machine", 1));
    EXPECT_EQ(0, config->getPriceMachine("bakery", -1));
    // No machines on the map yet: the first one's price.
    EXPECT_EQ(200, config->getPriceItem(5, "bakery"));
    // getPriceItem chooses the table by its first argument, so an id is found only under its own
    // type. Bakery costs 200 under 5 and 0 under 77. Unlike getPriceMachine, it reports an unknown
    // id as 0, not -1.
    EXPECT_EQ(100, config->getPriceItem(3, "chicken_habitat"));
    EXPECT_EQ(10, config->getPriceItem(2, "empty_field"));
    EXPECT_EQ(500, config->getPriceItem(13, "pet_house_dog"));
    EXPECT_EQ(0, config->getPriceItem(3, "no_such_coop"));
    EXPECT_EQ(0, config->getPriceItem(77, "bakery"));
}

// The tier is the number of full coops, owned / 5 in whole numbers. Four chickens fill none and
// cost 50, five fill one and move the price to 80, ten reach 120. Past the third tier the price
// stays there, as 12 shows.
TEST_F(ShippedEconomy, AnimalPriceRisesWithEveryCoopFilled) {
    // Chicken coops hold 5: price 50, price2 80, price3 120.
    const std::pair<int, int> cases[] = {{0, 50}, {4, 50}, {5, 80}, {9, 80}, {10, 120}, {12, 120}};
    for (const auto& [owned, price] : cases)
        EXPECT_EQ(price, config->getPriceAnimalWithOwned("chicken", owned));
    // Here the owned count is not passed in but found by the config itself; with no chicken on the
    // farm it lands in the first tier.
    EXPECT_EQ(50, config->getPriceAnimal(1, "chicken"));
}

TEST_F(ShippedEconomy, MachineMenuAndProductsAtALevel) {
    // Reduces the entries to their ids but keeps their order, so the comparisons below check the
    // order of the menu as well as its content.
    auto ids = [](const std::vector<ItemWithLevel>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.id);
        return out;
    };
    // feed_mill: food_chicken 1, food_cow 5, food_dog 8.
    EXPECT_EQ((std::vector<std::string>{"food_chicken", "food_cow"}),
              ids(config->getProductContextMachine("feed_mill", 1)));
    // The menu shows what is unlocked plus the next product still locked. At level 5 the chicken
    // and cow food are open, and the dog food of level 8 follows as a preview; at level 1 the
    // preview is the cow food.
    EXPECT_EQ((std::vector<std::string>{"food_chicken", "food_cow", "food_dog"}),
              ids(config->getProductContextMachine("feed_mill", 5)));
    // getProductAtLevel has no preview: at level 4 the cow food of level 5 is left out.
    EXPECT_EQ((std::vector<std::string>{"food_chicken"}), config->getProductAtLevel("feed_mill", 4));
    EXPECT_EQ(2, config->getSizeInitQueueMachine("bakery"));
    // An unknown machine still gets a queue of 2, so this result does not prove that the machine
    // exists.
    EXPECT_EQ(2, config->getSizeInitQueueMachine("no_such_machine"));
    EXPECT_EQ(120, config->getBuildTimeMachine("dairy"));
    EXPECT_EQ(120, config->getTimeWaitMakeItem("good_egg"));
    EXPECT_EQ(60, config->getTimeWaitMakeItem("crop_wheat"));
    EXPECT_EQ(300, config->getTimeWaitMakeItem("fruit_apple"));
    EXPECT_EQ(120, config->getTimeWaitMakeItem("product_bread"));
    // An item that nothing grows or makes has no waiting time and gives 0, the same quiet answer
    // as an unknown coop's capacity below.
    EXPECT_EQ(0, config->getTimeWaitMakeItem("ore_gold"));
    EXPECT_EQ((std::map<std::string, int>{{"crop_wheat", 2}, {"good_egg", 1}}),
              config->getRequireItemProductMachine("product_cookie"));
    // These lookups join the animal, its product, its feed and its coop through the animal rows,
    // starting from whichever id the caller has. For the chicken, good_egg, food_chicken and
    // chicken_habitat all have to lead to the same row.
    EXPECT_EQ("chicken", config->getAnimalByGood("good_egg"));
    EXPECT_EQ("food_cow", config->getTypeFoodByGoods("good_milk"));
    EXPECT_EQ("cow_habitat", config->getTypeCoopByAnimal("cow"));
    EXPECT_EQ("good_egg", config->getGoodCoop("chicken_habitat"));
    EXPECT_EQ("food_chicken", config->getTypeFoodByIdCoop("chicken_habitat"));
    EXPECT_EQ(5, config->getCapacityByCoop("cow_habitat"));
    EXPECT_EQ(0, config->getCapacityByCoop("no_such_coop"));
}

TEST_F(ShippedEconomy, CapacitiesAndUpgradeRequirements) {
    // Levels run from 0 to 3. One step outside on either side, -1 or 4, gives a capacity of 0,
    // which means no room and not unlimited room.
    const std::pair<int, int> silo[] = {{-1, 0}, {0, 50}, {1, 75}, {3, 150}, {4, 0}};
    for (const auto& [level, capacity] : silo) {
        EXPECT_EQ(capacity, config->getCapacitySilo(level)) << level;
        EXPECT_EQ(capacity, config->getCapacityWare(level)) << level;
    }
    // Row n holds what it takes to reach level n. Level 0 is the start and 4 is past the top, so
    // both are empty; an empty map therefore means "no such upgrade", not "an upgrade for
    // nothing".
    EXPECT_TRUE(config->getRequireUpgradeSilo(0).empty());
    EXPECT_TRUE(config->getRequireUpgradeSilo(4).empty());
    EXPECT_EQ((std::map<std::string, int>{{"tool_nail", 4}, {"tool_screw", 4}, {"tool_woodPanel", 4}}),
              config->getRequireUpgradeSilo(2));
    EXPECT_EQ((std::map<std::string, int>{{"tool_bolt", 2}, {"tool_ductTape", 2}, {"tool_plank", 2}}),
              config->getRequireUpgradeWare(1));
}

// Both lists cover the levels above the first argument up to and including the second. From 4 to 5
// is just level 5, and from 5 to 5 is nothing, so consecutive level-ups neither repeat an entry
// nor skip one.
TEST_F(ShippedEconomy, UnlocksAndAddedCountsBetweenLevels) {
    auto unlocked = [](const std::vector<ItemUpLevel>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) {
            EXPECT_TRUE(i.isNew);
            out.push_back(i.id);
        }
        return out;
    };
    // Crops first, then coops, pet houses, machines and fruit trees, then machine products.
    EXPECT_EQ((std::vector<std::string>{"cow_habitat", "dairy", "product_cheese", "food_cow"}),
              unlocked(config->getItemUnlockByLevel(4, 5)));
    EXPECT_EQ((std::vector<std::string>{"crop_corn", "fruit_apple", "product_cookie"}),
              unlocked(config->getItemUnlockByLevel(2, 4)));
    EXPECT_TRUE(config->getItemUnlockByLevel(5, 5).empty());
    auto corn = config->getItemUnlockByLevel(2, 3);
    ASSERT_FALSE(corn.empty());
    EXPECT_EQ("product/crop_corn.png", corn[0].iconName);

    // Collected into a map because only the ids and amounts matter here, not the order. Each count
    // is the rise of the limit between the two levels, not the new limit: fields going from 14 to
    // 16 are listed as 2.
    std::map<std::string, int> added;
    for (const ItemUpLevel& item : config->getItemAddByLevel(4, 5)) {
        EXPECT_FALSE(item.isNew);
        added[item.id] = item.count;
    }
    // empty_field 14 -> 16, cow_habitat 0 -> 1, cow 0 -> 5, dairy 0 -> 1.
    EXPECT_EQ((std::map<std::string, int>{{"cow", 5}, {"cow_habitat", 1}, {"dairy", 1}, {"empty_field", 2}}),
              added);
    EXPECT_TRUE(config->getItemAddByLevel(9, 9).empty());

    EXPECT_EQ((std::map<std::string, int>{{"gold", 50}, {"ruby", 1}}), config->getItemBonusUpLevel(5));
    EXPECT_TRUE(config->getItemBonusUpLevel(1).empty());
    EXPECT_EQ(1, config->getLevelItem("good_egg"));
    EXPECT_EQ(5, config->getLevelItem("product_cheese"));
    EXPECT_EQ(9, config->getLevelItem("fruit_raspberry"));
    // Level 0 stands for "no row found". For ore_gold the same 0 makes isUnlocked true below, so
    // an id without an unlock level counts as open, while the carrot of level 7 stays closed to a
    // new player.
    EXPECT_EQ(0, config->getLevelItem("nothing"));
    EXPECT_EQ(7, config->getLevelUnlockOfItem("crop_carrot"));
    EXPECT_EQ(14, config->getLevelUnlockOfItem("toolfish_mystery_net"));
    EXPECT_EQ(0, config->getLevelUnlockOfItem("ore_gold"));
    EXPECT_FALSE(config->isUnlocked("crop_carrot"));
    EXPECT_TRUE(config->isUnlocked("ore_gold"));
    auto crops = config->getAllCropList();
    // The full list includes crops that are still locked, such as the carrot. getCropByLevel is
    // the filtered one: at level 3 it gives wheat and corn only.
    ASSERT_EQ(3u, crops.size());
    EXPECT_EQ("crop_wheat", crops[0].id);
    EXPECT_EQ("crop_carrot", crops[2].id);
    EXPECT_EQ((std::vector<std::string>{"crop_wheat", "crop_corn"}), config->getCropByLevel(3));
}

// From level 2 the requirement is 25 * (level - 1): 25 for level 2 and 1225 for level 50. Levels 0
// and 1 need 1 instead of 0, and levels above 50 repeat the value of 50.
TEST_F(ShippedEconomy, LevelsAndLimits) {
    EXPECT_EQ(1, config->getExpByLevel(0));
    EXPECT_EQ(1, config->getExpByLevel(1));
    EXPECT_EQ(25, config->getExpByLevel(2));
    EXPECT_EQ(25 * 49, config->getExpByLevel(50));
    EXPECT_EQ(config->getExpByLevel(50), config->getExpByLevel(75));
    // At level 1: eight fields, a chicken coop, no cows; an object without a column is one.
    EXPECT_EQ(8, config->getMaxItemByLevel("empty_field"));
    EXPECT_EQ(0, config->getMaxItemByLevel("cow"));
    EXPECT_EQ(1, config->getMaxItemByLevel("beehive_tree"));
    // The limit is read for the player's level at the time of the call, so the same question gives
    // 8 before these levels are added and 60 after.
    dataMgr->getMyInfo()->addLevel(99);
    EXPECT_EQ(60, config->getMaxItemByLevel("empty_field"));
}

TEST_F(ShippedEconomy, ItemTypesAndTests) {
    // The type comes from the whole word before the underscore. toolfish_net must be 10 and not
    // the 8 of tool_axe, although it also begins with "tool". An id without a known prefix, the
    // empty one included, gives -1.
    const std::pair<const char*, int> types[] = {{"good_egg", 1},         {"food_cow", 2},
                                                 {"crop_wheat", 3},       {"product_x", 4},
                                                 {"ore_gold", 5},         {"metal_iron", 6},
                                                 {"fruit_apple", 7},      {"tool_axe", 8},
                                                 {"jewel_ruby", 9},       {"toolfish_net", 10},
                                                 {"seafood_lobster", 11}, {"key", -1},
                                                 {"honey", -1},           {"", -1}};
    for (const auto& [id, type] : types) EXPECT_EQ(type, config->getIdStoreByType(id)) << id;
    EXPECT_TRUE(config->isItemInSilo("fruit_raspberry"));
    EXPECT_FALSE(config->isItemInSilo("tool_axe"));
    EXPECT_TRUE(config->isAnimalTicket("ticket_animal_1"));
    // Animal tickets share the "ticket_" beginning but are a separate kind, so isTicket has to
    // turn them down. A bare "ticket" without a kind is not a ticket either.
    EXPECT_FALSE(config->isTicket("ticket_animal_1"));
    EXPECT_TRUE(config->isTicket("ticket_blue"));
    EXPECT_FALSE(config->isTicket("ticket"));
    EXPECT_EQ("food_x", config->getFeedVereDazItem("effFeedVereDaz_food_x"));
    EXPECT_TRUE(config->isFeedVereDazItem("effFeedVereDaz_food_x"));
    // The marker counts only when an id follows it. Without one, the test is false and the
    // extracted id is empty.
    EXPECT_FALSE(config->isFeedVereDazItem("effFeedVereDaz"));
    EXPECT_EQ("", config->getFeedVereDazItem("effFeedVereDaz"));
    // An id without a price row still gets a maximum of 10, not 0.
    EXPECT_EQ(10, config->getMaxPrice("nothing"));
    EXPECT_EQ(40, config->getMaxPrice("product_bread"));
    EXPECT_EQ(15, config->getMaxPrice("good_egg"));
    EXPECT_EQ("guiInfo/iconGold.png", config->getNameImgByType("gold"));
    EXPECT_EQ("guiInfo/iconExp.png", config->getNameImgByType("exp"));
    EXPECT_EQ((std::vector<std::string>{"tool_drill", "tool_dynamite"}), config->getListToolToMining());
    EXPECT_EQ(5, config->getExpHarvestMineWithType("ore_gold"));
    EXPECT_EQ(0, config->getExpHarvestMineWithType("ore_copper"));
    EXPECT_EQ(0, config->getTimeContractItem(3, "crop_wheat"));
    // For type 2 the id is its own harvest and is returned unchecked, even when no such crop
    // exists. Type 1 goes through the animal's row instead: cow gives good_milk, and an unknown
    // animal gives an empty id.
    EXPECT_EQ("anything", config->getTypeProductHarvest(2, "anything"));
    EXPECT_EQ("good_milk", config->getTypeProductHarvest(1, "cow"));
    EXPECT_EQ("", config->getTypeProductHarvest(1, "no_such_animal"));
    EXPECT_EQ(2, config->getNumProductHarvest(2, "crop_wheat"));
    EXPECT_EQ(4, config->getExpHarvest("cow", 1));
    EXPECT_EQ("context/hand.png", config->getIconHarvest(8, "fruit_apple"));
    EXPECT_EQ("", config->getIconHarvest(5, "bakery"));
    EXPECT_EQ(eng::Size(2, 2), config->getTileSizeByFruitTree("fruit_apple"));
    EXPECT_FALSE(config->useAnimalTicket("bakery"));
    EXPECT_TRUE(config->getSingleMachine("mini_dairy"));
}

// getItemConfigPayment counts positions in the sorted list, not pack ids: position 0 is pack "3"
// and position 1 is pack "2". Outside 0 to 2 it returns a pack with an empty id, so callers check
// the id before using the rest.
TEST_F(ShippedEconomy, PaymentPacksLargestIdFirstAndSmsByPrice) {
    auto packs = config->getPaymentConfig();
    ASSERT_EQ(3u, packs.size());
    EXPECT_EQ("3", packs[0].id);
    EXPECT_EQ("1", packs[2].id);
    EXPECT_EQ(120, packs[0].ruby);
    EXPECT_TRUE(packs[0].smsByOperator.empty());
    EXPECT_EQ("", config->getItemConfigPayment(-1).id);
    EXPECT_EQ("", config->getItemConfigPayment(3).id);
    EXPECT_EQ("2", config->getItemConfigPayment(1).id);

    auto pack = config->getItemPaymentConfigSeaByPrice(50);
    ASSERT_TRUE(pack.has_value());
    EXPECT_EQ("", pack->id);
    EXPECT_EQ(55, pack->ruby);
    EXPECT_EQ("4541050", pack->getAdressByProvi("AIS_SMS_THAI"));
    // An operator that is listed can have the address "0", while an operator not listed gives an
    // empty text. The two answers are different and stay distinguishable.
    EXPECT_EQ("0", pack->getAdressByProvi("MOL_SMS_THAI"));
    EXPECT_EQ("", pack->getAdressByProvi("NO_OPERATOR"));
    EXPECT_EQ("FARM 50", pack->preBodySms);
    // No pack of that price: nothing to charge.
    EXPECT_FALSE(config->getItemPaymentConfigSeaByPrice(30).has_value());
}

}  // namespace
