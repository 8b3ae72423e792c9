#pragma once
// A context popup beside one monster cell of the mine map: a speech bubble with the monster's name and
// the food it asks for, with the player's stock against what it still needs; dragging the food icon
// onto the monster feeds it. Opened only for a caller that hands it a monster cell; the mine's own tap
// on a monster opens the feed screen instead.
#include <string>

#include "Gui/BaseGUI.h"

class GridContainer;

// The one item the popup offers.
struct itemContextMonster {
    std::string itemId;
    std::string icon;
    std::string sound = "func_click_shop_icon";
    int count = 5;
};

class ContextMonster : public BaseGUI {
  public:
    enum ButtonId { BTN_ITEM = 0 };
    enum ImageId { IMG_BUBBLE = 1 };

    ~ContextMonster() override;
    // Pressing the food icon has no effect of its own.
    void onButtonTouched(int, eng::Touch*) override {}
    void onButtonDrag(int id, eng::Touch* touch) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    virtual void doDragItem(eng::Touch* touch);
    virtual void doReleaseItem(eng::Touch*) {}

    void initWithGrid(GridContainer* cell);
    void visibleContextItem();
    void showWithItemList(const itemContextMonster& item);
    void setPosbyGrid(GridContainer* cell);
    void updateLabel();
    void refreshItem(const std::string& text, int n);

    GridContainer* getGrid() const { return grid; }
    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getOwnedLabel() const { return ownedLabel; }
    LabelBM* getNeededLabel() const { return neededLabel; }
    BaseButton* getItemButton() const { return getButtonConst(BTN_ITEM); }
    const itemContextMonster& getItem() const { return item; }

  private:
    BaseButton* getButtonConst(int id) const;
    void setCounts(int owned, int needed);

    Image* bubble = nullptr;
    LabelBM* nameLabel = nullptr;
    LabelBM* ownedLabel = nullptr;
    LabelBM* neededLabel = nullptr;
    GridContainer* grid = nullptr;
    itemContextMonster item;
};
