// Loading the table store from small fixture folders: the generic table reader, the typed records,
// the level table, broken and absent files.
#include "TableFixture.h"

namespace {

// Each test writes its tables first and then calls load. A table file has a line of column names,
// a line of column types and then the rows.
class StoreLoading : public FixtureTablesTest {};

TEST_F(StoreLoading, TableRowsKeepTextFirstKeyAndFirstColumnWin) {
    write("config/cropConfig.csv",
          "id,time,harvest,time,level\n"
          "string,int,int,int,int\n"
          "crop_wheat,60,2,99,1\n"
          "crop_wheat,70,3,99,2\n"
          "crop_corn,300,\n"
          "crop_tall,10,1,5,1,extra,cells\n");
    load();
    const ConfigTable& crops = config->getCropTable();
    ASSERT_EQ(3u, crops.size());
    // The first row of a key and the first column of a name win.
    EXPECT_EQ("60", cellText(findRow(crops, "crop_wheat"), "time"));
    EXPECT_EQ("2", cellText(findRow(crops, "crop_wheat"), "harvest"));
    // A line that ends right after a separator has no cell for the last column.
    const ConfigRow* corn = findRow(crops, "crop_corn");
    ASSERT_NE(nullptr, corn);
    EXPECT_EQ(1u, corn->count("time"));
    EXPECT_EQ(0u, corn->count("harvest"));
    // The key is not a column of its row; cells beyond the header have no name and are dropped.
    EXPECT_EQ(0u, corn->count("id"));
    // Of the five named columns, id is the key and the second time is a repeat, which leaves time,
    // harvest and level.
    EXPECT_EQ(3u, findRow(crops, "crop_tall")->size());
    EXPECT_EQ(60, config->getTimeContractItem(2, "crop_wheat"));
    // The missing harvest cell of corn reads as 0 through the query.
    EXPECT_EQ(0, config->getNumProductHarvest(2, "crop_corn"));
}

TEST_F(StoreLoading, CellFailingItsTypeGivesAnEmptyTableAndAnError) {
    // One bad cell costs the whole table: rows 1 and 3 are sound, yet the level table comes out
    // empty. The other four files each hold one bad cell too, to show the same for the typed
    // records.
    write("config/levelConfig.csv", "level,ExpToNextLevel\nint,int\n1,25\n2,abc\n3,75\n");
    write("config/coopConfig.csv", "id,capacity\nstring,int\nchicken_habitat,lots\n");
    write("config/animalConfig.csv", "id,idleMinMS\nstring,int\nchicken,x\n");
    write("config/fruitTreeConfig.csv",
          "id,numFruitGroup,iconToolName\nstring,int,string\nfruit_a,x,icon.png\n");
    write("config/animal_habitats.csv", "Name,PieceTileX\nstring,float\nbarn,x\n");
    load();
    EXPECT_TRUE(loggedContaining("Failed to parse file!"));
    EXPECT_TRUE(loggedContaining("config/coopConfig.csv"));
    EXPECT_TRUE(config->getCoopTable().empty());
    EXPECT_TRUE(config->getLevelTable().empty());
    // The cap is the row count less one, so a table with no rows gives -1. A loop from 1 up to
    // MAX_LEVEL then runs no turns.
    EXPECT_EQ(-1, MAX_LEVEL);
    EXPECT_EQ(nullptr, config->getConfigAnimal("chicken"));
    EXPECT_EQ(nullptr, config->getConfigFruitTree("fruit_a"));
    EXPECT_EQ(nullptr, config->getConfigHabitat("barn"));
    // Queries over the empty tables answer their defaults.
    EXPECT_EQ(0, config->getCapacityByCoop("chicken_habitat"));
    // Not every default is zero: the item limit and the experience fall back to 1, the capacity to
    // 0.
    EXPECT_EQ(1, config->getMaxItemByLevel("chicken_habitat"));
    EXPECT_EQ(1, config->getExpByLevel(5));
}

TEST_F(StoreLoading, AbsentTablesAnswerZeroAndEmpty) {
    // Nothing is written beforehand, so every query below runs against files that do not exist.
    load();
    EXPECT_EQ(-1, MAX_LEVEL);
    EXPECT_EQ(0, config->getCapacitySilo(0));
    EXPECT_TRUE(config->getRequireUpgradeWare(1).empty());
    EXPECT_EQ(0, config->getPriceItem(2, "empty_field"));
    // A machine without a row costs -1, which a caller can tell from a price of 0. lobster_machine
    // answers 0 instead, even with no tables at all.
    EXPECT_EQ(-1, config->getPriceMachine("bakery", 1));
    EXPECT_EQ(0, config->getPriceMachine("lobster_machine", 1));
    EXPECT_EQ(0, config->getPriceItem(29, "lobster_machine"));
    EXPECT_EQ(0, config->getBuildTimeMachine("lobster_machine"));
    EXPECT_EQ(0, config->getPriceAnimal(1, "chicken"));
    EXPECT_EQ(0, config->calcultateGemExpandSlotMachine("bakery", 3));
    EXPECT_EQ(0, config->getOriginalGold(10));
    EXPECT_EQ(0, config->calculateGemFromTimeOfModel(25, "dock_boat", 10));
    EXPECT_TRUE(config->getItemBonusUpLevel(2).empty());
    EXPECT_TRUE(config->getItemUnlockByLevel(0, 50).empty());
    EXPECT_TRUE(config->getItemAddByLevel(0, 50).empty());
    EXPECT_TRUE(config->getListToolToMining().empty());
    EXPECT_EQ("", config->getIconTool("tool_axe"));
    // This lookup returns an optional, so no match is an empty value and not a pack filled with
    // zeros.
    EXPECT_FALSE(config->getItemPaymentConfigSeaByPrice(10).has_value());
    EXPECT_EQ(nullptr, config->getConfigSprite("empty_field_1"));
    EXPECT_TRUE(config->getAnimationConfig().empty());
}

TEST_F(StoreLoading, LevelTableSetsTheCap) {
    std::string text = "level,ExpToNextLevel,bonus\nint,int,string\n";
    // Sixty-one rows, each with ten times its level as experience: 10, 20, 30 and so on to 610.
    // Level 3 alone has "nul" as its bonus.
    for (int level = 1; level <= 61; ++level) {
        text += std::to_string(level) + "," + std::to_string(10 * level) + "," +
                (level == 3 ? "nul" : "gold:1") + "\n";
    }
    write("config/levelConfig.csv", text);
    load();
    // The cap follows the file, 61 rows less one, and is not fixed at the 50 of the shipped table.
    EXPECT_EQ(60, MAX_LEVEL);
    EXPECT_EQ(61u, config->getLevelTable().size());
    // The experience for a level is taken from the row before it: level 2 reads row 1, which holds
    // 10, and level 60 reads row 59, which holds 590.
    EXPECT_EQ(10, config->getExpByLevel(2));
    EXPECT_EQ(590, config->getExpByLevel(60));
    // A level above the cap is treated as the cap, so 75 gives the same 590 as 60.
    EXPECT_EQ(590, config->getExpByLevel(75));
    // The text "nul" in the bonus cell means no bonus; it is not read as an item id.
    EXPECT_TRUE(config->getItemBonusUpLevel(3).empty());
    EXPECT_EQ(1, config->getItemBonusUpLevel(4).at("gold"));
    // Strictly between two entries.
    EXPECT_EQ(2, config->getLevelByNumExp(25));
    // 20 is exactly the entry of level 2 and still gives level 1, while 25 lies between 20 and 30
    // and gives 2.
    EXPECT_EQ(1, config->getLevelByNumExp(20));
}

TEST_F(StoreLoading, TypedRecordsAndHabitatGroups) {
    write("config/animalConfig.csv",
          "id,groupAnimation,idleMinMS,movementSpeed,soundTap\nstring,string,int,int,string\n"
          "chicken,chicken,2,2,tap\nchicken,other,9,9,tap\n");
    // A row with an empty Name adds its piece to the habitat above it, so the order of the rows
    // matters. Here barn gets pieces a and b, and pond starts a new habitat.
    write("config/animal_habitats.csv",
          "Name,Pasture,Piece,PieceTileX,PieceTileY,PieceMirrored,soundRandom,soundTap,soundTimeMin,"
          "soundTimeMax\n"
          "string,string,string,float,float,int,string,string,float,float\n"
          "barn,grass,a,0,0.5,1,moo,tap,2.5,4\n"
          ",,b,3,0,2,,,0,0\n"
          "pond,water,,0,0,0,,,0,0\n");
    write("config/fruitTreeConfig.csv",
          "id,groupAnimation,numFruitGroup,bigTimes,iconToolName\nstring,string,int,int,string\n"
          "fruit_apple,tree_apple,4,3,i\nfruit_apple,tree_other,1,1,context/x.png\n");
    // The file is untidy on purpose: a repeated name, a bare 7 among the objects and text after
    // the closing brace. None of this may stop the first deco entry from loading.
    write("config/spritesMap.json",
          R"({"1": [{"Name": "deco", "Path": "p.png", "SpriteType": 1, "TileWidth": 2, "TileHeight": 3,
                    "OffsetX": 12.5, "OffsetY": 0}, {"Name": "deco", "Path": "second.png"}, 7]} trailing)");
    load();
    const AnimalConfig* chicken = config->getConfigAnimal("chicken");
    ASSERT_NE(nullptr, chicken);
    EXPECT_EQ("chicken", chicken->groupAnimation);
    // The first row of a key wins in the typed records as well: speed 2 stays and the later 9 is
    // ignored.
    EXPECT_FLOAT_EQ(2.0f, chicken->movementSpeed);
    const HabitatConfig* barn = config->getConfigHabitat("barn");
    ASSERT_NE(nullptr, barn);
    ASSERT_EQ(2u, barn->pieces.size());
    EXPECT_TRUE(barn->pieces[0].mirrored);
    EXPECT_FLOAT_EQ(0.5f, barn->pieces[0].tileY);
    // Only 1 was seen as mirrored in this file; the 2 in this row reads as false, so the cell is
    // not a plain test for non-zero.
    EXPECT_FALSE(barn->pieces[1].mirrored);
    EXPECT_FLOAT_EQ(2.5f, barn->soundTimeMin);
    EXPECT_FLOAT_EQ(3.0f, barn->size.width);
    const HabitatConfig* pond = config->getConfigHabitat("pond");
    ASSERT_NE(nullptr, pond);
    // An empty Piece cell adds no piece, but the habitat itself is kept and still has a size.
    EXPECT_TRUE(pond->pieces.empty());
    EXPECT_FLOAT_EQ(3.0f, pond->size.height);
    EXPECT_EQ("tree_apple", config->getConfigFruitTree("fruit_apple")->groupAnimation);
    // An icon name under two characters is kept, with an assertion logged.
    EXPECT_EQ("i", config->getIconTool("fruit_apple"));
    EXPECT_TRUE(loggedContaining("No has Icon Image at first!"));
    const ConfigMapSprite* deco = config->getConfigSprite("deco");
    ASSERT_NE(nullptr, deco);
    EXPECT_EQ("p.png", deco->path);
    EXPECT_TRUE(deco->isAnimation());
    EXPECT_FLOAT_EQ(12.5f, deco->offset.x);
    EXPECT_FLOAT_EQ(3.0f, deco->tileSize.height);
}

TEST_F(StoreLoading, JsonTableRowsByTheirId) {
    // Three rows: one with a null value, one with its id placed after another field's usual spot,
    // and one with no id at all.
    write("config/stepTutorialNew.json",
          R"({"1": [{"type": 1, "id": "7", "text_intro": "hello", "pos": null},
                    {"id": "8", "type": 3}, {"type": 4}]})");
    load();
    auto steps = config->readConfigTut();
    ASSERT_EQ(3u, steps->size());
    const ConfigRow* seven = findRow(*steps, "7");
    ASSERT_NE(nullptr, seven);
    EXPECT_EQ("1", cellText(seven, "type"));
    // Here the id stays in the row as a field, unlike in the CSV tables, where the key is left
    // out. Numbers are kept as text, so type 1 reads "1".
    EXPECT_EQ("7", cellText(seven, "id"));
    // A JSON null reads as empty text.
    EXPECT_EQ("", cellText(seven, "pos"));
    // The row without an id is filed under the literal key "id", so it is not lost.
    EXPECT_EQ("4", cellText(findRow(*steps, "id"), "type"));
}

TEST_F(StoreLoading, PaymentPackOrder) {
    write("config/paymentConfig.csv",
          "id,value,ruby,gold,title_item_payment\nstring,int,int,int,string\n"
          "5,1,1,1,t5\n10,2,2,2,t10\n7,3,3,3,t7\nspecial,4,4,4,ts\n");
    write("config/thaiPaySmsConfig.csv",
          "id,gold,ruby,title_item_payment,PRE_BODY_SMS,AIS_SMS_THAI\nint,int,int,string,string,string\n"
          "100,10,1,a,P,111\n20,20,2,b,P,222\n50,50,5,c,P,555\n");
    load();
    std::vector<std::string> ids;
    for (const auto& pack : config->getPaymentConfig()) ids.push_back(pack.id);
    // Ids sort as numbers from high to low, with the one that is not a number at the end. Sorted
    // as text, "10" would not come before "7" and "5".
    EXPECT_EQ((std::vector<std::string>{"10", "7", "5", "special"}), ids);
    // SMS packs stay in key text order (100 before 20).
    EXPECT_EQ(2, config->getItemPaymentConfigSeaByPrice(20)->ruby);
    EXPECT_EQ("111", config->getItemPaymentConfigSeaByPrice(100)->getAdressByProvi("AIS_SMS_THAI"));
    // A provider with no column in the file gives empty text.
    EXPECT_EQ("", config->getItemPaymentConfigSeaByPrice(100)->getAdressByProvi("DTAC_SMS_THAI"));
    // The price has to match exactly; 30 lies between the packs for 20 and 50 and gets neither.
    EXPECT_FALSE(config->getItemPaymentConfigSeaByPrice(30).has_value());
}

TEST_F(StoreLoading, FeatureMachinesLeftOutOfLevelLists) {
    // Both machines go from a count of 1 to 3 at level 2, so they differ only in that mini_dairy
    // is a feature machine.
    write("config/levelConfig.csv",
          "level,ExpToNextLevel,mini_dairy,mill\nint,int,int,int\n1,10,1,1\n2,10,3,3\n3,10,3,3\n");
    write("config/machineConfig.csv",
          "id,level,productUnlock,nameIconShop\nstring,int,string,string\n"
          "mini_dairy,2,product_a:2,i\nmill,2,product_a:2;product_b:2,j\n");
    write("config/productConfig.csv", "id,level\nstring,int\nproduct_b,9\n");
    load();
    std::vector<std::string> unlocked;
    for (const auto& item : config->getItemUnlockByLevel(1, 2)) unlocked.push_back(item.id);
    // The feature machine is left out, its product is still listed, once.
    EXPECT_EQ((std::vector<std::string>{"mill", "product_a", "product_b"}), unlocked);
    // The count is the rise between the two levels, 3 less 1, and not the new total.
    auto added = config->getItemAddByLevel(1, 2);
    ASSERT_EQ(1u, added.size());
    EXPECT_EQ("mill", added[0].id);
    EXPECT_EQ(2, added[0].count);
    // A feature machine gives its products no unlock level; mill does.
    EXPECT_EQ(2, config->getLevelItem("product_a"));
    // The unlock level 2 in mill's list is used, not the 9 in the product table.
    EXPECT_EQ(2, config->getLevelItem("product_b"));
}

TEST_F(StoreLoading, MachineMenuShowsTheNextLevelToo) {
    write("config/machineConfig.csv",
          "id,productUnlock,price,price2,price3\nstring,string,int,int,int\n"
          "oven,p15:15;p12a:12;p3:3;p10:10;p12b:12,100,500,0\n");
    load();
    std::vector<std::string> ids;
    for (const auto& item : config->getProductContextMachine("oven", 10)) ids.push_back(item.id);
    // At level 10 the menu holds what is unlocked, p3 and p10, and everything at the next unlock
    // level, 12. p15 lies beyond that step and is left out. The list is sorted by level, not in
    // the order of the cell.
    EXPECT_EQ((std::vector<std::string>{"p3", "p10", "p12a", "p12b"}), ids);
    // This query keeps the order of the cell and just drops p15, which level 12 does not reach.
    EXPECT_EQ((std::vector<std::string>{"p12a", "p3", "p10", "p12b"}), config->getProductAtLevel("oven", 12));
    // price3 is 0, so the third oven costs the second price, 500, and is not free.
    EXPECT_EQ(500, config->getPriceMachine("oven", 3));
}

}  // namespace
