#pragma once
// The price list of the exchange payment window: the packs of one of the hub's price tables in rows of
// three, highest price first. Pack k is filed in the window as button 1000 + k, so that a tap reaches
// the window's own button dispatch; the list takes no touches of its own, the window forwards them.
#include <map>
#include <vector>

#include "Game/Payment/CellTableviewItem.h"
#include "Gui/ForwardingTableLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class BaseButton;
class BaseGUI;

class TableViewGuiExchangePayment : public ForwardingTableLayer {
  public:
    static constexpr int kRowTag = 123;
    static constexpr int kFirstButtonId = 1000;

    ENG_CREATE_FUNC(TableViewGuiExchangePayment)
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& rowSize);
    // Shows a table the hub owns (borrowed) and rebuilds every row.
    void refreshList(const std::map<int, int>* table);
    void putVectorList();
    unsigned getSizeList() const;
    void addBtnInGUI(int id, BaseButton* button);
    void setOwnerGui(BaseGUI* owner) { ownerGui = owner; }

    void ccTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    eng::Size tableCellSizeForIndex(eng::TableView*, unsigned) override { return cellSize; }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned row) override;
    unsigned numberOfCellsInTableView(eng::TableView*) override { return getSizeList(); }

    const std::vector<int>& getListPrice() const { return listPrice; }

  private:
    BaseGUI* ownerGui = nullptr;
    const std::map<int, int>* mapPrice = nullptr;
    std::vector<int> listPrice;
    std::vector<eng::RefPtr<CellTableviewItem>> rows;
};

// Highest price first.
bool sortItemPrice(int a, int b);
