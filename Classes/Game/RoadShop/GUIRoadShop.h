#pragma once
// The road-side shop screen: a panel along the bottom with the farm's name, a scrolling row of slot
// cells (on the own farm ending with a buy-slot cell), the close button and two neighbour buttons.
// It owns the feature's per-frame tick, scheduled once at build time, which runs whether it is
// shown or not.
#include <string>

#include "Game/RoadShop/TouchPrevent.h"
#include "Gui/BaseGUI.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/TableView.h"

class CScaleSprite;
class ItemBtnFriend;

class GUIRoadShop : public eng::Ref,
                    public BaseGUI,
                    public eng::TableViewDataSource,
                    public eng::TableViewDelegate {
  public:
    enum { BTN_CLOSE = 0, BTN_NEXT = 1, BTN_PREVIOUS = 2 };
    // Tags of the cell buttons: the buy-slot button, and slot s at s + kSlotTagBase.
    static constexpr int kBuySlotTag = 3;
    static constexpr int kSlotTagBase = 4;
    static constexpr int kSlotViewTag = 88;
    static constexpr int kBuySlotCellTag = 1000;
    static constexpr int kMaxCells = 50;
    static constexpr int kTablePriority = 7;
    static constexpr int kBlockerPriority = 9;

    ~GUIRoadShop() override;

    void initGUI() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override { return false; }
    void onButtonRelease(int id, eng::Touch* touch) override;
    void show() override;
    void hide() override;
    void onTouchFirstBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override {}
    void scrollViewDidScroll(eng::ScrollView* view) override {}
    void scrollViewDidZoom(eng::ScrollView* view) override {}
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override {}
    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;

    void setName(const std::string& name);
    void updateSlots(bool keepOffset);
    void updateSlotsAtIndex(int slot);
    void updateFriendButton();
    eng::Point getSlotScreenPosition(int slot);
    void onSelectSlot(eng::Ref* sender, unsigned event);
    void updateShopData(float dt);

    eng::TableView* getTable() const { return table; }
    LabelBM* getNameLabel() const { return nameLabel; }
    TouchPrevent* getTouchBlocker() const { return touchBlocker.get(); }
    bool isTouchMoved() const { return touchMoved; }

  private:
    void createTable();
    eng::Node* buildCellContent(eng::TableViewCell* cell, unsigned idx, bool buySlot);

    eng::TableView* table = nullptr;
    CScaleSprite* bottomBackground = nullptr;
    CScaleSprite* topBackground = nullptr;
    LabelBM* nameLabel = nullptr;
    ItemBtnFriend* nextButton = nullptr;
    ItemBtnFriend* previousButton = nullptr;
    float w = 0;
    float h = 0;
    bool touchMoved = false;
    eng::Point touchStart;
    float cellWidth = 0;
    float cellHeight = 0;
    eng::RefPtr<TouchPrevent> touchBlocker;
};
