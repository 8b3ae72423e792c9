// The shipped package: every table parses, and every id one table names exists where it must.
#include <set>

#include "TableFixture.h"
#include "Utility/CStringUtils.h"

namespace {

// The shipped package is loaded before each test, so no test depends on what another one did to
// the stores. isItem below reads config and is valid only after that load.
class ShippedTables : public TablesTest {
  protected:
    void SetUp() override { loadShipped(); }

    // An id counts as an item when it is a key in one of five tables or, failing that, when some
    // animal gives it as its good. The tables are held by pointer so that the loop copies none of
    // them.
    bool isItem(const std::string& id) const {
        for (const ConfigTable* t :
             {&config->getCropTable(), &config->getProductTable(), &config->getToolTable(),
              &config->getFruitTreeTable(), &config->getSeafoodTable()}) {
            if (t->count(id)) return true;
        }
        return !config->getAnimalByGood(id).empty();
    }
};

TEST_F(ShippedTables, EveryTableParsesAndHoldsRows) {
    // A cell that does not fit its column type empties the whole table and leaves this line in the
    // log, so the log shows a bad file even for a table the list below leaves out.
    EXPECT_FALSE(loggedContaining("Failed to parse file!")) << "a shipped table failed its column types";
    EXPECT_EQ(50, MAX_LEVEL);
    // The table has one row more than the cap, because the cap is the row count less one: 51 rows
    // give 50.
    EXPECT_EQ(51u, config->getLevelTable().size());
    for (const ConfigTable* t : {&config->getStorageTable(),     &config->getUpgradeSiloTable(),
                                 &config->getUpgradeWareTable(), &config->getMineTable(),
                                 &config->getTicketTable(),      &config->getAnimalTicketTable(),
                                 &config->getAchievementTable(), &config->getPetHouseTable(),
                                 &config->getPetTable(),         &config->getStatusPetMovingTable(),
                                 &config->getDockBoatTable(),    &config->getTrainTable(),
                                 &config->getAnimalTable(),      &config->getCoopTable(),
                                 &config->getFieldTable(),       &config->getFruitTreeTable(),
                                 &config->getMachineTable(),     &config->getEventAnimalTable(),
                                 &config->getProductTable(),     &config->getCropTable(),
                                 &config->getToolTable(),        &config->getSeafoodTable()}) {
        EXPECT_FALSE(t->empty());
    }
    EXPECT_EQ(3u, config->getPaymentConfig().size());
    // Fatal on purpose: the next line dereferences the sprite, and a null there would crash the
    // run instead of failing one test.
    ASSERT_NE(nullptr, config->getConfigSprite("empty_field_1"));
    EXPECT_FLOAT_EQ(0.25f, config->getConfigSprite("empty_field_1")->offset.y);
    EXPECT_NE(nullptr, config->getConfigAnimal("chicken"));
    EXPECT_NE(nullptr, config->getConfigFruitTree("fruit_apple"));
}

TEST_F(ShippedTables, LevelTableCoversEveryCountableObject) {
    // Row 1 stands for the whole table when columns are checked, since a level row has one column
    // for each object it counts.
    const ConfigRow* first = findRow(config->getLevelTable(), "1");
    ASSERT_NE(nullptr, first);
    // Runs one past the cap, from 1 to 51, to take in the extra last row. A level table that
    // failed to load would leave MAX_LEVEL at -1 and the loop with no turns, but the assertion
    // above has ended the test by then.
    for (int level = 1; level <= MAX_LEVEL + 1; ++level) {
        EXPECT_NE(nullptr, findRow(config->getLevelTable(), std::to_string(level))) << level;
    }
    for (const ConfigTable* t :
         {&config->getFieldTable(), &config->getCoopTable(), &config->getAnimalTable(),
          &config->getMachineTable(), &config->getPetHouseTable(), &config->getPetTable()}) {
        // The keys of these six tables double as column names in the level table. A new coop,
        // machine or pet therefore needs a column there as well as its own row.
        for (const auto& entry : *t)
            EXPECT_TRUE(first->count(entry.first)) << "no level column for " << entry.first;
    }
    for (int level = 2; level <= MAX_LEVEL; ++level) {
        for (const auto& [id, count] : config->getItemBonusUpLevel(level)) {
            // Gold, ruby and exp are accepted by name; every other bonus id has to be found by
            // isItem.
            EXPECT_TRUE(id == "gold" || id == "ruby" || id == "exp" || isItem(id)) << id;
            EXPECT_GT(count, 0);
        }
    }
}

TEST_F(ShippedTables, CrossTableIdsAgree) {
    // Coops and animals: each coop's animal exists, each animal lives in exactly one coop, and each
    // coop has a habitat whose pictures are sprites.
    std::map<std::string, int> coopsOfAnimal;
    // This pass fills coopsOfAnimal, and the animal loop after it reads the counts, so the two
    // loops cannot change places.
    for (const auto& [coop, row] : config->getCoopTable()) {
        std::string animal = cellText(&row, "animal");
        EXPECT_TRUE(config->getAnimalTable().count(animal)) << coop;
        ++coopsOfAnimal[animal];
        const HabitatConfig* habitat = config->getConfigHabitat(coop);
        // Ends the whole test at the first coop without a habitat, because the lines below read
        // through the pointer. The other checks here let the loop go on and report each bad id.
        ASSERT_NE(nullptr, habitat) << coop;
        EXPECT_NE(nullptr, config->getConfigSprite(habitat->pasture)) << habitat->pasture;
        for (const Piece& piece : habitat->pieces)
            EXPECT_NE(nullptr, config->getConfigSprite(piece.spriteName));
    }
    for (const auto& [animal, row] : config->getAnimalTable()) {
        // The subscript makes a zero entry for an animal that no coop named, so a homeless animal
        // fails with 0 just as one housed twice fails with 2.
        EXPECT_EQ(1, coopsOfAnimal[animal]) << animal;
        // Animal goods are expected under store type 1, while the ores further down answer 5.
        EXPECT_EQ(1, config->getIdStoreByType(cellText(&row, "good"))) << animal;
        EXPECT_TRUE(config->getProductTable().count(cellText(&row, "food"))) << animal;
    }
    // Machines make what the product table says they make, from items that exist.
    for (const auto& [machine, row] : config->getMachineTable()) {
        // The cell is a list such as "product_a:2;product_b:2", product id before unlock level.
        // Only the ids are used here.
        for (const auto& [product, level] : CStringUtils::populateMap(cellText(&row, "productUnlock"))) {
            // The lookup from product back to machine gives a single name, so a product listed by
            // two machines fails for at least one of them.
            EXPECT_EQ(machine, config->getTypeMachineByProduct(product)) << product;
            for (const auto& entry : config->getRequireItemProductMachine(product)) {
                EXPECT_TRUE(isItem(entry.first)) << product << " needs " << entry.first;
            }
        }
        // The column name is built from the number, requirementLevel1 to requirementLevel6. A
        // seventh upgrade step would go unchecked until this bound is raised.
        for (int upgrade = 1; upgrade <= 6; ++upgrade) {
            for (const auto& entry :
                 CStringUtils::populateMap(cellText(&row, "requirementLevel" + std::to_string(upgrade)))) {
                EXPECT_TRUE(isItem(entry.first)) << machine << " upgrade needs " << entry.first;
            }
        }
    }
    // The shop still lists this machine, as MachineTabShowsTheNextMachinesPrice expects, so it
    // must not be looked up in the machine table like the others.
    EXPECT_FALSE(config->getMachineTable().count("lobster_machine"));
    // Every food an animal or a pet house takes is made by some machine.
    for (const auto& [house, row] : config->getPetHouseTable()) {
        EXPECT_FALSE(config->getTypeMachineByProduct(cellText(&row, "foodType")).empty()) << house;
    }
    // Fruit trees are their own fruit; cutting and reviving tools exist.
    for (const auto& [tree, row] : config->getFruitTreeTable()) {
        // One id serves as both tree and fruit, which is why isItem can look for fruit among the
        // tree keys.
        EXPECT_EQ(tree, cellText(&row, "good"));
        EXPECT_TRUE(config->getToolTable().count(cellText(&row, "cutType"))) << tree;
        EXPECT_TRUE(config->getToolTable().count(cellText(&row, "reviveType"))) << tree;
        // Loading logs an assertion for an icon name under two characters but keeps the name, so
        // the length has to be tested here.
        EXPECT_GE(config->getIconTool(tree).size(), 2u);
    }
    // Storage upgrades consume tools that have rows and columns.
    for (const char* store : {"silo", "wareHouse"}) {
        const ConfigRow* row = findRow(config->getStorageTable(), store);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address. Both arms are references, so neither table is copied.
        const ConfigTable& upgrades =
            std::string(store) == "silo" ? config->getUpgradeSiloTable() : config->getUpgradeWareTable();
        // maxRequire says how many numbered columns to read, counted from 1: a value of 3 reads
        // upgradeCollection1 to upgradeCollection3.
        for (int i = 1; i <= cellInt(row, "maxRequire"); ++i) {
            std::string item = cellText(row, "upgradeCollection" + std::to_string(i));
            EXPECT_TRUE(config->getToolTable().count(item)) << item;
            EXPECT_TRUE(findRow(upgrades, "1")->count(item)) << item;
        }
    }
    // Pets live in houses that exist and have their moving names; mining tools and ores exist.
    for (const auto& [pet, row] : config->getPetTable()) {
        EXPECT_TRUE(config->getPetHouseTable().count(cellText(&row, "pet_house"))) << pet;
        EXPECT_TRUE(config->getStatusPetMovingTable().count(pet)) << pet;
    }
    for (const std::string& tool : config->getListToolToMining())
        EXPECT_TRUE(config->getToolTable().count(tool));
    for (const auto& entry :
         CStringUtils::populateMap(cellText(findRow(config->getMineTable(), "mine"), "expHarvest"))) {
        // Each id in the mine's expHarvest list must answer store type 5 and also be a row of the
        // tool table.
        EXPECT_EQ(5, config->getIdStoreByType(entry.first)) << entry.first;
        EXPECT_TRUE(config->getToolTable().count(entry.first));
    }
    // Ticket kinds 1-4 and animal-ticket kinds 1-2 with their item ids.
    const char* tickets[] = {"ticket_blue", "ticket_green", "ticket_orange", "ticket_purple"};
    // Kinds count from 1 and the array from 0, hence the shift: kind 3 is tickets[2],
    // ticket_orange. The order of the array is therefore part of the check.
    for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(kind, TicketConfig::share()->getId(tickets[kind - 1]));
    EXPECT_EQ(1, AnimalTicketConfig::share()->getId("ticket_animal_1"));
    EXPECT_EQ(2, AnimalTicketConfig::share()->getId("ticket_animal_2"));
}

}  // namespace
