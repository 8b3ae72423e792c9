#pragma once
// Where the player picks the item the helper shall find: the silo and warehouse tabs, the list of
// findable items with the counts held (fewest first), a preview of the picked item, the find button
// and the hire's time left.
#include <string>

#include "Gui/BaseGUI.h"

class TableViewItemToFind;

class GUISelectItemToFind : public BaseGUI {
  public:
    static constexpr int kClose = 1;
    static constexpr int kTabSilo = 2;
    static constexpr int kTabWarehouse = 3;
    static constexpr int kFind = 4;
    static constexpr int kFirstItem = 5;

    ~GUISelectItemToFind() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;

    // Tab 0 the silo, 1 the warehouse.
    void refresh(int tab);
    void updateTime(float dt);
    // Files a list row's item button under its id, in place of what was filed there.
    void fileItemButton(int id, BaseButton* button);

    const std::string& getPickedItem() const { return pickedItem; }
    TableViewItemToFind* getList() const { return list; }
    BaseButton* getFindButton() const { return findButton; }
    BaseButton* getHolder() const { return holder; }
    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getTimeLabel() const { return timeLabel; }

  private:
    void onTouchBtnItem(int id);

    LabelBM* timeLabel = nullptr;
    std::string pickedItem;
    LabelBM* nameLabel = nullptr;
    BaseButton* holder = nullptr;
    TableViewItemToFind* list = nullptr;
    BaseButton* tabSilo = nullptr;
    BaseButton* tabWarehouse = nullptr;
    BaseButton* findButton = nullptr;
    LabelBM* expiryLabel = nullptr;
};
