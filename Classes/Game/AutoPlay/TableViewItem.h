#pragma once
// The UFO screen's table of orderable products, two a row; its buttons are filed in the UFO screen
// under 200 + the product's position in the order list. The engine table view takes no touches of
// its own: the screen passes them on.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class BaseButton;
class CellItem;
class GUIUfosAuto;
class ItemAutoObject;

class TableViewItem : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
  public:
    static constexpr int kFirstButtonId = 200;

    ENG_CREATE_FUNC(TableViewItem)
    ~TableViewItem() override;
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& cell);
    int getSizeList() const;
    void refreshList();
    // The product button of the record's item shows the record's count.
    void refreshItemLb(const ItemAutoObject* record);
    BaseButton* getButtonOfItem(const std::string& itemId) const;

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
    eng::TableView* tableView = nullptr;
    eng::Size viewSize;
    eng::Size cellSize;
    const std::vector<ItemAutoObject*>* itemList = nullptr;
    GUIUfosAuto* ownerGui = nullptr;
    std::vector<CellItem*> cells;
    std::map<std::string, BaseButton*> buttonByItem;
};
