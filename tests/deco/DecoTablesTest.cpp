// The decoration tables: the records of both kind tables, the effect definitions with their trade
// prices, the extra animations, the first row of an id winning, missing columns and files, and the
// price and shop-list rules that the records drive.
#include <gtest/gtest.h>

#include "DecoFixture.h"
#include "Game/Deco/DecoEffect.h"
#include "Gui/BaseButton.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"

namespace {

using decotest::DecoTest;

// The two lines that open a decorations table: 18 column names, then a type for each column. Data
// rows are appended to it and must follow this order. In "deco_a,1,1,10,0,..." the 10 is the gold
// price, the next seven cells are ruby and the six tickets, and the 5 after them is priceIncrease.
constexpr const char* kKindHeader =
    "id,width,height,gold,ruby,ticket_blue,ticket_green,ticket_purple,ticket_orange,ticket_animal_1,"
    "ticket_animal_2,priceIncrease,level,useAnimation,iconShop,onShop,priority,isFloor\n"
    "string,int,int,int,int,int,int,int,int,int,int,int,int,int,string,int,int,int\n";
// The fence table has 16 columns: there are no animal tickets, and canMoveIn stands where the
// other table has useAnimation. A row written for one header would put its values under the wrong
// names of the other.
constexpr const char* kFenceHeader =
    "id,width,height,gold,ruby,ticket_blue,ticket_green,ticket_purple,ticket_orange,priceIncrease,level,"
    "canMoveIn,iconShop,onShop,priority,isFloor\n"
    "string,int,int,int,int,int,int,int,int,int,int,bool,string,int,int,int\n";

// No table is replaced here, so the expected values are those of the tables the fixture loads by
// itself. A change to one of these rows in the data needs the same change here.
TEST_F(DecoTest, ShippedTablesGiveDecorationsFencesAndEffects) {
    const DecoData* bench = mgr->getDecoRecord("deco_bench");
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->gold, 120);
    EXPECT_EQ(bench->priceIncrease, 10);
    EXPECT_EQ(bench->level, 2);
    // Neither header has an isFence column: the flag follows from the table the row was read from.
    EXPECT_FALSE(bench->isFence);
    EXPECT_TRUE(bench->onShop);
    EXPECT_EQ(mgr->getDecoRecord("deco_statue_ticket")->ticketBlue, 2);
    EXPECT_TRUE(mgr->getDecoRecord("deco_windmill")->useAnimation);
    EXPECT_TRUE(mgr->getDecoRecord("deco_stone_path")->isFloor);
    EXPECT_FALSE(mgr->getDecoRecord("deco_wheat_cart")->onShop);

    EXPECT_TRUE(mgr->isDeco("deco_fence_wood"));
    EXPECT_TRUE(mgr->isDecoFence("deco_fence_wood"));
    EXPECT_FALSE(mgr->isDecoFence("deco_bench"));
    EXPECT_FALSE(mgr->isDeco("crop_wheat"));
    EXPECT_FALSE(mgr->isDecoFence("nothing"));

    const DecoEffect* cart = mgr->getDecoEff("deco_wheat_cart");
    // The lines below read through this pointer, so a missing effect has to end the test here.
    ASSERT_NE(cart, nullptr);
    EXPECT_TRUE(cart->isDecoEffProdcut());
    // The period is in seconds. With a start 4000 seconds back, one product is ready and 400
    // seconds already count towards the next.
    EXPECT_EQ(cart->time, 3600);
    EXPECT_EQ(cart->reward, "crop_wheat");
    EXPECT_EQ(cart->maxItem, 3);
    EXPECT_EQ(mgr->getDecoEff("deco_maple")->typeEffect, DecoEffect::kFalling);
    EXPECT_EQ(mgr->getDecoEff("deco_maple")->reward, "leaf");
    EXPECT_EQ(mgr->getDecoEff("deco_flower_red"), nullptr);
    // The effect rows are also the trade price caps of their decorations.
    EXPECT_EQ(config->getMaxPrice("deco_wheat_cart"), 400);
    // The priority groups come from the records.
    const std::vector<std::string> group1 = mgr->getListDecoPriority(1);
    // Only membership is checked, so other records can join the group without breaking the test.
    EXPECT_NE(std::find(group1.begin(), group1.end(), "deco_flower_red"), group1.end());
    EXPECT_EQ(std::find(group1.begin(), group1.end(), "deco_bench"), group1.end());
    EXPECT_GT(mgr->getIconSize(), 0);
}

// The repeated rows differ on purpose, so that the values read back tell which row won: deco_a is
// repeated within one table, deco_twice across the two.
TEST_F(DecoTest, FirstRowOfAnIdWinsAcrossBothTablesAndMissingCellsReadEmpty) {
    useTables({
        {"decorations.csv", std::string(kKindHeader) +
                                "deco_a,1,1,10,0,0,0,0,0,0,0,5,1,0,,1,1,0\n"
                                "deco_a,3,3,99,0,0,0,0,0,0,0,5,1,0,,1,1,0\n"
                                "deco_twice,2,1,7,0,0,0,0,0,0,0,0,1,0,icon/twice.png,1,1,0\n"},
        {"deco_fences.csv", std::string(kFenceHeader) +
                                "deco_twice,1,1,1,0,0,0,0,0,0,1,0,,1,1,0\n"
                                // a fence never takes the floor flag's meaning, but keeps the cell
                                "deco_fence_f,1,1,4,0,0,0,0,0,0,1,1,,1,1,1\n"},
        // No "maxItem" or "maxPrice" column, and a row for an id no kind table has.
        {"deco_effect.csv",
         "id,typeEffect,time,reward\nstring,int,int,string\n"
         "deco_a,3,60,crop_corn\ndeco_ghost,4,0,\n"},
        {"deco_ani_add.csv", "id,ani\nstring,string\ndeco_a,butterfly_1\n"},
    });
    // The second deco_a row says width 3 and gold 99. Reading 1 and 10 shows that it neither
    // replaced the first row nor was merged into it.
    EXPECT_EQ(mgr->getDecoRecord("deco_a")->width, 1);
    EXPECT_EQ(mgr->getDecoRecord("deco_a")->gold, 10);
    // Decorations are read first: the fence row of the same id is dropped.
    EXPECT_FALSE(mgr->isDecoFence("deco_twice"));
    // The fence row of this id leaves its icon cell empty, so the path can only come from the
    // decorations row.
    EXPECT_EQ(mgr->getDecoRecord("deco_twice")->iconShop, "icon/twice.png");
    EXPECT_TRUE(mgr->getDecoRecord("deco_fence_f")->isFence);
    EXPECT_TRUE(mgr->getDecoRecord("deco_fence_f")->canMoveIn);
    // A missing column reads as 0 and does not cost the row its record.
    EXPECT_EQ(mgr->getDecoEff("deco_a")->maxItem, 0);
    EXPECT_EQ(mgr->getDecoEff("deco_a")->maxPrice, 0);
    // An effect for a kind nobody has is kept and does nothing else.
    ASSERT_NE(mgr->getDecoEff("deco_ghost"), nullptr);
    // Effects and kinds are looked up separately: an effect row alone does not make its id a
    // decoration.
    EXPECT_FALSE(mgr->isDeco("deco_ghost"));
    EXPECT_TRUE(mgr->hasAniNeedAdded("deco_a"));
    EXPECT_EQ(mgr->getNameAniAdded("deco_a"), "butterfly_1");
    EXPECT_FALSE(mgr->hasAniNeedAdded("deco_twice"));
    // An id without an added animation gives an empty name, so hasAniNeedAdded is the question to
    // ask first.
    EXPECT_EQ(mgr->getNameAniAdded("deco_twice"), "");
}

// useTables replaces only the tables named in the call, which is why the fence table still answers
// here while the other two have lost their records.
TEST_F(DecoTest, AnUnreadableTableLosesOnlyItsOwnRecords) {
    useTables({{"decorations.csv", ""}, {"deco_effect.csv", ""}});
    EXPECT_FALSE(mgr->isDeco("deco_bench"));
    EXPECT_TRUE(mgr->isDecoFence("deco_fence_wood"));
    EXPECT_EQ(mgr->getDecoEff("deco_wheat_cart"), nullptr);
    // Without a record there is nothing to build from, so create returns null and its callers have
    // to check for it.
    EXPECT_EQ(mgr->create("deco_bench"), nullptr);
}

// The price is gold + priceIncrease * (stored + placed). For deco_ten with 2 stored and 3 placed
// that is 10 + 5 * 5 = 35. A kind with no gold price stays at 0 however many are owned, so
// deco_ruby gives 0 and not 25.
TEST_F(DecoTest, PriceGrowsWithEveryOneOwnedAndNeedsAGoldPrice) {
    useTables(
        {{"decorations.csv", std::string(kKindHeader) + "deco_ten,1,1,10,0,0,0,0,0,0,0,5,1,0,,1,1,0\n"
                                                        "deco_ruby,1,1,0,20,0,0,0,0,0,0,5,1,0,,1,1,0\n"
                                                        "deco_hidden,1,1,100,0,0,0,0,0,0,0,7,1,0,,0,1,0\n"}});
    struct Case {
        const char* id;
        int stored;
        int placed;
        int price;
    };
    // deco_hidden is off sale and still gets a price, 100 + 7 * 1 = 107: the onShop flag plays no
    // part in the sum.
    const Case cases[] = {
        {"deco_ten", 0, 0, 10},     {"deco_ten", 2, 3, 35},    {"deco_ruby", 2, 3, 0},
        {"deco_hidden", 1, 0, 107}, {"deco_unknown", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Drops the owned counts but keeps the records, so each row of the table states its counts
        // in full.
        mgr->clearData();
        mgr->setItemStoreCount(c.id, c.stored);
        // Placed decorations are counted by id, so the count needs no map object and null will do.
        for (int i = 0; i < c.placed; ++i) mgr->addDecoToMap(nullptr, 0, c.id, true);
        EXPECT_EQ(mgr->getPriceItem(c.id), c.price) << c.id << " " << c.stored << "+" << c.placed;
        EXPECT_EQ(mgr->getTotalCountOfItem(c.id), mgr->isDeco(c.id) ? c.stored + c.placed : 0) << c.id;
    }
}

TEST_F(DecoTest, AKindOffSaleIsListedByTheShopOnlyWhileSomeAreStored) {
    // Asks for the list anew at each call, so the answer follows the store as the test changes it.
    auto listed = [&](const std::string& id) { return mgr->getListDecoDataOnShop().count(id) > 0; };
    EXPECT_FALSE(listed("deco_wheat_cart"));
    EXPECT_TRUE(listed("deco_bench"));
    // The manager raises this flag and the test lowers it. It has to be lowered before each step,
    // or a change seen earlier would pass for a new one.
    mgr->setChangedCountInShop(false);
    mgr->addDecoToStore("deco_wheat_cart", 1);
    EXPECT_TRUE(listed("deco_wheat_cart"));
    EXPECT_TRUE(mgr->isChangedCountInShop()) << "the kind entered the list";
    mgr->setChangedCountInShop(false);
    mgr->addDecoToStore("deco_wheat_cart", 1);
    EXPECT_FALSE(mgr->isChangedCountInShop()) << "only its count changed";
    // A negative amount takes out of the store. 2 - 2 = 0 is what removes a kind that is off sale
    // from the list.
    mgr->addDecoToStore("deco_wheat_cart", -2);
    EXPECT_FALSE(listed("deco_wheat_cart"));
    EXPECT_TRUE(mgr->isChangedCountInShop()) << "the kind left the list";
    mgr->setChangedCountInShop(false);
    mgr->addDecoToStore("deco_bench", 1);
    EXPECT_FALSE(mgr->isChangedCountInShop()) << "a kind on sale never changes the list";
    // The store count has no floor of its own.
    mgr->setItemStoreCount("deco_bench", 2);
    // 2 - 3 gives -1 and is not cut to 0, so whoever removes has to check the count first.
    mgr->addDecoToStore("deco_bench", -3);
    EXPECT_EQ(mgr->getCountInStore("deco_bench"), -1);
    mgr->addDecoToStore("deco_unknown", 4);
    // Nothing is recorded for an id without a record: after adding 4 the count still reads 0.
    EXPECT_EQ(mgr->getCountOfItemInStore("deco_unknown"), 0);
}

// A kind is offered when it has an effect row and a store count above zero. deco_maple has the
// effect but a count of 0, so it is left out.
TEST_F(DecoTest, StoredEffectDecorationsAreOfferedForSaleAndLeaveTheStoreWhenSold) {
    mgr->setItemStoreCount("deco_wheat_cart", 2);
    mgr->setItemStoreCount("deco_bench", 1);
    mgr->setItemStoreCount("deco_flower_red", 5);  // no effect: not tradable this way
    mgr->setItemStoreCount("deco_maple", 0);
    EXPECT_EQ(mgr->getDecoEffStored(),
              (std::map<std::string, int>{{"deco_bench", 1}, {"deco_wheat_cart", 2}}));
    // Putting one up for sale takes it out through the player's goods.
    dataMgr->addItemInventory("deco_wheat_cart", -1, false);
    // The inventory call works on the manager's own store count: 2 - 1 = 1 here, then 1 + 3 = 4
    // below.
    EXPECT_EQ(mgr->getCountInStore("deco_wheat_cart"), 1);
    dataMgr->addItemInventory("deco_wheat_cart", 3, true);
    EXPECT_EQ(mgr->getCountInStore("deco_wheat_cart"), 4);
    EXPECT_TRUE(dataMgr->canAddItemInventory("deco_wheat_cart", 1000)) << "an effect decoration always fits";
}

// Three kinds cover the three steps: a filled iconShop cell, an empty cell with a picture named
// after the id under game/deco, and an empty cell with no such picture.
TEST_F(DecoTest, IconsFallBackFromTheShopIconToTheMapPictureToTheNoneIcon) {
    useTables(
        {{"decorations.csv", std::string(kKindHeader) +
                                 "deco_bench,1,1,10,0,0,0,0,0,0,0,5,1,0,guiShop/imageIconChicken.png,1,1,0\n"
                                 "deco_flower_red,1,1,10,0,0,0,0,0,0,0,5,1,0,,1,1,0\n"
                                 "deco_nopicture,1,1,10,0,0,0,0,0,0,0,5,1,0,,1,1,0\n"}});
    EXPECT_EQ(mgr->getIconShop("deco_bench"), "guiShop/imageIconChicken.png");
    EXPECT_EQ(mgr->getNameImageIcon("deco_flower_red"), "game/deco/deco_flower_red.png");
    EXPECT_EQ(mgr->getIconShop("deco_nopicture"), "icon_none.png");
    EXPECT_EQ(mgr->getIconShop("deco_unknown"), "icon_none.png");
    // An own icon keeps its size; a fallback picture is fitted into the icon box.
    CScaleSprite* own = mgr->createIconFromTypeId("deco_bench");
    ASSERT_NE(own, nullptr);
    EXPECT_FLOAT_EQ(own->getScale(), 1.0f);
    // An unknown id still gives a usable button, which shows the none icon.
    BaseButton* button = mgr->createIconButtonFromTypeId(7, "deco_unknown");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getId(), 7);
    const float box = mgr->getIconSize();
    const float fitted = button->getImage()->getSprite()->getScale();
    const eng::Size picture = button->getImage()->getSprite()->getContentSize();
    // One scale serves both sides, so the longer side decides it and both have to be checked
    // against the box. The 0.01 allows for float rounding.
    EXPECT_LE(picture.width * fitted, box + 0.01f);
    EXPECT_LE(picture.height * fitted, box + 0.01f);
    // The button belongs to the test, which has to free it.
    delete button;
}

}  // namespace
