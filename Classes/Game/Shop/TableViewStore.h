#pragma once
// The storage screen's list: the items of the shown store, three to a row, in item-id order. Its own
// touch registration is off; the screen forwards the touches. Item k's button is filed in the screen
// under 10000 + k.
#include <map>
#include <string>
#include <vector>

#include "Gui/ForwardingTableLayer.h"
#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class BaseButton;
class CellItemInventory;
class TestGUIInventory;

class TableViewStore : public ForwardingTableLayer {
  public:
    static constexpr int kRowTag = 123;
    static constexpr int kIdBase = 10000;

    ENG_CREATE_FUNC(TableViewStore)
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& cell);
    // Shows the screen's current store again.
    void refreshList();
    void putVectorList();
    // Rows: the stored kinds in threes, rounded up.
    unsigned getSizeList() const;
    void addBtnGui(BaseButton* button, int id);

    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override { return getSizeList(); }

    const std::vector<std::string>& getItemIds() const { return itemIds; }

  private:
    const std::map<std::string, int>* store = nullptr;
    std::vector<std::string> itemIds;
    TestGUIInventory* screen = nullptr;
};
