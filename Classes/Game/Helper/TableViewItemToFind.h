#pragma once
// The helper's find list: two items a row, the engine table view recycling the rows; its own touch
// handling is off and the find item screen passes the touches on.
#include <vector>

#include "Game/Helper/ItemToFindObject.h"
#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class BaseButton;
class CellItemToFind;
class GUISelectItemToFind;

class TableViewItemToFind : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
  public:
    // The first item button's id in the owner screen.
    static constexpr int kFirstButtonId = 5;

    ENG_CREATE_FUNC(TableViewItemToFind)
    ~TableViewItemToFind() override;
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& cell);
    void refreshList(int tab);
    // Rows: half the items, rounded up.
    int getSizeList() const { return static_cast<int>((items.size() + 1) / 2); }
    const std::vector<ItemToFindObject>& getItems() const { return items; }

    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void scrollViewDidScroll(eng::ScrollView*) override {}
    void scrollViewDidZoom(eng::ScrollView*) override {}
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}
    eng::Size cellSizeForTable(eng::TableView*) override { return cellSize; }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView*) override { return static_cast<unsigned>(getSizeList()); }

    eng::TableView* getTableView() const { return tableView; }

  private:
    void addBtnGui(BaseButton* button, int id);

    eng::TableView* tableView = nullptr;
    eng::Size viewSize;
    eng::Size cellSize;
    std::vector<ItemToFindObject> items;
    GUISelectItemToFind* owner = nullptr;
    std::vector<CellItemToFind*> rows;
};
