#pragma once
// The friend bar's horizontal list: one friend row button per cell, filled from the friend manager's
// list of the bar's tab. Its own touch handling is off; the bar passes touches on.
#include <map>
#include <memory>
#include <vector>

#include "Game/Friend/ItemBtnFriend.h"
#include "Gui/ForwardingTableLayer.h"
#include "Utility/FriendObj.h"
#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class BaseButton;
class GUIFriend;

class TableViewFriend : public ForwardingTableLayer {
  public:
    static constexpr int kFrameTag = 123;
    static constexpr int kFirstRowButtonId = 200;

    ENG_CREATE_FUNC(TableViewFriend)
    ~TableViewFriend() override;
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& cell);
    void refreshList();
    void addBtnInGUI(int id, BaseButton* button, eng::Node* node);

    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned idx) override { return cellSize; }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    void ccTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void ccTouchesCancelled(eng::TouchSet* touches, eng::Event* event) override;

    const std::vector<FriendObj>& getRowList() const { return rowList; }
    // The row button a cell shows, or none.
    ItemBtnFriend* buttonOfCell(eng::TableViewCell* cell) const;

  private:
    GUIFriend* friendGui = nullptr;
    // The row button of every cell made, by the order of making.
    std::map<int, std::unique_ptr<ItemBtnFriend>> buttonMap;
    int cellCounter = 0;
    std::vector<FriendObj> rowList;
};
