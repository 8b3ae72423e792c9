// The ticket, dock-boat, pet, pet-house and Christmas-event tables.
#include "TableFixture.h"
#include "Utility/DockBoatConfig.h"
#include "Utility/NoelEventConfig.h"
#include "Utility/PetConfig.h"
#include "Utility/PetCoopConfig.h"
#include "Utility/Utility.h"

namespace {

// SetUp loads the tables before each case, and the bodies only look values up and compare them
// with literals. A change to the loaded data therefore needs the matching number changed here.
class ShippedCatalogues : public TablesTest {
  protected:
    void SetUp() override { loadShipped(); }
};

TEST_F(ShippedCatalogues, TicketKindsAndDock) {
    TicketConfig* tickets = TicketConfig::share();
    EXPECT_EQ(tickets, TicketConfig::share());
    // An unknown name gives -1 rather than 0, because 0 is an id a ticket can really have, as
    // ticket_free does in the fixture case below.
    EXPECT_EQ(-1, tickets->getId("ticket_gold"));
    EXPECT_EQ("ticket_purple", tickets->getName(4));
    EXPECT_EQ("ticket/ticket_blue.png", tickets->getImageName(1));
    EXPECT_EQ(10, tickets->getRubiPrice(4));
    EXPECT_EQ(15, tickets->getExp(3));
    // No ticket has id 9: a text lookup falls back to an empty string and a number to zero.
    EXPECT_EQ("", tickets->getName(9));
    EXPECT_EQ(0, tickets->getRubiPrice(9));
    EXPECT_EQ(2u, AnimalTicketConfig::share()->getTicketList().size());

    DockBoatConfig* dock = DockBoatConfig::share();
    EXPECT_EQ(9, dock->getLevelUnlock());
    EXPECT_EQ(5000, dock->getPriceUnlock());
    EXPECT_EQ(600, dock->getTimeUnlock());
    EXPECT_EQ(100, dock->getExpUnlock());
    EXPECT_EQ(20, dock->getRubyToDoneBuildDock());
    EXPECT_EQ(10, dock->getRubyCallArrive());
    EXPECT_EQ(3, dock->getMaxCrateHelp());
}

TEST_F(ShippedCatalogues, PetsAndPetHouses) {
    PetConfig* pets = PetConfig::share();
    EXPECT_EQ("pet_house_dog", pets->getHouseOfPet("pet_dog"));
    EXPECT_EQ((std::vector<std::string>{"pet_dog"}), pets->getListPetOfHouse("pet_house_dog"));
    EXPECT_TRUE(pets->getListPetOfHouse("pet_house_cat").empty());
    EXPECT_EQ("sleep", pets->getArmatureNameSleep("pet_dog"));
    EXPECT_EQ("walk", pets->getArmatureNameWalk("pet_dog", false));
    EXPECT_EQ("walk_hungry", pets->getArmatureNameWalk("pet_dog", true));
    EXPECT_EQ(600, pets->getTimeHarvest("pet_dog"));
    EXPECT_EQ(5, pets->getExpHarvest("pet_dog"));
    EXPECT_EQ(0, pets->getTimeHarvest("pet_cat"));
    // Two idle names: each comes up.
    Utility random;
    // The global points at a local object while the idle names are drawn, so it has to be cleared
    // before this body ends and the object is destroyed.
    utility = &random;
    srand48(7);
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) seen.insert(pets->getArmatureNameIdle("pet_dog", false));
    utility = nullptr;
    EXPECT_EQ((std::set<std::string>{"idle", "idle2"}), seen);

    PetCoopConfig* houses = PetCoopConfig::share();
    EXPECT_EQ(2, houses->getMaxPet("pet_house_dog"));
    EXPECT_EQ(0, houses->getMaxPet("pet_house_cat"));
    EXPECT_EQ("food_dog", houses->getFoodType("pet_house_dog"));
    EXPECT_EQ(eng::Size(2, 2), houses->getArea("pet_house_dog"));
    EXPECT_EQ(eng::Size(0, 0), houses->getArea("pet_house_cat"));
}

TEST_F(ShippedCatalogues, ChristmasEventSlots) {
    NoelEventConfig noel;
    noel.init();
    EXPECT_EQ(20, noel.getLevel());
    EXPECT_EQ((std::map<std::string, int>{{"ruby", 5}}), noel.getGiftByIndex(2));
    EXPECT_TRUE(noel.getGiftByIndex(4).empty());
    EXPECT_EQ(40, noel.getCandyRequireBySlot(3));
    EXPECT_EQ(0, noel.getCandyRequireBySlot(4));
}

// Cases write their own files first and call load() after, since the load has to find them in
// place.
class FixtureCatalogues : public FixtureTablesTest {};

TEST_F(FixtureCatalogues, TicketListInNumericIdOrderFirstOfEqualIdsKept) {
    // Ids sort as numbers: as text, "10" would come before "2". Five rows give four tickets,
    // because "01" and "1" are both id 1 and only one is kept. In the file "1" stands before "01",
    // so keeping the first row read would give ticket_a instead.
    write("config/ticketConfig.csv",
          "id,url,name,ruby,exp\nstring,string,string,int,int\n"
          "2,b.png,ticket_b,2,0\n10,j.png,ticket_j,10,0\n1,a.png,ticket_a,1,0\n01,z.png,ticket_z,9,0\n"
          "0,n.png,ticket_free,3,0\n");
    load();
    std::vector<int> ids;
    for (const ItemTicket& t : TicketConfig::share()->getTicketList()) ids.push_back(t.id);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 10}), ids);
    // "01" comes before "1" in key order, so it is the kind-1 record.
    EXPECT_EQ("ticket_z", TicketConfig::share()->getName(1));
    // A ticket of id 0 is free to buy.
    EXPECT_EQ(0, TicketConfig::share()->getId("ticket_free"));
    // The 3 in the ruby column of ticket_free does not count here; the price of 4 is still zero.
    EXPECT_EQ(0, config->calculateGemFromTicket("ticket_free", 4));
}

TEST_F(FixtureCatalogues, ChristmasFileWithTrailingTextAndWrongTypes) {
    // Each slot is malformed in its own way: slot 1 has one gift amount that is text, slot 2 has
    // text for its candy count and an array for its gifts, and slot 3 is a bare number instead of
    // an object. The bytes after the closing brace must not stop the level and slots from being
    // read.
    write("config/event/noel_event.json",
          R"({"level": 12, "candy": {"1": {"candy": 10, "gift": {"gold": 100, "bad": "x"}},
              "2": {"candy": "many", "gift": []}, "3": 4}} and some trailing bytes)");
    load();
    NoelEventConfig noel;
    noel.init();
    EXPECT_EQ(12, noel.getLevel());
    // Only the entry with the wrong type is dropped; the gold beside it stays.
    EXPECT_EQ((std::map<std::string, int>{{"gold", 100}}), noel.getGiftByIndex(1));
    EXPECT_TRUE(noel.getGiftByIndex(2).empty());
    EXPECT_EQ(0, noel.getCandyRequireBySlot(2));
    EXPECT_TRUE(noel.getGiftByIndex(3).empty());
}

TEST_F(FixtureCatalogues, ChristmasFileMissing) {
    // Nothing is written before this load, so init() has no event file to read and must leave a
    // zero level and empty gifts.
    load();
    NoelEventConfig noel;
    noel.init();
    EXPECT_EQ(0, noel.getLevel());
    EXPECT_TRUE(noel.getGiftByIndex(1).empty());
}

}  // namespace
