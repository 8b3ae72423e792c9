#pragma once
// The shop panel that slides in from the left of the farm screen: five tabs of objects for the farm,
// a scrolling list of rows per tab (decorations per sub-tab), and badges for newly unlocked items.
// Dragging a row's icon out takes an unplaced object of that item onto the map, and lifting the
// finger over the map buys and places it; when money or items are short the miss-item dialog offers
// the shortfall for ruby and the purchase is made again at the same spot.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/Hud/EventMissItemListener.h"
#include "Gui/BaseGUI.h"
#include "Utility/RefundBook.h"
#include "engine/base/Point.h"

class Animal;
class BeeModel;
class Model;
class NotifyUnlockBehavior;
class Pet;
class TableViewDecoSeparate;
class TableViewShop;
struct itemShop;

class TestGUIShop : public BaseGUI, public EventMissItemListener {
  public:
    enum { IMAGE_BG = 1 };
    enum {
        BTN_TAB_FIRST = 101,
        BTN_TAB_LAST = 105,
        BTN_DECO_BAR = 15002,
        BTN_DECO_BACK = 300,
        BTN_DECO_NEXT = 301
    };
    static constexpr int kTabs = 5;
    static constexpr const char* kNewDecoShownKey = "new_deco_showed";

    ~TestGUIShop() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonTouched(int id, eng::Touch* touch) override {}
    void onButtonDrag(int id, eng::Touch* touch) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void onTouchFirstBegan(eng::Touch* touch, eng::Event* event) override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void cancelDoMissItemListener(std::map<std::string, int> items) override;

    // Life and state.
    void initGame();
    void clean();
    bool hasItemBought() const { return pendingItemType >= 0; }
    void resetItemBought() { pendingItemType = -1; }
    bool isShowShop() const { return shopShown; }
    int getCurTab() const { return curTab; }
    int getCurtabDeco();
    bool hasDecoStrip() const { return tableDecoSeparate != nullptr; }

    // Opening and closing.
    void setStateShowShop(bool show);
    void showShop();
    void offShop();

    // Tabs and list.
    void setTab(int tab);
    void addTab();
    void onReleaseTab(int id, eng::Touch* touch);
    void refresh(bool rebuild);
    void refreshStoreDecoration();
    void refreshPriceDecoration();
    void addContentTabSeparateDeco();
    void visibleTabSeparateDeco(bool visible);

    // Jumping to an item.
    void showTabAnimal();
    void showTabPetWhenByCoop(const std::string& item);
    void showTabFruitreeById(const std::string& item);
    void showTabField();
    bool canBuyItem(const std::string& item);
    bool showTabFieldTut();
    bool showTabPetTut();
    bool checkTabTutField();
    bool checkTabTutAni();

    // New-item notices.
    void updateNotifyNewUnlock(const std::vector<std::string>& itemIds);
    void showNotifyNewDecoration();
    void setCacheViewNotifyDeco(bool shown);
    void visibleIconNewItem(const std::string& item);
    void visibleIconNewItemByList(const std::vector<std::string>& items);
    void invisbleIconNewItemTabShop(int tab);
    void invisibleNotifyNewUnlock();

    // Purchases: each buy answers 1 when the object was bought and placed, 0 otherwise.
    int buyModel(Model* object, itemShop* entry, char boughtWithRuby);
    int buyAnimal(Animal* animal, itemShop* entry, char boughtWithRuby);
    int buyPet(Pet* pet, itemShop* entry, char boughtWithRuby);
    int buyBee(BeeModel* bee, itemShop* entry, char boughtWithRuby);
    bool checkPriceBuy(itemShop* entry, Model* object);
    // Takes the price and answers what it took (nothing for a decoration that comes from the store).
    RefundBook::Items doSpendPriceWhenBuy(itemShop* entry, Model* object);
    // The experience a bought decoration earns once the server takes the purchase: 5 a ruby, and the
    // tickets' experience (none for one from the store).
    int purchaseExp(itemShop* entry, Model* object) const;
    void doShowMissPriceBuy(itemShop* entry);
    void doneBuyModel(Model* object);

    TableViewShop* getList() const { return tableShop; }
    TableViewDecoSeparate* getDecoStrip() const { return tableDecoSeparate; }
    NotifyUnlockBehavior* getTabBadge(int tab) const;
    // What the tab badges on show count together.
    int countOnTabBadges() const;
    const std::string& getPendingItemId() const { return pendingItemId; }

  private:
    float panelWidth();
    float panelHeight();
    void slideHud();
    // Buys a dropped object by its kind.
    int buyByType(Model* object, itemShop* entry, char boughtWithRuby);
    void floatOnMap(const char* key, Model* object);
    static bool isDecoration(Model* object);

    bool shopShown = false;
    int curTab = 0;
    eng::Point touchBeganPos;
    bool dragMoved = false;
    bool tabsAdded = false;
    std::string pendingItemId;
    int pendingItemType = -1;
    eng::Point dropPosLogic;
    eng::Point dropPos;
    std::map<int, NotifyUnlockBehavior*> tabBadges;
    // The player whose farm load last kept the tab badges; none before the first.
    std::optional<int> badgesOwner;
    TableViewShop* tableShop = nullptr;
    BaseButton* btnDecoSlot = nullptr;
    BaseButton* btnNextDeco = nullptr;
    BaseButton* btnBackDeco = nullptr;
    TableViewDecoSeparate* tableDecoSeparate = nullptr;
};
