// The shop catalogue: tab contents, prices, level limits and the sort order.
#include "Game/Honey/HoneyConfig.h"
#include "TableFixture.h"
#include "Utility/ConfigBuild.h"

namespace {

// Keeps the order of the list, which the tests compare. A null list gives an empty result, so a
// missing tab and an empty one look alike here; a test that cares checks the pointer itself.
std::vector<std::string> idsOf(const ShopConfig::ShopList* list) {
    std::vector<std::string> ids;
    if (list) {
        for (const itemShop* item : *list) ids.push_back(item->id);
    }
    return ids;
}

// Unlike idsOf this needs a list that is not null. The result points at the list's own item, so a
// change the shop makes to that item later shows through it; null means the id is absent.
const itemShop* find(const ShopConfig::ShopList* list, const std::string& id) {
    for (const itemShop* item : *list) {
        if (item->id == id) return item;
    }
    return nullptr;
}

class ShippedShop : public TablesTest {
  protected:
    void SetUp() override { loadShipped(); }
};

TEST_F(ShippedShop, BuildingsTabListsFieldsCoopsAndPetHousesByLevel) {
    auto* tab = ShopConfig::share()->getListTab(1, 0, false);
    ASSERT_NE(nullptr, tab);
    // The order is part of the check: field at level 0 comes first and the cow coop at level 5
    // after the chicken coop.
    EXPECT_EQ((std::vector<std::string>{"empty_field", "chicken_habitat", "cow_habitat", "pet_house_dog",
                                        "beehive_tree"}),
              idsOf(tab));
    const itemShop* field = find(tab, "empty_field");
    EXPECT_EQ(0, field->level);
    EXPECT_EQ(10, field->price);
    EXPECT_EQ(2, field->type);
    EXPECT_EQ(8, field->max);
    EXPECT_EQ("empty_field_detail_tab", field->detail);
    EXPECT_EQ("guiShop/empty_field.png", field->icon);
    const itemShop* cows = find(tab, "cow_habitat");
    EXPECT_EQ(5, cows->level);
    EXPECT_EQ(800, cows->price);
    // The limit is 0 while the player is below the coop's level, yet the coop is listed all the
    // same.
    EXPECT_EQ(0, cows->max);
    // A later request reads the limits again at the new level.
    dataMgr->getMyInfo()->addLevel(4);
    // The same list comes back with its items updated in place, so cows and field, taken before
    // the level change, show the new limits: 0 becomes 1 and 8 becomes 16.
    EXPECT_EQ(tab, ShopConfig::share()->getListTab(1, 0, false));
    EXPECT_EQ(1, cows->max);
    EXPECT_EQ(16, field->max);
}

TEST_F(ShippedShop, AnimalsTabTakesAnimalsThroughTheirCoopsAndPetsForTickets) {
    auto* tab = ShopConfig::share()->getListTab(2, 0, false);
    EXPECT_EQ((std::vector<std::string>{"chicken", "cow", "pet_dog", "bee"}), idsOf(tab));
    const itemShop* cow = find(tab, "cow");
    EXPECT_EQ(5, cow->level);
    EXPECT_EQ(300, cow->price);
    EXPECT_EQ("cow_name", cow->name);
    const itemShop* dog = find(tab, "pet_dog");
    // A pet has no gold price; its cost is in the tickets map checked below.
    EXPECT_EQ(0, dog->price);
    EXPECT_EQ(8, dog->level);
    // The map has an entry for each of the four ticket kinds, zeros included, so a reader must
    // look at the count and not just at whether the key is there.
    EXPECT_EQ((std::map<std::string, int>{
                  {"ticket_blue", 2}, {"ticket_green", 0}, {"ticket_orange", 0}, {"ticket_purple", 0}}),
              dog->tickets);
    // Two blue tickets do not count as animal tickets; compare zoo_mill further down, which asks
    // for ticket_animal_1.
    EXPECT_FALSE(dog->needAnimalTicket());
}

TEST_F(ShippedShop, MachineTabShowsTheNextMachinesPrice) {
    auto* tab = ShopConfig::share()->getListTab(3, 0, false);
    // lobster_machine is on the tab although the machine table has no row for it.
    EXPECT_EQ((std::vector<std::string>{"bakery", "feed_mill", "dairy", "lobster_machine"}), idsOf(tab));
    const itemShop* bakery = find(tab, "bakery");
    EXPECT_EQ(200, bakery->price);
    EXPECT_EQ(1, bakery->max);
    EXPECT_EQ(5, bakery->type);
    // The name is the localised "<id>_name" (the key itself when the text is missing).
    EXPECT_FALSE(bakery->name.empty());
    // An unknown tab gives null, not an empty list, so callers must test the pointer before they
    // walk it.
    EXPECT_EQ(nullptr, ShopConfig::share()->getListTab(9, 0, false));
}

TEST_F(ShippedShop, IndexOfAnItemInItsTab) {
    // Positions count from 0 in the sorted tab: empty_field 0, chicken_habitat 1, cow_habitat 2.
    EXPECT_EQ(2, ShopConfig::share()->getIndexItem(1, "cow_habitat"));
    // Absent, like the first entry, and an unknown tab.
    EXPECT_EQ(0, ShopConfig::share()->getIndexItem(3, "no_such_machine"));
    EXPECT_EQ(0, ShopConfig::share()->getIndexItem(3, "bakery"));
    EXPECT_EQ(0, ShopConfig::share()->getIndexItem(9, "bakery"));
}

TEST_F(ShippedShop, FruitTreeTabIsBuiltOnce) {
    auto* tab = ShopConfig::share()->getListTab(4, 0, false);
    EXPECT_EQ((std::vector<std::string>{"fruit_apple", "fruit_raspberry", "bush_flower"}), idsOf(tab));
    // Trees carry -1 where the buildings and machines above carry a limit of 0 or more.
    EXPECT_EQ(-1, find(tab, "fruit_apple")->max);
    EXPECT_EQ("fruit_apple_name", find(tab, "fruit_apple")->name);
    // Neither a second request nor the changed last argument makes a new list; the pointer is the
    // same.
    EXPECT_EQ(tab, ShopConfig::share()->getListTab(4, 0, true));
}

// Higher priority goes first, so c leads with 5 in spite of level 9. Then lower levels go first,
// which puts b and d, both 1, before a at 3. The tie between those two falls to the name, and "0"
// sorts before "b".
TEST(ShopOrder, PriorityThenLevelThenName) {
    itemShop a, b, c, d;
    a.name = "a";
    a.level = 3;
    b.name = "b";
    b.level = 1;
    c.name = "c";
    c.level = 9;
    c.priority = 5;
    d.name = "0";
    d.level = 1;
    ShopConfig::ShopList list{&a, &b, &c, &d};
    ShopConfig::sortListByLevel(list);
    EXPECT_EQ((ShopConfig::ShopList{&c, &d, &b, &a}), list);
}

// Tests here write their own small tables, and must do so before load reads them.
class FixtureShop : public FixtureTablesTest {};

TEST_F(FixtureShop, AnimalTicketMachinesOnlyWhereTheFeaturesAreOpen) {
    write("config/machineConfig.csv",
          "id,price,level,type,nameIconShop,ticket_animal_1,ticket_blue\n"
          "string,int,int,int,string,int,int\n"
          "zoo_mill,0,3,5,guiShop/zoo_mill.png,2,0\n"
          "mill,300,2,5,guiShop/mill.png,0,4\n");
    load();
    // The setting is global and outlives the test, so its value is kept here and put back on the
    // last line.
    int market = ConfigBuild::LANGUAGE_VERSION;
    ConfigBuild::LANGUAGE_VERSION = 1;
    auto* tab = ShopConfig::share()->getListTab(3, 0, false);
    EXPECT_EQ((std::vector<std::string>{"mill"}), idsOf(tab));
    EXPECT_EQ(4, find(tab, "mill")->tickets.at("ticket_blue"));
    // Drops the catalogue built under the first value so that the next share starts afresh. The
    // old tab pointer must not be used after this, which is why tab is assigned again.
    ShopConfig::share()->destroy();
    ConfigBuild::LANGUAGE_VERSION = 0;
    tab = ShopConfig::share()->getListTab(3, 0, false);
    // With the setting at 0 the machine that costs animal tickets appears too, after mill because
    // its level is 3 against 2.
    EXPECT_EQ((std::vector<std::string>{"mill", "zoo_mill"}), idsOf(tab));
    const itemShop* zoo = find(tab, "zoo_mill");
    EXPECT_TRUE(zoo->needAnimalTicket());
    // Price 0: the first one is bought with tickets.
    EXPECT_EQ(0, zoo->price);
    ConfigBuild::LANGUAGE_VERSION = market;
}

TEST_F(FixtureShop, CoopWhoseAnimalIsUnknownAddsNoAnimal) {
    // The goat coop has no room but a known animal, the duck coop has room but no row for its
    // animal, and emu below has a row but no coop.
    write("config/coopConfig.csv",
          "id,animal,capacity,price,level\nstring,string,int,int,int\n"
          "goat_habitat,goat,0,100,4\nduck_habitat,duck,4,50,2\n");
    write("config/animalConfig.csv",
          "id,price,price2,price3,level,type,name\nstring,int,int,int,int,int,string\n"
          "goat,70,90,110,4,1,goat_name\nemu,10,20,30,1,1,emu_name\n");
    load();
    // The bee comes with the honey settings (absent here), not with a coop.
    EXPECT_EQ((std::vector<std::string>{"goat"}), idsOf(ShopConfig::share()->getListTab(2, 0, false)));
    // A coop of no room, and an animal no coop houses, price at the first tier.
    EXPECT_EQ(70, config->getPriceAnimalWithOwned("goat", 12));
    EXPECT_EQ(10, config->getPriceAnimalWithOwned("emu", 12));
}

TEST_F(FixtureShop, HoneyIsSoldOnlyWithWholeHoneySettings) {
    const std::string whole =
        "{ \"bush_flower\": { \"width\": 1, \"height\": 1, \"price\": 500, \"nectar_max\": 10, \"level\": 18,"
        " \"tool_cut\": \"tool_scythe\" },"
        " \"bee\": { \"price\": { \"1\": 300 }, \"time_working_min\": 30, \"level\": 18, \"nectar_working\": "
        "1 },"
        " \"beehive\": { \"bee_num\": 6, \"nectar_store\": 10, \"rubi_quick\": 5, \"product\": "
        "\"product_honey\","
        " \"harvest_exp\": 4 },"
        " \"beehive_tree\": { \"width\": 2, \"height\": 2, \"level\": 18, \"price\": 3000, "
        "\"nectar_per_rubi\": 4,"
        " \"info_level\": { \"1\": { \"beehive_num\": 2, \"nectar_unlock\": 40 } } } }";
    // Cuts the first match of the part out of the whole text. The part must match to the letter:
    // when find has no match it returns npos, and erase then throws. Parts include their trailing
    // comma where needed, so what is left is still valid JSON.
    auto without = [&](const std::string& part) {
        std::string text = whole;
        text.erase(text.find(part), part.size());
        return text;
    };
    struct Case {
        const char* what;
        std::string file;  // empty: no file
        bool sold;
    } cases[] = {
        {"whole", whole, true},
        {"no file", "", false},
        {"no bee section",
         without(" \"bee\": { \"price\": { \"1\": 300 }, \"time_working_min\": 30, \"level\": 18,"
                 " \"nectar_working\": 1 },"),
         false},
        {"a tree without its price", without(" \"price\": 3000,"), false},
        {"bees without prices", without("\"1\": 300 "), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is shared by all the cases, so without this the "no file" case would read the
        // file of the case before it. Removing a file that is not there does no harm on the first
        // turn.
        std::filesystem::remove(root / "config/honey_config.json");
        if (!c.file.empty()) write("config/honey_config.json", c.file);
        load();
        std::vector<std::string> honey;
        // The three honey ids sit on different tabs: beehive_tree on 1, bee on 2 and bush_flower
        // on 4.
        for (int tab = 1; tab <= 4; ++tab)
            for (const std::string& id : idsOf(ShopConfig::share()->getListTab(tab, 0, false)))
                if (id == "beehive_tree" || id == "bee" || id == "bush_flower") honey.push_back(id);
        // All or nothing: one missing part takes all three items off sale, even when the sections
        // of the other two are whole.
        EXPECT_EQ(honey.size(), c.sold ? 3u : 0u);
        EXPECT_EQ(loggedContaining("honey is left out of the shop"), !c.sold);
        // Each case needs a new load, so the catalogue, the honey settings and both stores are
        // taken down here. The pointers are set to null so that none is left pointing at freed
        // memory, and the log is cleared so that one case's message is not counted for the next.
        ShopConfig::share()->destroy();
        HoneyConfig::shared()->destroy();
        delete dataMgr;
        dataMgr = nullptr;
        delete config;
        config = nullptr;
        log->clear();
    }
}

}  // namespace
