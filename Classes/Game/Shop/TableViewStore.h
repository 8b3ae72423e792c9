#pragma once
// The storage screen's list: the items of the shown store, three to a row, in item-id order. Its own
// touch registration is off; the screen forwards the touches. Item k's button is filed in the screen
// under 10000 + k.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class BaseButton;
class CellItemInventory;
class TestGUIInventory;

class TableViewStore : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
  public:
    static constexpr int kRowTag = 123;
    static constexpr int kIdBase = 10000;

    ENG_CREATE_FUNC(TableViewStore)
    ~TableViewStore() override;
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& cell);
    // Shows the screen's current store again.
    void refreshList();
    void putVectorList();
    // Rows: the stored kinds in threes, rounded up.
    unsigned getSizeList() const;
    void addBtnGui(BaseButton* button, int id);

    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void scrollViewDidScroll(eng::ScrollView* view) override {}
    void scrollViewDidZoom(eng::ScrollView* view) override {}
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override {}
    eng::Size cellSizeForTable(eng::TableView* table) override { return cellSize; }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override { return getSizeList(); }

    eng::TableView* getTableView() const { return tableView; }
    const std::vector<std::string>& getItemIds() const { return itemIds; }

  private:
    eng::TableView* tableView = nullptr;
    eng::Size viewSize;
    eng::Size cellSize;
    const std::map<std::string, int>* store = nullptr;
    std::vector<std::string> itemIds;
    TestGUIInventory* screen = nullptr;
};
