// The road-side shop's screens: the stand's cells and what their views show, the taps on them and
// on the screen's buttons, the edit-sale dialog's advert controls and the put-on-sale screen's
// products, counts, prices and guards.
#include <gtest/gtest.h>

#include "Game/Deco/RoadShopModel.h"
#include "Game/Friend/ItemBtnFriend.h"
#include "Game/RoadShop/ItemGuiRoadShop.h"
#include "Game/RoadShop/TouchPrevent.h"
#include "Gui/CButton.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "RoadShopFixture.h"
#include "Utility/LabelBM.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TableView.h"
#include "server/standin/RoadShopScenario.h"
#include "support/AskFor.h"

namespace roadshoptest {
namespace {

// Runs the stand screen with replies that go through a real dispatcher, next to the fixture's
// loadStand, which sets a stand directly. The helpers below find cells and buttons by the tags the
// screen gives them.
class StandScreen : public RoadShopTest {
  protected:
    // A stand reply handed to the dispatcher as the network client would.
    void deliverStand(const std::vector<standin::StandSlot>& slots) {
        const standin::Bytes body = standin::RoadShopScenario::shopBody(0, slots);
        testsupport::expectAnswer(cmd::kGetShopData, body);
        // The header is written by hand: controller id 1, the command id split into high and low
        // byte, and error code 0.
        std::vector<char> payload = {1, static_cast<char>(cmd::kGetShopData >> 8),
                                     static_cast<char>(cmd::kGetShopData & 0xFF), 0};
        payload.insert(payload.end(), body.begin(), body.end());
        CPacket packet(payload.data(), static_cast<int>(payload.size()));
        // The ids are read off the front of the packet in wire order, the byte before the short.
        // Swapping these two lines would mix up both values.
        packet.setControllerId(packet.getByte());
        packet.setCommandId(packet.getShort());
        dispatcher.onReceived(&packet);
    }
    // Sets only item, count and price; the advert, sale and buyer fields stay at their defaults,
    // as on a plain slot for sale.
    static standin::StandSlot shopSlot(const std::string& item, int count, int price) {
        standin::StandSlot s;
        s.item = item;
        s.count = count;
        s.price = price;
        return s;
    }
    GameClientListener dispatcher;
    // The two frames are registered before stand() is called, so the screen finds pictures of a
    // known size when it is set up.
    void SetUp() override {
        RoadShopTest::SetUp();
        guitest::addFrame("guiRoadShop/bg_shop_top.png", 900, 200);
        guitest::addFrame("guiRoadShop/slot.png", 80, 80);
        stand();
    }
    // Asks the screen itself for the count each time, so the answer follows the stand held now and
    // not what the table last drew.
    unsigned cells() { return stand()->numberOfCellsInTableView(stand()->getTable()); }
    // Goes from the cell to the slot's button and on to the view inside it. The button's tag is
    // the slot number plus kSlotTagBase, so slot 2 has kSlotTagBase + 2. Gives null when a step
    // finds nothing, which the callers check before using the view.
    ItemGuiRoadShop* viewOf(int slotNumber) {
        eng::TableViewCell* cell = stand()->getTable()->cellAtIndex(static_cast<unsigned>(slotNumber));
        eng::Node* button = cell ? cell->getChildByTag(slotNumber + GUIRoadShop::kSlotTagBase) : nullptr;
        return button ? dynamic_cast<ItemGuiRoadShop*>(button->getChildByTag(GUIRoadShop::kSlotViewTag))
                      : nullptr;
    }
    // The tag is passed apart from the index because the buy-slot button does not follow the slot
    // numbering: it sits in the cell after the last slot under kBuySlotTag.
    CButton* buttonOf(int cellIndex, int tag) {
        eng::TableViewCell* cell = stand()->getTable()->cellAtIndex(static_cast<unsigned>(cellIndex));
        return cell ? dynamic_cast<CButton*>(cell->getChildByTag(tag)) : nullptr;
    }
    // Calls the selection handler directly. Touch dispatch and hit areas play no part, so a result
    // depends on the slot and the farm alone.
    void select(CButton* button) { stand()->onSelectSlot(button, eng::Control::EventTouchUpInside); }
};

// The count is the slots plus one buy-slot cell, up to fifty slots: 49 + 1 gives 50, and after the
// purchase 50 + 0 gives 50 again. The equal numbers are why the slot count is checked separately.
TEST_F(StandScreen, OwnStandEndsWithTheBuySlotCellUntilFiftyCells) {
    loadStand(std::vector<RoadShopItem>(49));
    EXPECT_EQ(cells(), 50u);
    // An offset other than zero, so that a reset of the scroll would show up after the purchase.
    stand()->getTable()->setContentOffset(eng::Point(-300, 0));
    me()->setXu(5);
    mng()->requestBuySlot(eng::Point());
    EXPECT_EQ(mng()->getCountOfSlot(), 50);
    EXPECT_EQ(cells(), 50u) << "no buy-slot cell at fifty slots";
    EXPECT_FLOAT_EQ(stand()->getTable()->getContentOffset().x, -300) << "buying a slot keeps the scroll";
    // Loading a stand is the opposite case to buying a slot: the table goes back to its front.
    // Three slots and the buy-slot cell make four, with the extra one at index 3.
    loadStand(std::vector<RoadShopItem>(3));
    EXPECT_FLOAT_EQ(stand()->getTable()->getContentOffset().x, 0) << "new shop data starts at the front";
    EXPECT_EQ(cells(), 4u);
    ASSERT_NE(buttonOf(3, GUIRoadShop::kBuySlotTag), nullptr);
    EXPECT_EQ(stand()->getTable()->cellAtIndex(3)->getTag(), GUIRoadShop::kBuySlotCellTag);

    // Another farm: only its slots, none of them when it has none.
    loadStand({}, 0, 900002);
    // Without the buy-slot cell nothing is left to count; on the player's own farm the same empty
    // stand would not give zero.
    EXPECT_EQ(cells(), 0u);
}

// Loads the same four slots twice, once as the player's own stand and once as another farm's, so
// that each difference between the two tables comes from the owner alone.
TEST_F(StandScreen, SlotViewsShowWhatTheirSlotHolds) {
    me()->addLevel(4);  // level 5
    // This helper takes the sold flag before the advert flag, the other way round from
    // standin::StandSlot. Here false, true means unsold and advertised.
    RoadShopItem advertised = slot("crop_wheat", 6, 30, false, true);
    RoadShopItem sold = slot("crop_corn", 2, 44, true);
    sold.buyerId = 900077;
    sold.buyerName = "Buyer";
    loadStand({RoadShopItem(), advertised, sold, slot("crop_carrot", 1, 9)});
    // Checks the last cell first, since the loop below needs the views of all four.
    ASSERT_NE(viewOf(3), nullptr);
    struct Want {
        bool createSale, count, price, advert, soldLabel, avatar, levelNotice;
    };
    // One row for each slot: free, advertised, sold, and above the player's level. The last row
    // still shows its count, but the level notice stands in place of the price.
    const Want own[] = {{true, false, false, false, false, false, false},
                        {false, true, true, true, false, false, false},
                        {false, false, false, false, true, true, false},
                        {false, true, false, false, false, false, true}};  // carrots from level 7
    // A fatal assertion in a lambda leaves only the lambda. After a null view the test itself goes
    // on to the next step.
    auto check = [&](const Want* want, const char* farm) {
        for (int i = 0; i < 4; ++i) {
            ItemGuiRoadShop* view = viewOf(i);
            ASSERT_NE(view, nullptr);
            // A label that was never created counts as not shown, so a view may leave out the
            // parts its slot does not need.
            auto shown = [](eng::Node* node) { return node && node->isVisible(); };
            EXPECT_EQ(shown(view->getCreateSaleLabel()), want[i].createSale) << farm << i;
            EXPECT_EQ(shown(view->getCountLabel()), want[i].count) << farm << i;
            EXPECT_EQ(shown(view->getPriceTag()), want[i].price) << farm << i;
            EXPECT_EQ(shown(view->getAdvertMarker()), want[i].advert) << farm << i;
            EXPECT_EQ(shown(view->getSoldLabel()), want[i].soldLabel) << farm << i;
            // The avatar is used without a null check: each slot view must have one, even when it
            // is hidden.
            EXPECT_EQ(view->getBuyerAvatar()->getVisible(), want[i].avatar) << farm << i;
            EXPECT_EQ(shown(view->getLevelBackground()), want[i].levelNotice) << farm << i;
        }
    };
    check(own, "own ");
    // The price belongs to the whole stack. Two corn for 44 pay 44, not 88.
    EXPECT_EQ(viewOf(2)->getSoldMoneyLabel()->getNumItem(), 44);
    // Elsewhere: a free slot and a sold one show nothing, and no advert marker.
    loadStand({RoadShopItem(), advertised, sold, slot("crop_carrot", 1, 9)}, 0, 900002);
    // Against the player's own stand, the free slot loses its create-sale label, the wheat its
    // advert marker, and the sold slot its label and avatar. The level notice on the carrots
    // stays.
    const Want other[] = {{false, false, false, false, false, false, false},
                          {false, true, true, false, false, false, false},
                          {false, false, false, false, false, false, false},
                          {false, true, false, false, false, false, true}};
    check(other, "other ");
}

// Level 5 allows wheat and corn but not carrots, so the four slots cover a tap on a free, an
// unsold, a sold and a locked one.
TEST_F(StandScreen, TapsOnCellsFollowTheSlotAndTheFarm) {
    me()->setGold(100);
    me()->addLevel(4);
    editSale();
    newSale();
    loadStand({RoadShopItem(), slot("crop_wheat", 2, 10), slot("crop_corn", 1, 20, true),
               slot("crop_carrot", 1, 5)});
    stand()->show();
    select(buttonOf(0, 0 + GUIRoadShop::kSlotTagBase));
    EXPECT_TRUE(newSale()->isVisible());
    EXPECT_EQ(newSale()->getSlot(), 0);
    EXPECT_FALSE(stand()->isVisible());
    newSale()->hide();
    // The tap on the free slot hid the stand, so it has to be shown again before the next one.
    stand()->show();
    select(buttonOf(1, 1 + GUIRoadShop::kSlotTagBase));
    EXPECT_TRUE(editSale()->isVisible());
    EXPECT_EQ(editSale()->getSlot(), 1);
    editSale()->hide();
    // Read just before the tap, so only the 20 paid out by the sold slot can make the difference.
    const int gold = me()->getGold();
    select(buttonOf(2, 2 + GUIRoadShop::kSlotTagBase));
    EXPECT_EQ(me()->getGold(), gold + 20) << "a sold slot pays out";
    // The edit dialog was closed above, so if it is visible now this tap must have opened it.
    select(buttonOf(3, 3 + GUIRoadShop::kSlotTagBase));
    EXPECT_FALSE(editSale()->isVisible()) << "an item above the player's level ignores taps";

    // On another farm free and sold slots do nothing; with too little gold a buy opens the dialog.
    loadStand({RoadShopItem(), slot("crop_wheat", 2, 500), slot("crop_corn", 1, 20, true)}, 0, 900002);
    stand()->show();
    select(buttonOf(0, 0 + GUIRoadShop::kSlotTagBase));
    select(buttonOf(2, 2 + GUIRoadShop::kSlotTagBase));
    EXPECT_FALSE(newSale()->isVisible());
    EXPECT_TRUE(stand()->isVisible());
    EXPECT_FALSE(guiMgr->infoItemMiss->isVisible());
    // The player holds 120 gold by now, the 100 set at the start and 20 from the sold corn. The
    // price of 500 is out of reach and the dialog for what is lacking opens.
    select(buttonOf(1, 1 + GUIRoadShop::kSlotTagBase));
    EXPECT_TRUE(guiMgr->infoItemMiss->isVisible());
}

// A release is ignored once its touch has moved too far, and the next touch must start afresh. The
// first half calls the handlers directly, the second goes through the touch dispatcher.
TEST_F(StandScreen, ADragSpoilsOnlyItsOwnRelease) {
    stand()->show();
    step(0.5f);
    eng::Touch touch(1);
    // The second point is the same place with y counted from the other edge of a screen 640 high:
    // 640 - 100 = 540.
    touch.setTouchInfo(eng::Point(100, 100), eng::Point(100, 540));
    stand()->onTouchFirstBegan(&touch, nullptr);
    touch.setTouchInfo(eng::Point(130, 100), eng::Point(130, 540));
    stand()->onTouchMoved(&touch, nullptr);
    EXPECT_FALSE(stand()->isTouchMoved()) << "30 points is still a tap";
    // The distance counts from where the touch began: 141 - 100 is 41 and makes a drag. From the
    // previous point it would be only 11, so slow drags would pass as taps.
    touch.setTouchInfo(eng::Point(141, 100), eng::Point(141, 540));
    stand()->onTouchMoved(&touch, nullptr);
    EXPECT_TRUE(stand()->isTouchMoved());
    // Without the drag before it, this release would close the stand.
    stand()->onButtonRelease(GUIRoadShop::BTN_CLOSE, &touch);
    EXPECT_TRUE(stand()->isVisible()) << "the release that ends a drag is no tap";

    // A drag from the close button that the system cancels (no release follows), then a tap on it,
    // through the touch dispatch.
    Image* close = stand()->getButton(GUIRoadShop::BTN_CLOSE)->image;
    // A node's position is given in its parent's space, so the parent does the conversion to the
    // world point that the touches need.
    const eng::Point onClose = close->getParent()->convertToWorldSpace(close->getPosition());
    begin(onClose);
    move(onClose - eng::Point(150, 0));
    // A cancelled touch brings no release that could clear the drag state, so isTouchMoved stays
    // true. Clearing it is left to the beginning of the next touch, here the tap with id 2.
    eng::Director::getInstance()->getTouchDispatcher()->touchesCancelled({{1, onClose - eng::Point(150, 0)}});
    EXPECT_TRUE(stand()->isVisible());
    EXPECT_TRUE(stand()->isTouchMoved());
    tap(onClose, 2);
    EXPECT_FALSE(stand()->isVisible()) << "the next tap works";
}

// A poll refreshes a stand the player is already looking at, so its reply must not scroll the
// table back as freshly loaded shop data does.
TEST_F(StandScreen, TheFriendsStandKeepsItsScrollAcrossThePoll) {
    loadStand(std::vector<RoadShopItem>(20, slot("crop_corn", 2, 10)), 0, 900002);
    stand()->show();
    stand()->getTable()->setContentOffset(eng::Point(-300, 0));
    // Passing the whole poll interval in one step makes the request go out now; the reply
    // delivered next answers it.
    mng()->updateTime(RoadShopMng::kPollSeconds);
    // The count differs from the loaded stand (1 instead of 2). Otherwise an ignored reply would
    // look just like a scroll that was kept.
    deliverStand(std::vector<standin::StandSlot>(20, shopSlot("crop_corn", 1, 10)));
    EXPECT_EQ(mng()->getShopItem(0)->count, 1) << "the poll's stand was taken";
    EXPECT_FLOAT_EQ(stand()->getTable()->getContentOffset().x, -300);
}

// A stand reply holds a cooldown and slots but no owner id, so it cannot say whose stand it is.
// With two requests open, the first reply has to be matched to the friend's farm and dropped, and
// the second to the player's own.
TEST_F(StandScreen, AStandReplyForAFarmLeftMeanwhileIsDropped) {
    loadStand({slot("crop_corn", 2, 10)}, 0, 900002);
    mng()->updateTime(RoadShopMng::kPollSeconds);  // the poll goes out...
    dataMgr->showOwnFarm();                        // ...and the player goes home
    // This second request is sent while the poll is still unanswered, which is what puts two
    // replies on their way.
    mng()->requestShopData(me()->getUId());
    deliverStand({shopSlot("crop_carrot", 9, 40)});  // the friend's late answer
    EXPECT_NE(mng()->getShopItem(0)->itemId, "crop_carrot");
    // The second reply must still be accepted: dropping the first one may not cost the player
    // their own stand.
    deliverStand({shopSlot("crop_wheat", 3, 15), standin::StandSlot()});
    ASSERT_EQ(mng()->getCountOfSlot(), 2);
    EXPECT_EQ(mng()->getShopItem(0)->itemId, "crop_wheat");
    EXPECT_FALSE(mng()->isOnFriendShop());
}

// The blocker is switched on and off with the screen. While on, it claims a touch by returning
// true from ccTouchBegan; once off, it lets touches through to what lies below. It gets null for
// the touch here, so its answer may not depend on the position.
TEST_F(StandScreen, ShownStandKeepsTouchesFromTheMap) {
    EXPECT_FALSE(stand()->getTouchBlocker()->isEnabled());
    stand()->show();
    EXPECT_TRUE(stand()->getTouchBlocker()->isEnabled());
    EXPECT_TRUE(stand()->getTouchBlocker()->ccTouchBegan(nullptr, nullptr));
    stand()->hide();
    EXPECT_FALSE(stand()->getTouchBlocker()->ccTouchBegan(nullptr, nullptr));
}

// Sets up the stand as well as the dialog, because closing the dialog after an advert leads back
// to the stand.
class EditSaleScreen : public RoadShopTest {
  protected:
    void SetUp() override {
        RoadShopTest::SetUp();
        stand();
        editSale();
    }
    // A button the dialog never made counts as not shown.
    bool shown(BaseButton* button) { return button && button->getVisible(); }
};

// Slot 0 is advertised already and slot 1 is not, with 90 seconds of cooldown left. The test then
// walks slot 1 from the cooldown through the purchase and the tick to the created advert.
TEST_F(EditSaleScreen, AdvertControlsFollowTheSlotAndTheCooldown) {
    loadStand({slot("crop_wheat", 2, 10, false, true), slot("crop_corn", 3, 12)}, 90);
    editSale()->show(0);
    EXPECT_FALSE(shown(editSale()->getCreateAdsButton())) << "already advertised";
    EXPECT_FALSE(shown(editSale()->getToggleButton()));
    EXPECT_FALSE(shown(editSale()->getBuyAdsButton()));

    // The cooldown runs: the ruby button and a countdown; create is shown but cannot be pressed.
    editSale()->show(1);
    EXPECT_TRUE(shown(editSale()->getBuyAdsButton()));
    EXPECT_TRUE(shown(editSale()->getCreateAdsButton()));
    EXPECT_FALSE(editSale()->getCreateAdsButton()->isEnable());
    EXPECT_FALSE(shown(editSale()->getToggleButton()));
    // Exactly the price of ending the cooldown, so the purchase leaves zero rubies. The create
    // button pressed later still works, which shows that the advert itself costs none then.
    me()->setXu(1);
    editSale()->onButtonRelease(GUIEditSale::BTN_BUY_ADS, nullptr);
    EXPECT_EQ(me()->getXu(), 0);
    EXPECT_TRUE(shown(editSale()->getToggleButton()));
    EXPECT_TRUE(editSale()->getTick()->isVisible());
    EXPECT_TRUE(editSale()->getCreateAdsButton()->isEnable());
    // Taking the tick away disables the create button too, as there is no advert to create.
    editSale()->onButtonRelease(GUIEditSale::BTN_ADS_TOGGLE, nullptr);
    EXPECT_FALSE(editSale()->getTick()->isVisible());
    EXPECT_FALSE(editSale()->getCreateAdsButton()->isEnable());
    editSale()->hide();
    // Opened again while the tick is off, to show that the choice is not carried over from the
    // last time.
    editSale()->show(1);
    EXPECT_TRUE(editSale()->isAdvertChosen()) << "each opening starts ticked";
    editSale()->onButtonRelease(GUIEditSale::BTN_CREATE_ADS, nullptr);
    EXPECT_TRUE(mng()->getShopItem(1)->advertised);
    EXPECT_FALSE(editSale()->isVisible());
    EXPECT_TRUE(stand()->isVisible());
}

// Only the manager's clock is moved on; nothing is called on the dialog, which has to notice the
// end of the cooldown while it is open.
TEST_F(EditSaleScreen, CountdownGivesWayToTheToggleByItself) {
    loadStand({slot("crop_corn", 3, 12)}, 2);
    editSale()->show(0);
    EXPECT_TRUE(shown(editSale()->getBuyAdsButton()));
    // Three steps of one second pass the two-second cooldown by a full second, so it does not
    // matter whether exactly zero still counts as waiting.
    for (int i = 0; i < 3; ++i) mng()->updateTime(1.0f);
    EXPECT_FALSE(shown(editSale()->getBuyAdsButton()));
    EXPECT_TRUE(shown(editSale()->getToggleButton()));
}

// Taking a sale down costs one ruby. With none the dialog closes and the stack of three stays;
// with one the slot becomes free and the ruby is gone.
TEST_F(EditSaleScreen, DeleteWithoutRubyKeepsTheSaleAndCloses) {
    loadStand({slot("crop_corn", 3, 12)});
    me()->setXu(0);
    editSale()->show(0);
    editSale()->onButtonRelease(GUIEditSale::BTN_DELETE, nullptr);
    EXPECT_FALSE(editSale()->isVisible());
    EXPECT_EQ(mng()->getShopItem(0)->count, 3);
    me()->setXu(1);
    editSale()->show(0);
    editSale()->onButtonRelease(GUIEditSale::BTN_DELETE, nullptr);
    EXPECT_TRUE(mng()->getShopItem(0)->isFree());
    EXPECT_EQ(me()->getXu(), 0);
}

// Two free slots to sell from, and helpers that put items in the storage, open the screen on them
// and pick a product.
class NewSaleScreen : public RoadShopTest {
  protected:
    void SetUp() override {
        RoadShopTest::SetUp();
        guitest::addFrame("guiRoadShop/create_bg.png", 800, 500);
        stand();
        newSale();
        loadStand({RoadShopItem(), RoadShopItem()});
    }
    // Opens on the silo tab with these items held and chooses the one at the list's front.
    void open(const std::vector<std::pair<std::string, int>>& held) {
        // The items have to be in the storage before updateProductList runs, since the list is
        // built from what is held at that time.
        for (const auto& [item, n] : held) dataMgr->addItemInventory(item, n, false);
        newSale()->show(0, GUICreatNewSale::TYPE_ROAD_SHOP);
        newSale()->setProductType(GUICreatNewSale::PRODUCT_SILO);
        newSale()->updateProductList();
    }
    // Looks the product up by its id, because its index depends on how many of each item are held.
    // If the item is not in the list, the earlier choice stays.
    void choose(const std::string& item) {
        const auto& products = newSale()->getProducts();
        for (size_t i = 0; i < products.size(); ++i)
            if (products[i]->itemId == item) newSale()->setSellItem(static_cast<int>(i));
    }
    BaseButton* button(int id) { return newSale()->getButton(id); }
};

// The count starts at half of what is held, rounded down, but at least 1 and at most 10: 1 gives
// 1, 4 gives 2, and 25 gives 12, cut to 10. The starting price is the count times the step.
TEST_F(NewSaleScreen, ChoosingAProductSetsCountPriceAndLimits) {
    open({{"crop_wheat", 1}, {"crop_corn", 25}, {"crop_carrot", 4}});
    struct Case {
        const char* item;
        int count, maxCount, maxUnit, step, price;
    };
    // Unit price steps are ceil(max unit price / 3.5).
    for (const Case& c : {Case{"crop_wheat", 1, 1, 10, 3, 3}, Case{"crop_corn", 10, 10, 20, 6, 60},
                          Case{"crop_carrot", 2, 4, 30, 9, 18}}) {
        choose(c.item);
        EXPECT_EQ(newSale()->getChosenItem(), c.item);
        EXPECT_EQ(newSale()->getCount(), c.count) << c.item;
        EXPECT_EQ(newSale()->getMaxCount(), c.maxCount) << c.item;
        EXPECT_EQ(newSale()->getMaxUnitPrice(), c.maxUnit) << c.item;
        EXPECT_EQ(newSale()->getPriceStep(), c.step) << c.item;
        EXPECT_EQ(newSale()->getPrice(), c.price) << c.item;
        EXPECT_EQ(newSale()->getMaxTotalPrice(), c.count * c.maxUnit) << c.item;
    }
    choose("crop_wheat");
    // With one wheat held the count is at its lowest and highest value at once, so both steppers
    // are off.
    EXPECT_FALSE(button(GUICreatNewSale::BTN_COUNT_PLUS)->isEnable());
    EXPECT_FALSE(button(GUICreatNewSale::BTN_COUNT_MINUS)->isEnable());
    // The list runs largest count first and skips the fishing nets.
    dataMgr->addItemInventory("toolfish_fishing_net", 50, false);
    newSale()->updateProductList();
    std::vector<std::string> order;
    for (const ProductItem* p : newSale()->getProducts()) order.push_back(p->itemId);
    EXPECT_EQ(order, (std::vector<std::string>{"crop_corn", "crop_carrot", "crop_wheat"}));
    EXPECT_EQ(newSale()->numberOfCellsInTableView(newSale()->getTable()), 2u) << "three products in two rows";
}

// Holding sixteen corn leaves the limit at ten, so the count can hit its upper bound while items
// remain in the storage.
TEST_F(NewSaleScreen, SteppersMoveCountAndPriceWithinTheirBounds) {
    open({{"crop_corn", 16}});
    choose("crop_corn");  // count 8 of at most 10, step 6, price 48
    // 8 + 5 would be 13 and is cut to 10. The price rises by a single step, from 48 to 54, and not
    // by five.
    newSale()->increaseItem(5);
    EXPECT_EQ(newSale()->getCount(), 10);
    EXPECT_EQ(newSale()->getPrice(), 54) << "one price step, whatever the count step";
    EXPECT_EQ(newSale()->getMaxTotalPrice(), 200);
    newSale()->increasePrice(500);
    EXPECT_EQ(newSale()->getPrice(), 200);
    EXPECT_FALSE(button(GUICreatNewSale::BTN_PRICE_PLUS)->isEnable());
    // Nine corn at 20 each allow 180 at most, so a price of 200 can no longer stand. Lowering the
    // count must bring the price down with it.
    newSale()->decreaseItem(1);
    EXPECT_EQ(newSale()->getCount(), 9);
    EXPECT_EQ(newSale()->getPrice(), 180) << "lowered to the new maximum";
    // The lowest price is 1, not 0: a sale cannot be made free.
    newSale()->decreasePrice(1000);
    EXPECT_EQ(newSale()->getPrice(), 1);
    EXPECT_FALSE(button(GUICreatNewSale::BTN_PRICE_MINUS)->isEnable());
}

// Half of 100 carrots is far above the limit, so the count starts at 10. The increments follow 1 +
// 3 × repeat: 1 for the first call, 22 for the eighth.
TEST_F(NewSaleScreen, HeldPricePlusSpeedsUpAndStopsAtTheMaximum) {
    dataMgr->addItemInventory("crop_carrot", 100, false);
    open({});
    choose("crop_carrot");
    // Ten carrots at most 30 each: a maximum total of 300; start 10 × 9.
    std::vector<int> steps;
    int before = newSale()->getPrice();
    // Each increment is the difference from the price before the call, so the test sees how the
    // speed grows and not just where the price ends.
    for (int repeat = 0; repeat < 8; ++repeat) {
        newSale()->onButtonAction(GUICreatNewSale::BTN_PRICE_PLUS, repeat);
        steps.push_back(newSale()->getPrice() - before);
        before = newSale()->getPrice();
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 4, 7, 10, 13, 16, 19, 22}));
    // The first eight calls bring 90 up to 182. At the same growth four more (25, 28, 31, 34)
    // reach 300, and the remaining calls must leave it there.
    for (int repeat = 8; repeat < 40; ++repeat)
        newSale()->onButtonAction(GUICreatNewSale::BTN_PRICE_PLUS, repeat);
    EXPECT_EQ(newSale()->getPrice(), 300);
}

// Half of the 12 corn held, so 6, at a step of 6 makes a price of 36. The other 6 stay in the
// storage, and the sale goes into slot 0, the one the screen was opened for.
TEST_F(NewSaleScreen, PuttingOnSaleTakesTheItemsAndShowsTheStand) {
    open({{"crop_corn", 12}});
    choose("crop_corn");
    newSale()->onButtonRelease(GUICreatNewSale::BTN_PUT_ON_SALE, nullptr);
    EXPECT_FALSE(newSale()->isVisible());
    EXPECT_TRUE(stand()->isVisible());
    EXPECT_EQ(mng()->getShopItem(0)->count, 6);
    EXPECT_EQ(mng()->getShopItem(0)->price, 36);
    EXPECT_TRUE(mng()->getShopItem(0)->advertised) << "the free advert is wanted by default";
    EXPECT_EQ(held("crop_corn"), 6);
}

TEST_F(NewSaleScreen, ALockedStandSendsNothingAndKeepsTheItems) {
    // Locks the shop before the screen opens. The press on the button must then change nothing:
    // the screen stays, the slot stays free and no corn leaves the storage.
    dataMgr->getAuthenShop()->init(1, 0);
    open({{"crop_corn", 12}});
    choose("crop_corn");
    newSale()->onButtonRelease(GUICreatNewSale::BTN_PUT_ON_SALE, nullptr);
    EXPECT_TRUE(newSale()->isVisible());
    EXPECT_TRUE(mng()->getShopItem(0)->isFree());
    EXPECT_EQ(held("crop_corn"), 12);
}

// With no corn growing, selling the last one would leave the player nothing to plant. The sale
// therefore waits for an answer: the press alone takes no items.
TEST_F(NewSaleScreen, SellingTheLastOfACropNoFieldGrowsAsksFirst) {
    open({{"crop_corn", 4}});
    choose("crop_corn");
    // Four held start at a count of 2, and two more make it the whole stock, which is what sets
    // off the question.
    newSale()->increaseItem(2);  // all four
    newSale()->onButtonRelease(GUICreatNewSale::BTN_PUT_ON_SALE, nullptr);
    EXPECT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_TRUE(newSale()->isVisible());
    EXPECT_EQ(held("crop_corn"), 4);
    // The dialog's two answers are called directly, one after the other. Cancelling keeps the
    // chosen count at 4, so the confirmation after it can still sell the full stack.
    newSale()->cancelDoMissItemListener({});
    EXPECT_EQ(newSale()->getCount(), 4);
    newSale()->onDoLassItemListener({{"crop_corn", 4}});
    EXPECT_EQ(held("crop_corn"), 0);
    EXPECT_EQ(mng()->getShopItem(0)->count, 4);
}

TEST_F(NewSaleScreen, AdvertAreaFollowsTheCooldownAndTheShop) {
    loadStand({RoadShopItem()}, 2);
    open({{"crop_corn", 4}});
    EXPECT_TRUE(newSale()->getAdvertWaitLabel() == nullptr || newSale()->getAdvertWaitLabel()->isVisible());
    // The toggle is the tick's parent. Visibility is asked of each node by itself, so parent and
    // tick are checked separately.
    EXPECT_FALSE(newSale()->getTick()->getParent()->isVisible());
    for (int i = 0; i < 3; ++i) mng()->updateTime(1.0f);
    EXPECT_TRUE(newSale()->getTick()->getParent()->isVisible()) << "the toggle replaces the ruby button";
    EXPECT_TRUE(newSale()->getTick()->isVisible());
    newSale()->hide();
    // The cooldown is over by now and the toggle was just seen, so only the shop type can be what
    // hides it.
    newSale()->show(0, GUICreatNewSale::TYPE_GUILD_SHOP);
    EXPECT_FALSE(newSale()->getTick()->getParent()->isVisible()) << "no advert in the guild shop";
}

}  // namespace
}  // namespace roadshoptest

namespace roadshoptest {
namespace {

TEST_F(StandScreen, TheStandBuildingOpensTheScreenFromLevelSeven) {
    auto* building = new RoadShopModel(11, "roadShop");  // the pool owns it
    // Five levels on top of level 1 give 6, one short of what is needed. The same building is
    // tapped again after the next level, so the level has to be looked up at each tap.
    me()->addLevel(5);                                   // level 6
    building->doSelected(nullptr);
    EXPECT_FALSE(stand()->isVisible());
    me()->addLevel(1);
    building->doSelected(nullptr);
    EXPECT_TRUE(stand()->isVisible());
}

}  // namespace
}  // namespace roadshoptest
