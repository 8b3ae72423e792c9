#pragma once
// The queue window of a built production machine: the products it makes as draggable buttons, its
// queue as a row of slots (the producing slot first, then waiting slots four to a row), the time left
// on the product being made, ruby buttons that finish it at once and add a queue place, for single
// machines a ruby button that frees the product choice, and from level 15 the upgrade stars and the
// button that opens the upgrade screen. Dropping a product onto the machine or a slot queues it.
#include <map>
#include <string>
#include <vector>

#include "Game/Context/ContextAction.h"
#include "Game/Context/ContextBase.h"
#include "Game/Hud/EventMissItemListener.h"
#include "engine/base/Rect.h"

namespace eng {
class Node;
}

class ItemSlotProductContext;
class Machine;

class ContextMachine : public ContextBase, public EventMissItemListener {
  public:
    static constexpr int kExpandButton = 1000;
    static constexpr int kQuickButton = 2000;
    static constexpr int kUpgradeButton = 2998;
    static constexpr int kRefreshButton = 2999;
    static constexpr int kStars = 6;
    // The product-slot action of the machine's item buttons.
    static constexpr int kProductAction = action::kMachineSlot;
    // The expand button is offered while the queue holds at most this many places.
    static constexpr int kMaxExpandableCapacity = 8;
    // Rubies that free a single machine's product choice.
    static constexpr int kRefreshPrice = 2;

    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void setPosByModel(Model* model) override;
    void visibleItem() override;
    void doDragItem(eng::Touch* touch, itemContext item) override;
    void doReleaseItem(eng::Touch* touch, itemContext item) override;
    void onDoLassItemListener(std::map<std::string, int> items) override;

    // Fills the window from the machine and shows it.
    void initWithMachine(Machine* shown);
    // Per frame, while shown.
    void updateTime();
    void visibleContextItem();

    void doPushProductToMachine(const itemContext& item);
    bool hasItemAdded() const { return itemAdded; }
    void doPushItemProduct() { ++pushedCount; }
    void addItemToCurrentSlot(const itemContext& item);
    void removeItemCurrentSlot();
    bool isDragProductToSlot(eng::Touch* touch, const itemContext& item);
    // Slot `index`, or none outside the list.
    ItemSlotProductContext* getItemSlotProduct(int index) const;
    // Makes, files and adds slot `index` when it does not exist yet; otherwise returns it.
    ItemSlotProductContext* addItemSlotProduct(const std::string& filledBackground,
                                               const std::string& emptyBackground, int index);
    void cleanProduct();

    // Single machines: bound to the last product, or free to take any.
    void setFreeEnqueue(bool free);
    void updateFreeEnqueue();
    bool getFreeEnqueue();

    void doQuickProduct();
    void doExpandSlot();
    void onClickRefresh();
    void doRefreshEnqueue();

    void refreshStar();
    void refreshUnlockUpgrade(bool visible);
    // The tutorial's endless pulse on the quick-finish button.
    void addBubbleBtnRubiTut();

    Machine* getMachine() const { return machine; }
    int getPushedCount() const { return pushedCount; }
    int getSlotCount() const { return slotCount; }
    bool isFreeShown() const { return freeShown; }
    const std::vector<ItemSlotProductContext*>& getSlots() const { return slots; }
    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getTimeLabel() const { return timeLabel; }
    LabelBM* getQuickPriceLabel() const { return quickPriceLabel; }
    LabelBM* getExpandPriceLabel() const { return expandPriceLabel; }
    Image* getEarnedStar(int i) const { return i >= 0 && i < kStars ? earnedStars[i] : nullptr; }
    eng::Node* getSlotContainer() const { return slotContainer; }
    eng::Node* getStarNode() const { return starNode; }

  private:
    void placeExpandButton();
    // The quick-finish button (and a single machine's refresh button left of it) in the producing
    // slot's row, left of the slot and of the machine's picture (given around the window's origin).
    void placeQuickButton(const eng::Rect& picture);
    void showQuickPrice(int price);
    eng::Point machineScreenPoint() const;

    LabelBM* nameLabel = nullptr;
    LabelBM* timeLabel = nullptr;
    int pushedCount = 0;
    int slotCount = 0;
    bool itemAdded = false;
    Machine* machine = nullptr;
    eng::Node* slotContainer = nullptr;
    std::vector<ItemSlotProductContext*> slots;
    BaseButton* expandButton = nullptr;
    BaseButton* quickButton = nullptr;
    BaseButton* upgradeButton = nullptr;
    LabelBM* quickPriceLabel = nullptr;
    LabelBM* expandPriceLabel = nullptr;
    BaseButton* refreshButton = nullptr;
    LabelBM* refreshTimeLabel = nullptr;
    Image* earnedStars[kStars] = {};
    Image* emptyStars[kStars] = {};
    eng::Node* starNode = nullptr;
    bool freeShown = false;
};
