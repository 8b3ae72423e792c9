// The shop panel: its tabs and rows from the tables (prices, counts against the level's maximum,
// level and coop locks), dragging an icon onto the map to buy and place it (the request bytes, its
// reply, the money taken), refusals and the miss-item dialog's retry, the sub-tab strip, the saved
// scroll positions and the new-item badges.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Animation/FlashAnimationMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Deco/DecoItem.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIMain.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Pet.h"
#include "Game/Production/PetCoop.h"
#include "Game/Shop/CTNItemShop.h"
#include "Game/Shop/ShopConfig.h"
#include "Game/Shop/TableViewDecoSeparate.h"
#include "Game/Shop/TableViewShop.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/NotifyUnlockBehavior.h"
#include "Gui/RenderingSurface.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "ShopFixture.h"
#include "Utility/DataUtility.h"
#include "Utility/TicketConfig.h"
#include "Utility/Utility.h"
#include "Utility/itemShop.h"
#include "engine/touch/TouchDispatcher.h"

namespace {

using namespace shoptest;

class ShopPanel : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        guitest::addFrame("guiShop/btnShopMarket.png", 80, 80);
        addShopIcons();
        guiMgr->contextMgr = std::make_unique<ContextMgr>();
        guiMgr->infoItemMiss = new GUIInfoItemMiss();
        guiMgr->infoItemMiss->initWithParent(3, true);
        guiMgr->mainHud = new GUIMain();
        guiMgr->mainHud->initWithParent(2, false);
        guiMgr->shop = new TestGUIShop();
        guiMgr->shop->initWithParent(2, false);
        setLevel(1);
        me()->setGold(1000);
        step();
        shop()->initGame();
    }
    void TearDown() override {
        delete guiMgr->shop;
        delete guiMgr->mainHud;
        delete guiMgr->infoItemMiss;
        guiMgr->contextMgr.reset();
        guiMgr->shop = nullptr;
        guiMgr->mainHud = nullptr;
        guiMgr->infoItemMiss = nullptr;
        ShopTest::TearDown();
    }
    TestGUIShop* shop() { return guiMgr->shop; }
    void setLevel(int level) { me()->addLevel(level - me()->getLevel()); }
    void tap(const eng::Point& at) {
        begin(at);
        end(at);
    }
    // Blank pictures for every shop icon of the tables.
    static void addShopIcons() {
        for (int tab = 1; tab <= 4; ++tab)
            for (itemShop* entry : *ShopConfig::share()->getListTab(tab, 1, false))
                if (!entry->icon.empty()) guitest::addFrame(entry->icon, 60, 60);
    }
    UserInfo* me() { return dataMgr->getMyInfo(); }
    CTNItemShop* row(const std::string& item) { return shop()->getList()->getCtnItemShop(item); }
    static std::string text(LabelBM* label) { return label ? label->getString() : "<none>"; }
    std::vector<std::string> listed() {
        std::vector<std::string> ids;
        ShopConfig::ShopList* list =
            ShopConfig::share()->getListTab(shop()->getCurTab(), shop()->getCurtabDeco(), false);
        for (itemShop* entry : *list) ids.push_back(entry->id);
        return ids;
    }
    // Slides the panel in and lets the slide finish.
    void open() {
        shop()->showShop();
        frames(12);
    }
    eng::Point iconOf(const std::string& item) {
        Image* icon = row(item)->getItemButton()->image;
        return icon->getParent()->convertToWorldSpace(icon->getPosition());
    }
    // Drags the item's icon out of the shop: the object it takes follows to the tile, where the finger
    // lifts.
    Model* dragOnto(const std::string& item, float x, float y) {
        const eng::Point from = iconOf(item);
        begin(from);
        move(from + eng::Point(6, 0));
        move(from + eng::Point(12, 0));
        Model* taken = world->getCurControlModel();
        if (taken) {
            taken->setPosLogic(eng::Point(x, y));
            taken->setPostionFromLogicPos(eng::Point(x, y));
        }
        end(from + eng::Point(12, 0));
        return taken;
    }
    // At level 8, a chicken coop (id 55) at 12,12 and a dog house (id 56) at 20,12, for the animals and
    // pets bought, which are made with their skeletons.
    void homesForAnimals(Model*& coop, PetCoop*& home) {
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
        setLevel(8);
        coop = place(3, "chicken_habitat", 12, 12, 3, 3);
        home = dynamic_cast<PetCoop*>(place(modelCode(ModelKind::PetHouse), "pet_house_dog", 20, 12, 2, 2));
        ASSERT_TRUE(coop && home);
        coop->setAutoId(55);
        home->setAutoId(56);
    }
    static eng::TouchDispatcher* touches() { return eng::Director::getInstance()->getTouchDispatcher(); }
    void begin(const eng::Point& at) { touches()->touchesBegan({{1, at}}); }
    void move(const eng::Point& at) { touches()->touchesMoved({{1, at}}); }
    void end(const eng::Point& at) { touches()->touchesEnded({{1, at}}); }
};

TEST_F(ShopPanel, EachTabListsItsEntriesAndTheLevelLocksThem) {
    struct Case {
        int tab;
        const char* item;
        const char* gold;   // the price shown
        const char* count;  // owned against the level's maximum; null: no maximum
        bool draggable;
    };
    const Case cases[] = {
        {1, "empty_field", "10", "0/8", true},   {1, "chicken_habitat", "100", "0/1", true},
        {1, "cow_habitat", "800", "0/0", false},  // unlocked at level 5
        {2, "chicken", "50", "0/5", false},       // no coop for it yet
        {3, "feed_mill", "100", "0/1", true},    {4, nullptr, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        shop()->setTab(c.tab);
        EXPECT_EQ(shop()->getCurTab(), c.tab);
        EXPECT_EQ(shop()->getList()->getTableView()->numberOfCells(), listed().size());
        if (!c.item) continue;
        CTNItemShop* shown = row(c.item);
        ASSERT_NE(shown, nullptr) << c.item;
        EXPECT_EQ(shown->getItemButton()->itemId, c.item);
        EXPECT_EQ(text(shown->getGoldLabel()), c.gold);
        EXPECT_TRUE(shown->getGoldLabel()->isVisible());
        EXPECT_EQ(text(shown->getCountLabel()), c.count);
        EXPECT_EQ(shown->canTouchItem(), c.draggable);
        EXPECT_EQ(shop()->canBuyItem(c.item), c.draggable);
    }
    shop()->setTab(1);
    const std::string unlock = utility->replaceString(localized("Text_unlock_at"), "@", "5");
    EXPECT_EQ(text(row("cow_habitat")->getDetailLabel()), unlock);
    EXPECT_EQ(text(row("empty_field")->getDetailLabel()), localized("empty_field_detail_tab"));
}

TEST_F(ShopPanel, ARowsNameEndsAWordsGapShortOfItsOwnedCount) {
    // The package's icons are 96 points square: the owned count, at the icon's top left, reaches
    // far into the text column.
    for (itemShop* entry : *ShopConfig::share()->getListTab(1, 1, false))
        if (!entry->icon.empty()) guitest::addFrame(entry->icon, 96, 96);
    shop()->setTab(1);
    // "Chicken habitat" is as long as a name of the tab gets.
    for (const char* item : {"empty_field", "chicken_habitat", "cow_habitat"}) {
        CTNItemShop* shown = row(item);
        ASSERT_NE(shown, nullptr) << item;
        const LabelBM* name = shown->getNameLabel();
        const LabelBM* count = shown->getCountLabel();
        ASSERT_TRUE(count && count->isVisible()) << item;
        const float gap =
            (count->getPositionX() - count->getWidth() / 2) - (name->getPositionX() + name->getWidth() / 2);
        EXPECT_GE(gap, CTNItemShop::kNameCountGap * shown->getWidth() - 0.01f) << item;
    }
}

TEST_F(ShopPanel, ACoopOnTheFarmUnlocksItsAnimalAndTheMaximumLocksTheRow) {
    place(3, "chicken_habitat", 12, 12, 3, 3);
    shop()->setTab(2);
    EXPECT_TRUE(row("chicken")->canTouchItem());
    shop()->setTab(1);
    EXPECT_EQ(text(row("chicken_habitat")->getCountLabel()), "1/1");
    EXPECT_FALSE(row("chicken_habitat")->canTouchItem());
    // A level-up raises the maximum; the refreshed row can be dragged again.
    setLevel(5);
    shop()->refresh(false);
    EXPECT_TRUE(row("cow_habitat")->canTouchItem());
}

TEST_F(ShopPanel, DraggingAFieldOntoTheMapBuysAndPlacesIt) {
    open();
    Model* field = dragOnto("empty_field", 14, 15);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(sent(cmd::kPlaceObject),
              std::vector<Bytes>{WireWriter().u8(2).text("empty_field").i32(14).i32(15).u8(0).bytes()});
    EXPECT_EQ(me()->getGold(), 990);
    EXPECT_EQ(field->getState(), 1);
    EXPECT_FALSE(field->isMoving());
    EXPECT_EQ(world->getCurControlModel(), nullptr);
    EXPECT_EQ(text(row("empty_field")->getCountLabel()), "1/8");
    EXPECT_TRUE(shop()->isShowShop());
    // The server's answer gives the new field its id.
    deliver(cmd::kPlaceObject, 0, WireWriter().i32(321).i32(14).i32(15).bytes());
    EXPECT_EQ(field->getAutoId(), 321);
}

TEST_F(ShopPanel, ATapOrAShortDragTakesNothingOutOfTheShop) {
    open();
    const eng::Point icon = iconOf("empty_field");
    begin(icon);
    move(icon + eng::Point(3, 0));
    move(icon + eng::Point(5, 0));  // not past 5 points from the start
    EXPECT_EQ(world->getCurControlModel(), nullptr);
    move(icon + eng::Point(8, 0));  // past it, but a step under 4 points
    EXPECT_EQ(world->getCurControlModel(), nullptr);
    move(icon + eng::Point(13, 0));
    Model* taken = world->getCurControlModel();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->getState(), 0);
    EXPECT_FALSE(shop()->isShowShop());  // the panel slides away under the dragged object
    taken->setPosLogic(eng::Point(18, 18));
    end(icon + eng::Point(13, 0));
    frames(12);
    tap(icon);
    EXPECT_EQ(commandsSeen(), std::vector<int>{cmd::kPlaceObject});
}

TEST_F(ShopPanel, DroppingOffTheMapBuysNothingAndBringsThePanelBack) {
    open();
    Model* taken = dragOnto("empty_field", 40, 40);  // past the map's edge
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(world->getCurControlModel(), nullptr);
    EXPECT_EQ(taken->getParent(), nullptr);
    EXPECT_TRUE(shop()->isShowShop());
    EXPECT_EQ(floating(0), std::vector<std::string>{localized("Text_can_not_place")});
    EXPECT_EQ(me()->getGold(), 1000);
    EXPECT_TRUE(commandsSeen().empty());
    EXPECT_EQ(world->getNumModelByType(ModelKind::Field, "empty_field"), 0);
}

TEST_F(ShopPanel, WithTooLittleGoldTheDialogOffersTheShortfallAndPayingBuysAtTheDropTile) {
    me()->setGold(4);
    open();
    dragOnto("empty_field", 16, 17);
    GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getItems(), (std::map<std::string, int>{{"gold", 10}}));
    EXPECT_EQ(dialog->getListener(), shop());
    EXPECT_EQ(shop()->getPendingItemId(), "empty_field");
    EXPECT_EQ(world->getNumModelByType(ModelKind::Field, "empty_field"), 0);
    EXPECT_TRUE(commandsSeen().empty());
    // The dialog adds the missing gold, then calls back.
    dataMgr->addGold(6);
    shop()->onDoMissItemListener({{"gold", 6}});
    EXPECT_EQ(sent(cmd::kPlaceObject),
              std::vector<Bytes>{WireWriter().u8(2).text("empty_field").i32(16).i32(17).u8(1).bytes()});
    EXPECT_EQ(me()->getGold(), 0);
    EXPECT_EQ(world->getNumModelByType(ModelKind::Field, "empty_field"), 1);
    EXPECT_FALSE(shop()->hasItemBought());
    // A later callback without a pending item buys nothing.
    shop()->onDoMissItemListener({{"gold", 6}});
    EXPECT_EQ(sent(cmd::kPlaceObject).size(), 1u);
}

TEST_F(ShopPanel, CancellingTheDialogDropsThePendingItem) {
    me()->setGold(0);
    open();
    dragOnto("chicken_habitat", 16, 17);
    EXPECT_TRUE(shop()->hasItemBought());
    shop()->cancelDoMissItemListener({});
    EXPECT_FALSE(shop()->hasItemBought());
    me()->setGold(500);
    shop()->onDoMissItemListener({});
    EXPECT_TRUE(commandsSeen().empty());
    EXPECT_EQ(me()->getGold(), 500);
}

TEST_F(ShopPanel, AnAnimalGoesIntoItsCoopAndAMachineCountsTowardsItsAchievement) {
    animationMgr = new FlashAnimationMgr();  // animals are made with their skeletons
    animationMgr->loadData();
    Model* coop = place(3, "chicken_habitat", 12, 12, 3, 3);
    ASSERT_NE(coop, nullptr);
    coop->setAutoId(55);
    shop()->setTab(2);
    auto* chicken = dynamic_cast<Animal*>(world->createModel(ModelKind::Animal, "chicken"));
    ASSERT_NE(chicken, nullptr);
    chicken->setPosLogic(eng::Point(13, 13));
    EXPECT_EQ(shop()->buyAnimal(chicken, row("chicken")->getEntry(), 0), 1);
    EXPECT_EQ(sent(cmd::kPutAnimalIntoCoop),
              std::vector<Bytes>{WireWriter().text("chicken").i32(55).u8(0).bytes()});
    EXPECT_EQ(me()->getGold(), 950);

    shop()->setTab(3);
    open();
    const int before = AchivementMgr::getInstance()->getProgress(14);
    dragOnto("feed_mill", 20, 12);
    EXPECT_EQ(sent(cmd::kPlaceObject),
              std::vector<Bytes>{WireWriter().u8(5).text("feed_mill").i32(20).i32(12).u8(0).bytes()});
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(14), before + 1);
    EXPECT_EQ(me()->getGold(), 850);
}

// Purchases placed on the map that the server refuses, as its header alone or with a body: the price
// comes back, the object leaves the map (the field, the chicken from its coop, the dog from its house)
// and the refusal is shown. A purchase the server takes keeps both.
TEST_F(ShopPanel, ARefusedPlacedPurchaseGivesThePriceBackAndTakesTheObjectOffTheMap) {
    Model* coop = nullptr;
    PetCoop* home = nullptr;
    ASSERT_NO_FATAL_FAILURE(homesForAnimals(coop, home));
    me()->setGold(1000);
    dataMgr->addTicket("ticket_blue", 10);
    auto* chickenCoop = dynamic_cast<Coop*>(coop);
    auto onMap = [&](int command, Model* bought) {
        if (command == cmd::kPutAnimalIntoCoop) return chickenCoop->getAnimals().size() == 1u;
        if (command == cmd::kBuyPet) return home->getPets().size() == 1u;
        return world->getNumModelByType(ModelKind::Field, "empty_field") == 1 &&
               bought->getParent() != nullptr;
    };
    const struct {
        const char* name;
        int command;
        std::function<Model*()> buy;
        int error;
        Bytes body;
        int gold;  // taken by the purchase
        int blue;
    } cases[] = {
        {"a field refused alone",
         cmd::kPlaceObject,
         [&] { return dragOnto("empty_field", 14, 15); },
         5,
         {},
         10,
         0},
        {"a field refused with its body", cmd::kPlaceObject, [&] { return dragOnto("empty_field", 14, 15); },
         5, WireWriter().i32(321).i32(14).i32(15).bytes(), 10, 0},
        {"a chicken",
         cmd::kPutAnimalIntoCoop,
         [&] {
             shop()->setTab(2);
             auto* chicken = dynamic_cast<Animal*>(world->createModel(ModelKind::Animal, "chicken"));
             chicken->setPosLogic(eng::Point(13, 13));
             EXPECT_EQ(shop()->buyAnimal(chicken, row("chicken")->getEntry(), 0), 1);
             return chicken;
         },
         5,
         {},
         50,
         0},
        {"a dog",
         cmd::kBuyPet,
         [&] {
             shop()->setTab(2);
             auto* dog = dynamic_cast<Pet*>(world->createModel(ModelKind::Pet, "pet_dog"));
             dog->setPosLogic(eng::Point(20, 12));
             EXPECT_EQ(shop()->buyPet(dog, row("pet_dog")->getEntry(), 0), 1);
             return dog;
         },
         5,
         {},
         0,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shop()->setTab(1);
        open();
        frames(150);  // the last floating text leaves
        Model* bought = c.buy();
        ASSERT_NE(bought, nullptr);
        const eng::RefPtr<Model> held(bought);
        EXPECT_EQ(me()->getGold(), 1000 - c.gold);
        EXPECT_EQ(dataMgr->getTicket("ticket_blue"), 10 - c.blue);
        EXPECT_TRUE(onMap(c.command, bought));
        deliver(c.command, c.error, c.body);
        EXPECT_EQ(me()->getGold(), 1000);
        EXPECT_EQ(dataMgr->getTicket("ticket_blue"), 10);
        EXPECT_FALSE(onMap(c.command, bought));
        EXPECT_EQ(floating(3), std::vector<std::string>{localized("text_shop_purchase_refused")});
        EXPECT_EQ(bought->getAutoId(), Model::kNoAutoId) << "no id comes with a refusal";
    }
    // Taken, the field keeps its price and gets its id; a later refusal answers nothing of it.
    shop()->setTab(1);
    Model* field = dragOnto("empty_field", 14, 15);
    deliver(cmd::kPlaceObject, 0, WireWriter().i32(321).i32(14).i32(15).bytes());
    deliver(cmd::kPlaceObject, 5);
    EXPECT_EQ(field->getAutoId(), 321);
    EXPECT_EQ(me()->getGold(), 990);
    EXPECT_EQ(world->getNumModelByType(ModelKind::Field, "empty_field"), 1);

    // Gold short: the miss-item dialog bought it with ruby on this side only, so the refusal also asks
    // the server's balances.
    me()->setGold(4);
    dragOnto("empty_field", 16, 17);
    ASSERT_TRUE(guiMgr->infoItemMiss->isVisible());
    const int price = guiMgr->infoItemMiss->getItems().at("gold");
    dataMgr->addGold(price - 4);  // the dialog adds the missing gold, then calls back
    shop()->onDoMissItemListener({{"gold", price - 4}});
    EXPECT_EQ(me()->getGold(), 0);
    deliver(cmd::kPlaceObject, 5);
    EXPECT_EQ(world->getNumModelByType(ModelKind::Field, "empty_field"), 1);
    EXPECT_EQ(sent(cmd::kUpdateRuby).size(), 1u);
    EXPECT_EQ(sent(cmd::kUpdateGold).size(), 1u);
}

// What a purchase counted towards the achievements when it was sent (a machine, a pet, a decoration's
// gold) is taken back with its refusal, and kept with its success.
TEST_F(ShopPanel, ARefusedPurchaseTakesBackWhatItCountedTowardsTheAchievements) {
    Model* coop = nullptr;
    PetCoop* home = nullptr;
    ASSERT_NO_FATAL_FAILURE(homesForAnimals(coop, home));
    me()->setGold(100000);
    dataMgr->addTicket("ticket_blue", 10);
    AchivementMgr* achievements = AchivementMgr::getInstance();
    const struct {
        const char* name;
        int command;
        int achievement;
        std::function<Model*()> buy;
    } cases[] = {
        {"a machine", cmd::kPlaceObject, 14,
         [&] {
             shop()->setTab(3);
             open();
             return dragOnto("feed_mill", 24, 16);
         }},
        {"a dog", cmd::kBuyPet, 20,
         [&] {
             auto* dog = dynamic_cast<Pet*>(world->createModel(ModelKind::Pet, "pet_dog"));
             dog->setPosLogic(eng::Point(20, 12));
             EXPECT_EQ(shop()->buyPet(dog, row("pet_dog")->getEntry(), 0), 1);
             return dog;
         }},
        {"a decoration bought with gold", cmd::kPlaceObject, 15,
         [&] {
             itemShop entry;
             entry.id = "deco_bench";
             entry.type = 6;
             Model* bench = world->createModel(ModelKind::Deco, "deco_bench");
             bench->setPosLogic(eng::Point(5, 5));
             bench->setPostionFromLogicPos(eng::Point(5, 5));
             EXPECT_EQ(shop()->buyModel(bench, &entry, 0), 1);
             return bench;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shop()->setTab(2);
        open();
        const int before = achievements->getProgress(c.achievement);
        Model* bought = c.buy();
        ASSERT_NE(bought, nullptr);
        const eng::RefPtr<Model> held(bought);
        ASSERT_GT(achievements->getProgress(c.achievement), before) << "counted when sent";
        deliver(c.command, 5);
        EXPECT_EQ(achievements->getProgress(c.achievement), before);
    }
    // Taken, the machine keeps its count.
    shop()->setTab(3);
    open();
    const int before = achievements->getProgress(14);
    ASSERT_NE(dragOnto("feed_mill", 24, 16), nullptr);
    deliver(cmd::kPlaceObject, 0, WireWriter().i32(322).i32(24).i32(16).bytes());
    EXPECT_EQ(achievements->getProgress(14), before + 1);
}

// Purchases whose shortfall the miss-item dialog's ruby button bought, refused as their header alone
// or with a body: the server charged nothing, so the player holds what they held before the drop, the
// dialog's ruby back and what it bought taken back, whether or not the balances' answer ever comes.
TEST_F(ShopPanel, ARefusedPurchaseThatTheDialogPaidGivesItsRubyBackAndTakesBackWhatItBought) {
    Model* coop = nullptr;
    PetCoop* home = nullptr;
    ASSERT_NO_FATAL_FAILURE(homesForAnimals(coop, home));
    const struct {
        const char* name;
        int command;
        int tab;
        std::string item;
        eng::Point tile;
        Bytes body;
    } cases[] = {
        {"a field refused alone", cmd::kPlaceObject, 1, "empty_field", eng::Point(14, 15), {}},
        {"a field refused with its body", cmd::kPlaceObject, 1, "empty_field", eng::Point(14, 15),
         WireWriter().i32(321).i32(14).i32(15).bytes()},
        {"a chicken", cmd::kPutAnimalIntoCoop, 2, "chicken", eng::Point(13, 13), {}},
        {"a dog", cmd::kBuyPet, 2, "pet_dog", eng::Point(20, 12), {}},
    };
    std::map<int, size_t> sends;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        me()->setGold(4);
        me()->setXu(500);
        dataMgr->addTicket("ticket_blue", 1 - dataMgr->getTicket("ticket_blue"));
        shop()->setTab(c.tab);
        open();
        frames(150);  // the last floating text leaves
        dragOnto(c.item, c.tile.x, c.tile.y);
        GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
        ASSERT_TRUE(dialog->isVisible()) << "the dialog did not open on the shortfall";
        for (int taps = 0; taps < 2 && dialog->isVisible(); ++taps)
            dialog->onButtonRelease(GUIInfoItemMiss::BTN_RUBY, nullptr);
        const size_t n = ++sends[c.command];
        ASSERT_EQ(sent(c.command, n).size(), n) << "the purchase was not sent";
        EXPECT_LT(me()->getXu(), 500) << "the dialog took no ruby";
        deliver(c.command, 5, c.body);
        EXPECT_EQ(me()->getGold(), 4);
        EXPECT_EQ(me()->getXu(), 500);
        EXPECT_EQ(dataMgr->getTicket("ticket_blue"), 1);
    }
}

// A decoration that came from the store goes back there when the server refuses its placement.
TEST_F(ShopPanel, ARefusedDecorationFromTheStoreGoesBackToTheStore) {
    DecoMgr* decos = DecoMgr::shared();
    decos->setItemStoreCount("deco_bench", 1);
    me()->setGold(0);
    itemShop entry;
    entry.id = "deco_bench";
    entry.type = 6;
    entry.price = 10;
    Model* bench = world->createModel(ModelKind::Deco, "deco_bench");
    ASSERT_NE(bench, nullptr);
    const eng::RefPtr<Model> held(bench);
    bench->setPosLogic(eng::Point(5, 5));
    bench->setPostionFromLogicPos(eng::Point(5, 5));
    EXPECT_EQ(shop()->buyModel(bench, &entry, 0), 1);
    EXPECT_EQ(decos->getCountInStore("deco_bench"), 0);
    EXPECT_EQ(decos->getCountOfItemOnMap("deco_bench"), 1);
    deliver(cmd::kPlaceObject, 5);
    EXPECT_EQ(decos->getCountInStore("deco_bench"), 1);
    EXPECT_EQ(decos->getCountOfItemOnMap("deco_bench"), 0);
    EXPECT_EQ(world->getNumModelByType(ModelKind::Deco, "deco_bench"), 0);
    EXPECT_EQ(me()->getGold(), 0);
}

// A bush flower and a beehive tree bought from the shop hold the record they are made with until the
// placement's answer hands it to the honey manager: dropped where they cannot stand, left unpaid or
// refused, the record goes with them (the leak check of the whole run finds one left behind).
TEST_F(ShopPanel, AFlowerOrTreeNotPlacedLetsItsRecordGo) {
    HoneyConfig::shared()->loadConfig();
    animationMgr = new FlashAnimationMgr();
    animationMgr->loadData();
    setLevel(18);
    guitest::addFrame("guiShop/bush_flower.png", 60, 60);
    me()->setGold(10000);
    // The flower from its tab, as the finger drags it.
    shop()->setTab(4);
    ASSERT_NE(row("bush_flower"), nullptr);
    open();
    EXPECT_NE(dragOnto("bush_flower", 40, 40), nullptr);  // off the map
    me()->setGold(0);
    dragOnto("bush_flower", 14, 15);  // not paid
    EXPECT_TRUE(guiMgr->infoItemMiss->isVisible());
    shop()->cancelDoMissItemListener({});
    guiMgr->infoItemMiss->hide();
    me()->setGold(10000);
    frames(12);
    Model* flower = dragOnto("bush_flower", 14, 15);
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(world->getNumModelByType(ModelKind::BushFlower, "bush_flower"), 1);
    deliver(cmd::kPlaceObject, 5);  // refused
    EXPECT_EQ(world->getNumModelByType(ModelKind::BushFlower, "bush_flower"), 0);
    EXPECT_EQ(me()->getGold(), 10000);

    // The tree the same ways, as the shop buys it once it is dropped.
    itemShop tree;
    tree.id = "beehive_tree";
    tree.type = modelCode(ModelKind::BeehiveTree);
    tree.price = 3000;
    const struct {
        float at;
        int gold;
    } drops[] = {{40, 10000}, {16, 0}, {16, 10000}};  // off the map, not paid, refused
    for (const auto& [at, gold] : drops) {
        me()->setGold(gold);
        Model* made = world->createModel(ModelKind::BeehiveTree, "beehive_tree");
        ASSERT_NE(made, nullptr);
        made->onCreatWhenBuy();
        made->setPosLogic(eng::Point(at, at));
        made->setPostionFromLogicPos(eng::Point(at, at));
        if (shop()->buyModel(made, &tree, 0) == 1) deliver(cmd::kPlaceObject, 5);
        shop()->cancelDoMissItemListener({});
        guiMgr->infoItemMiss->hide();
    }
    EXPECT_EQ(world->getNumModelByType(ModelKind::BeehiveTree, "beehive_tree"), 0);
    EXPECT_TRUE(HoneyObjectMgr::shared()->getTrees().empty());
    EXPECT_TRUE(HoneyObjectMgr::shared()->getFlowers().empty());
}

TEST_F(ShopPanel, AnAnimalDroppedOutsideACoopIsRefused) {
    place(3, "chicken_habitat", 12, 12, 3, 3);
    shop()->setTab(2);
    open();
    dragOnto("chicken", 25, 25);
    EXPECT_EQ(me()->getGold(), 1000);
    EXPECT_TRUE(commandsSeen().empty());
    EXPECT_FALSE(guiMgr->infoItemMiss->isVisible());
}

TEST_F(ShopPanel, TicketPricesAloneAreOfferedAndDecorationsGiveExperienceForRubyAndTickets) {
    itemShop priced;
    priced.id = "empty_field";
    priced.type = 2;
    priced.price = 10;
    priced.tickets = {{"ticket_blue", 3}};
    shop()->doShowMissPriceBuy(&priced);
    EXPECT_EQ(guiMgr->infoItemMiss->getItems(), (std::map<std::string, int>{{"ticket_blue", 3}}));

    auto* deco = new DecoItem();  // autoreleased; kept for the test
    deco->retain();
    deco->init(6, "deco_bench");
    struct Case {
        int type;
        int ruby;
        int blue;
        int exp;
    };
    // -1: the tickets' own experience.
    const Case cases[] = {{6, 3, 0, 15}, {5, 3, 0, 0}, {6, 0, 1, -1}};
    const int blueExp = TicketConfig::share()->getExp(TicketConfig::share()->getId("ticket_blue"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        itemShop entry;
        entry.id = "deco_bench";
        entry.type = c.type;
        entry.ruby = c.ruby;
        if (c.blue) entry.tickets = {{"ticket_blue", c.blue}};
        dataMgr->addXu(10);
        dataMgr->addTicket("ticket_blue", 5);
        me()->setExp(0);  // well below the next level
        const int expBefore = me()->getExp();
        const int rubyBefore = me()->getXu();
        ASSERT_TRUE(shop()->checkPriceBuy(&entry, deco));
        const int earned = shop()->purchaseExp(&entry, deco);
        shop()->doSpendPriceWhenBuy(&entry, deco);
        EXPECT_EQ(me()->getXu(), rubyBefore - c.ruby);
        EXPECT_EQ(dataMgr->getTicket("ticket_blue"), 5 - c.blue);
        EXPECT_EQ(me()->getExp(), expBefore);  // the experience comes with the server's yes
        EXPECT_EQ(earned, c.exp >= 0 ? c.exp : c.blue * blueExp);
        dataMgr->addTicket("ticket_blue", -dataMgr->getTicket("ticket_blue"));
    }
    deco->release();
}

TEST_F(ShopPanel, TheDecorationStripStepsThroughItsEightSubTabs) {
    shop()->setTab(5);
    TableViewDecoSeparate* strip = shop()->getDecoStrip();
    BaseButton* back = shop()->getButton(TestGUIShop::BTN_DECO_BACK);
    BaseButton* next = shop()->getButton(TestGUIShop::BTN_DECO_NEXT);
    EXPECT_EQ(shop()->getCurtabDeco(), 1);
    EXPECT_FALSE(back->isEnable());
    EXPECT_TRUE(next->isEnable());
    EXPECT_FALSE(strip->getIcons().at(0)->isVisible());
    for (int i = 2; i <= 8; ++i) {
        shop()->onButtonRelease(TestGUIShop::BTN_DECO_NEXT, nullptr);
        EXPECT_EQ(shop()->getCurtabDeco(), i);
        EXPECT_EQ(next->isEnable(), i < 8);
        EXPECT_TRUE(back->isEnable());
    }
    shop()->onButtonRelease(TestGUIShop::BTN_DECO_NEXT, nullptr);
    EXPECT_EQ(shop()->getCurtabDeco(), 8);
    for (int i = 7; i >= 1; --i) shop()->onButtonRelease(TestGUIShop::BTN_DECO_BACK, nullptr);
    EXPECT_EQ(shop()->getCurtabDeco(), 1);
    EXPECT_FALSE(back->isEnable());
}

TEST_F(ShopPanel, EachTabAndSubTabReopensWhereItWasLeft) {
    TableViewShop* list = shop()->getList();
    shop()->setTab(1);
    const float top = list->getOffsetY();
    list->setOffSetY(top + 40);
    shop()->onButtonRelease(TestGUIShop::BTN_TAB_FIRST + 2, nullptr);  // tab 3 opens at its top
    EXPECT_FLOAT_EQ(list->getOffsetY(), list->getTopOffset().y);
    shop()->onButtonRelease(TestGUIShop::BTN_TAB_FIRST, nullptr);
    EXPECT_FLOAT_EQ(list->getOffsetY(), top + 40);
    // Releasing the current tab again keeps its place.
    shop()->onButtonRelease(TestGUIShop::BTN_TAB_FIRST, nullptr);
    EXPECT_FLOAT_EQ(list->getOffsetY(), top + 40);

    shop()->setTab(5);
    for (int sub = 1; sub <= 8; ++sub) {
        list->setOffSetY(-100.0f * sub);
        list->saveOffSet(5);
        if (sub < 8) shop()->onButtonRelease(TestGUIShop::BTN_DECO_NEXT, nullptr);
    }
    shop()->onButtonRelease(TestGUIShop::BTN_TAB_FIRST, nullptr);
    shop()->onButtonRelease(TestGUIShop::BTN_TAB_FIRST + 4, nullptr);
    for (int sub = 8; sub >= 1; --sub) {
        SCOPED_TRACE(sub);
        EXPECT_EQ(shop()->getCurtabDeco(), sub);
        EXPECT_FLOAT_EQ(list->getOffsetY(), -100.0f * sub);
        if (sub > 1) shop()->onButtonRelease(TestGUIShop::BTN_DECO_BACK, nullptr);
    }
}

TEST_F(ShopPanel, ScrollingToAnItemPutsItsRowFirst) {
    shop()->setTab(1);
    TableViewShop* list = shop()->getList();
    const std::vector<std::string> ids = listed();
    ASSERT_GE(ids.size(), 3u);
    list->setPosById(ids[2]);
    EXPECT_FLOAT_EQ(list->getOffsetY(), list->getTopOffset().y + 2 * list->cellSizeForTable(nullptr).height);
    list->setPosById("no_such_item");
    EXPECT_FLOAT_EQ(list->getOffsetY(), list->getTopOffset().y);
    list->setOffSetY(list->getTopOffset().y + 5);
    list->setPosByIndexItem(static_cast<int>(ids.size()));
    EXPECT_FLOAT_EQ(list->getOffsetY(), list->getTopOffset().y + 5);
}

TEST_F(ShopPanel, NewlyUnlockedItemsCountOnTheirTabsAndTheShopButton) {
    shop()->updateNotifyNewUnlock({"cow_habitat", "cow", "dairy", "unknown", "cow"});
    struct Case {
        int tab;
        const char* count;  // null: hidden
    };
    const Case cases[] = {{1, "1"}, {2, "1"}, {3, "1"}, {4, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        NotifyUnlockBehavior* badge = shop()->getTabBadge(c.tab);
        EXPECT_EQ(badge->getBadge()->isVisible(), c.count != nullptr);
        if (c.count) {
            EXPECT_EQ(text(badge->getTextNotify()), c.count);
        }
    }
    // The decorations tab has its own badge: the shipped decorations are new at the first opening.
    // The shop button counts what every tab marks: the three unlocked items, and the decorations while
    // their tab marks them.
    NotifyUnlockBehavior* decor = shop()->getTabBadge(5);
    const int decorations = decor->getBadge()->isVisible() ? std::stoi(text(decor->getTextNotify())) : 0;
    EXPECT_EQ(text(guiMgr->mainHud->getShopBadgeLabel()), std::to_string(3 + decorations));
    // Leaving a tab hides its badge.
    shop()->setTab(1);
    shop()->setTab(2);
    EXPECT_FALSE(shop()->getTabBadge(1)->getBadge()->isVisible());
}

TEST_F(ShopPanel, TheShopButtonCountsTheNewDecorationsAndALevelUpsUnlocksTogether) {
    // The shipped decorations new on this installation, then a level-up's unlocks: the button counts
    // both batches, as the tabs mark them.
    shop()->setCacheViewNotifyDeco(false);
    shop()->showNotifyNewDecoration();
    NotifyUnlockBehavior* decor = shop()->getTabBadge(5);
    ASSERT_TRUE(decor->getBadge()->isVisible());
    const int decorations = std::stoi(text(decor->getTextNotify()));
    ASSERT_GT(decorations, 0);
    EXPECT_EQ(text(guiMgr->mainHud->getShopBadgeLabel()), std::to_string(decorations));
    shop()->updateNotifyNewUnlock({"cow_habitat"});
    EXPECT_EQ(text(guiMgr->mainHud->getShopBadgeLabel()), std::to_string(decorations + 1));
    // A level-up that unlocks nothing of the shop leaves the count as it is.
    shop()->updateNotifyNewUnlock({"unknown"});
    EXPECT_EQ(text(guiMgr->mainHud->getShopBadgeLabel()), std::to_string(decorations + 1));
}

TEST_F(ShopPanel, AFarmLoadKeepsTheBadgesNotLookedAtTillAnotherAccountLoads) {
    // The decorations tab was current when a level-up counted items on tabs 1 and 5.
    shop()->setTab(5);
    shop()->updateNotifyNewUnlock({"cow_habitat"});
    NotifyUnlockBehavior* first = shop()->getTabBadge(1);
    NotifyUnlockBehavior* decor = shop()->getTabBadge(5);
    decor->setVisible(true);
    ASSERT_TRUE(first->getBadge()->isVisible());

    // The way home from a visit, or a reconnection: the same player's farm loads again.
    shop()->initGame();
    EXPECT_EQ(shop()->getCurTab(), 1);
    EXPECT_TRUE(first->getBadge()->isVisible());
    EXPECT_TRUE(decor->getBadge()->isVisible());

    me()->setUId(me()->getUId() + 1);
    shop()->initGame();
    EXPECT_FALSE(first->getBadge()->isVisible());
    EXPECT_FALSE(decor->getBadge()->isVisible());
}

TEST_F(ShopPanel, TheDecorationNoticeIsShownOnceAndSlidingOutMarksItSeen) {
    DataUtility* store = DataUtility::sharedUserDefault();
    EXPECT_TRUE(store->getBoolForKey(TestGUIShop::kNewDecoShownKey, false));  // the first load showed it
    store->setBoolForKey(TestGUIShop::kNewDecoShownKey, false);
    open();
    shop()->offShop();
    frames(12);
    EXPECT_FALSE(shop()->isShowShop());
    EXPECT_FALSE(shop()->getSurface()->isVisible());
    EXPECT_TRUE(store->getBoolForKey(TestGUIShop::kNewDecoShownKey, false));
}

TEST_F(ShopPanel, TheTutorialFindsTheFieldButNotAnAnimalWithoutItsCoop) {
    EXPECT_TRUE(shop()->showTabFieldTut());
    EXPECT_EQ(shop()->getCurTab(), 1);
    EXPECT_TRUE(shop()->isShowShop());
    shop()->offShop();
    EXPECT_FALSE(shop()->showTabPetTut());
    EXPECT_EQ(shop()->getCurTab(), 2);
    EXPECT_FALSE(shop()->isShowShop());
    EXPECT_TRUE(shop()->checkTabTutField());
    EXPECT_FALSE(shop()->checkTabTutAni());
}

}  // namespace
