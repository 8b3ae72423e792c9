/*
 * Declares a screen controller that keeps the offer being edited as plain fields (chosen item,
 * count, price and their limits) beside pointers to the widgets that display it. Input arrives
 * through touch, button and item-listener callbacks, while the table pulls its rows from the same
 * object, which is both its data source and its delegate. The product records are owned here and
 * the product buttons are held by counted references, but the other widgets are raw pointers that
 * start as null. The shop type and the active tab are shared state, so the methods have to be read
 * against both.
 */
#pragma once
// The put-on-sale screen: the player picks one kind of item from the silo, the warehouse or the stored
// decorations, sets the count and the total gold price, and puts the offer into a slot of their
// road-side stand or of their guild's shop. Its fourth tab manages the stand's password lock and
// shows the replies of the lock commands, whether the screen is open or not.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/RoadShop/ProductItem.h"
#include "Gui/BaseGUI.h"
#include "Gui/CButton.h"
#include "Utility/RawPointers.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/TableView.h"

// Forward declarations are enough for types used here only through pointers. CButton and
// ProductItem come in through their headers, because the smart pointers to them need the full type
// wherever the members are destroyed, which includes an implicitly generated constructor.
class BaseButton;
class CItemLabel;
class CScaleSprite;
class Image;
class LabelBM;

class GUICreatNewSale : public eng::Ref,
                        public BaseGUI,
                        public EventMissItemListener,
                        public eng::TableViewDataSource,
                        public eng::TableViewDelegate {
  public:
    enum TYPE_GUI_CREATE_SALE_SHOP { TYPE_ROAD_SHOP = 0, TYPE_GUILD_SHOP = 1 };
    // The tab button ids are these values plus one: PRODUCT_DECO is 2 and BTN_TAB_DECO is 3,
    // PRODUCT_LOCK is 3 and BTN_TAB_LOCK is 4. Keep both lists in the same order. PRODUCT_LOCK is
    // a tab without goods, so code that switches on the type needs a case for it.
    enum ProductType { PRODUCT_SILO = 0, PRODUCT_WAREHOUSE = 1, PRODUCT_DECO = 2, PRODUCT_LOCK = 3 };
    // The enum is unnamed, so its ids pass as plain int to the button callbacks without a cast.
    // Ids 5 to 8 are the four steppers, minus before plus, count before price.
    enum {
        BTN_CLOSE = 0,
        BTN_TAB_SILO = 1,
        BTN_TAB_WAREHOUSE = 2,
        BTN_TAB_DECO = 3,
        BTN_TAB_LOCK = 4,
        BTN_COUNT_MINUS = 5,
        BTN_COUNT_PLUS = 6,
        BTN_PRICE_MINUS = 7,
        BTN_PRICE_PLUS = 8,
        BTN_ADS_TOGGLE = 9,
        BTN_BUY_ADS = 10,
        BTN_PUT_ON_SALE = 11,
        BTN_CREATE_LOCK = 12,
        BTN_UNLOCK = 13,
        BTN_CLEAR_LOCK = 14,
        BTN_EDIT_LOCK = 15,
        BTN_FORGET_PASS = 16,
        BTN_CONFIRM_LOCK = 17,
    };
    static constexpr int kMaxCount = 10;
    static constexpr int kMaxRepeatStep = 30;
    static constexpr int kCountLabelTag = 88;

    ~GUICreatNewSale() override;

    // Widget getters return null until their fields have been assigned.
    void initGUI() override;
    using BaseGUI::show;
    // Declaring this overload would hide the inherited show functions from callers of this class,
    // which is why the using declaration precedes it.
    virtual void show(int slot, TYPE_GUI_CREATE_SALE_SHOP type);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onTouchFirstBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // Takes a repeat number besides the id, unlike the release callback, so a held button can act
    // more than once and change its step as it goes.
    void onButtonAction(int id, int repeat) override;
    void onDoMissItemListener(std::map<std::string, int> items) override {}
    void onDoLassItemListener(std::map<std::string, int> items) override;
    void cancelDoMissItemListener(std::map<std::string, int> items) override {}
    void scrollViewDidScroll(eng::ScrollView* view) override {}
    void scrollViewDidZoom(eng::ScrollView* view) override {}
    // A touch on a table row does nothing by itself. Rows contain several possible targets, and
    // the choice comes through onSelectItem with its sender.
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override {}
    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;

    void setProductType(ProductType type);
    void updateProductList();
    void onSelectItem(eng::Ref* sender, unsigned event);
    void setSellItem(int index);
    void setEnableItemEdit(bool enable);
    void checkButtonEditNum();
    void increaseItem(int step);
    void decreaseItem(int step);
    void increasePrice(int step);
    void decreasePrice(int step);
    void updateAds();
    void showContentPapaer(bool visible);
    void updateIndicator();

    // The lock tab.
    int getStateLockGuiShopTab() const;
    // Takes the state as an argument, whereas getStateLockGuiShopTab works without one and, being
    // const, cannot store its result in lockTabState.
    void showTabLockState(int state);
    void showContentTabLock(bool visible);
    void doConfirmLock();
    // A reply of the lock commands 1060 to 1066, after the lock object has taken it.
    void processActionLockShop(int command, int error);
    // Returns the stored state without working it out again, so it can differ from
    // getStateLockGuiShopTab.
    int getLockTabState() const { return lockTabState; }
    LabelBM* getLockNotice() const { return lockNotice; }
    BaseButton* getAnswerButton() const { return answerButton; }

    ProductType getProductType() const { return tab; }
    TYPE_GUI_CREATE_SALE_SHOP getShopType() const { return shopType; }
    int getSlot() const { return slot; }
    int getCount() const { return count; }
    int getMaxCount() const { return maxCount; }
    int getPrice() const { return price; }
    int getPriceStep() const { return priceStep; }
    int getMaxUnitPrice() const { return maxUnitPrice; }
    int getMaxTotalPrice() const { return maxTotalPrice; }
    const std::string& getChosenItem() const { return chosenItem; }
    // Builds a new vector of non-owning pointers on each call. The pointers dangle once the
    // matching entries leave products, so don't keep them across a refresh of the list.
    std::vector<ProductItem*> getProducts() const { return rawPointers(products); }
    // Returns the live vector by reference: no copy is made, but iterators into it can become
    // invalid when buttons are added or released.
    const std::vector<eng::RefPtr<CButton>>& getProductButtons() const { return productButtons; }
    eng::TableView* getTable() const { return table; }
    CItemLabel* getPriceLabel() const { return priceLabel; }
    CItemLabel* getItemLabel() const { return itemLabel; }
    CScaleSprite* getTick() const { return tick; }
    CScaleSprite* getMarker() const { return marker; }
    LabelBM* getAdvertWaitLabel() const { return advertWaitLabel; }

  private:
    void initButtons();
    void creatScroll();
    BaseButton* addPanelButton(int id, const char* frame, float x, float y);
    // The step a held stepper uses on its n-th repeat.
    int repeatStep(int repeat) const;
    void showValues();
    void putOnSale();
    void doPutOnSale();
    void showSteppers(bool visible);
    CButton* makeProductButton(int index);
    void fillProductButton(CButton* button, LabelBM* countLabel, int index);
    void releaseProductButtons();
    void initLockTab();
    void openLockTab();

    CItemLabel* priceLabel = nullptr;
    CItemLabel* itemLabel = nullptr;
    ProductType tab = PRODUCT_SILO;
    BaseButton* warehouseTab = nullptr;
    BaseButton* siloTab = nullptr;
    BaseButton* decoTab = nullptr;
    CScaleSprite* panelBackground = nullptr;
    CScaleSprite* marker = nullptr;
    BaseButton* countMinus = nullptr;
    BaseButton* countPlus = nullptr;
    BaseButton* priceMinus = nullptr;
    BaseButton* pricePlus = nullptr;
    BaseButton* putOnSaleButton = nullptr;
    BaseButton* lockTab = nullptr;
    BaseButton* buyAdsButton = nullptr;
    BaseButton* toggleButton = nullptr;
    CScaleSprite* tick = nullptr;
    LabelBM* advertLabel = nullptr;
    LabelBM* advertWaitLabel = nullptr;
    LabelBM* guildNotice = nullptr;
    eng::Point markerStart;
    eng::Point markerEnd;
    eng::Point markerTarget;
    // Count and price start at 0 with no chosen item, and 0 is below minPrice, so a new object
    // does not yet describe a valid offer.
    int count = 0;
    int maxCount = 0;
    bool advertWanted = true;
    int price = 0;
    int priceStep = 1;
    // A limit per piece, while price is for the whole offer. The two compare only after
    // multiplying by the count: 10 pieces at a limit of 10 come to 100.
    int maxUnitPrice = 10;
    int maxTotalPrice = 0;
    int minPrice = 1;
    float w = 0;
    float h = 0;
    eng::Rect listRect;
    std::string chosenItem;
    eng::TableView* table = nullptr;
    // Sole owner of the records: clearing or replacing an entry deletes it at once. It also means
    // the screen cannot be copied.
    std::vector<std::unique_ptr<ProductItem>> products;
    int slot = 0;
    // The initial value is a real shop type, so it cannot tell whether show has run.
    TYPE_GUI_CREATE_SALE_SHOP shopType = TYPE_ROAD_SHOP;
    // Counted references keep a button alive even after its table cell lets go of it. Dropping an
    // entry destroys the button only if nothing else still holds it.
    std::vector<eng::RefPtr<CButton>> productButtons;
    Image* listBackdrop = nullptr;
    LabelBM* lockNotice = nullptr;
    BaseButton* answerButton = nullptr;
    int lockTabState = 0;
    LabelBM* lockDescription = nullptr;
    [[maybe_unused]] bool moved = false;
    eng::Point touchStart;
    eng::Size rowSize;
};
