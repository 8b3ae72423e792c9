#pragma once
// The helper's find list: two items a row, the engine table view recycling the rows; the find item
// screen passes the touches on.
#include <vector>

#include "Game/Helper/ItemToFindObject.h"
#include "Gui/ForwardingTableLayer.h"

class BaseButton;
class CellItemToFind;
class GUISelectItemToFind;

class TableViewItemToFind : public ForwardingTableLayer {
  public:
    // The first item button's id in the owner screen.
    static constexpr int kFirstButtonId = 5;

    ENG_CREATE_FUNC(TableViewItemToFind)
    bool init() override { return Layer::init(); }

    void createWithSize(const eng::Size& view, const eng::Size& cell);
    void refreshList(int tab);
    // Rows: half the items, rounded up.
    int getSizeList() const { return static_cast<int>((items.size() + 1) / 2); }
    const std::vector<ItemToFindObject>& getItems() const { return items; }

    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView*) override {
        return static_cast<unsigned>(getSizeList());
    }

  private:
    std::vector<ItemToFindObject> items;
    GUISelectItemToFind* owner = nullptr;
    std::vector<CellItemToFind*> rows;
};
