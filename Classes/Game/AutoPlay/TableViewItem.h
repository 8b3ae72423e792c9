#pragma once
// The UFO screen's table of orderable products, two a row; its buttons are filed in the UFO screen
// under 200 + the product's position in the order list. The screen passes the touches on.
#include <map>
#include <string>
#include <vector>

#include "Gui/ForwardingTableLayer.h"

class BaseButton;
class CellItem;
class GUIUfosAuto;
class ItemAutoObject;

class TableViewItem : public ForwardingTableLayer {
  public:
    static constexpr int kFirstButtonId = 200;

    ENG_CREATE_FUNC(TableViewItem)
    bool init() override { return Layer::init(); }

    void createWithSize(const eng::Size& view, const eng::Size& cell);
    int getSizeList() const;
    void refreshList();
    // The product button of the record's item shows the record's count.
    void refreshItemLb(const ItemAutoObject* record);
    BaseButton* getButtonOfItem(const std::string& itemId) const;

    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView*) override {
        return static_cast<unsigned>(getSizeList());
    }

  private:
    const std::vector<ItemAutoObject*>* itemList = nullptr;
    GUIUfosAuto* ownerGui = nullptr;
    std::vector<CellItem*> cells;
    std::map<std::string, BaseButton*> buttonByItem;
};
