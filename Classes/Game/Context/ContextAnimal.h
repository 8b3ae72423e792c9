#pragma once
// The window over a tapped event animal: the animal's name and one draggable item, the food it asks
// for, with the owned count against the required count. Dragging the item onto the animal, when it can
// eat, feeds it. A screen of its own, not an item window: no tabs and exactly one item.
#include <string>

#include "Gui/BaseGUI.h"

class EventAnimal;
class LabelBM;

// The one item of the event-animal window. Copied by value.
class itemContextAnimal {
  public:
    std::string id;
    std::string icon;
    std::string sound = "func_click_shop_icon";
    int count = 5;
};

class ContextAnimal : public BaseGUI {
  public:
    static constexpr int kItemButton = 0;
    static constexpr int kBackground = 1;

    void onButtonTouched(int id, eng::Touch* touch) override;
    void onButtonDrag(int id, eng::Touch* touch) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    virtual void doDragItem(eng::Touch* touch);
    virtual void doReleaseItem(eng::Touch* touch);

    void initWithEventAnimal(EventAnimal* animal);
    // After a feeding answer: redraws the window from the current requirement while it is shown.
    void refreshItem(const std::string& item, int count);
    void showWithItemList(const itemContextAnimal& item);
    void setPosbyModel(EventAnimal* animal);
    void updateLabel();

    const itemContextAnimal& getItem() const { return item; }
    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getOwnedLabel() const { return ownedLabel; }
    LabelBM* getRequiredLabel() const { return requiredLabel; }

  private:
    // The item of the animal's own requirement; an empty item for an animal the event does not list.
    itemContextAnimal itemFor(EventAnimal* animal) const;
    int required() const;
    void showOnly();
    // Fits the owned and the required count side by side on the item's badge.
    void fitCountOnBadge();

    // Points kept between the counts and the badge's sides.
    static constexpr float kBadgeMargin = 2;

    Image* backgroundImage = nullptr;
    LabelBM* nameLabel = nullptr;
    LabelBM* ownedLabel = nullptr;
    LabelBM* requiredLabel = nullptr;
    // The item's badge the counts stand on; it goes with the item's button.
    Image* badge = nullptr;
    EventAnimal* animal = nullptr;
    BaseButton* itemButton = nullptr;
    itemContextAnimal item;
};
