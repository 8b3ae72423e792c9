#pragma once
// The price list of the exchange payment window: the packs of one of the hub's price tables in rows of
// three, highest price first. Pack k is filed in the window as button 1000 + k, so that a tap reaches
// the window's own button dispatch; the list takes no touches of its own, the window forwards them.
#include <map>
#include <vector>

#include "Game/Payment/CellTableviewItem.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class BaseButton;
class BaseGUI;

class TableViewGuiExchangePayment : public eng::Layer,
                                    public eng::TableViewDataSource,
                                    public eng::TableViewDelegate {
  public:
    static constexpr int kRowTag = 123;
    static constexpr int kFirstButtonId = 1000;

    ENG_CREATE_FUNC(TableViewGuiExchangePayment)
    ~TableViewGuiExchangePayment() override;
    bool init() override;

    void createWithSize(const eng::Size& viewSize, const eng::Size& rowSize);
    // Shows a table the hub owns (borrowed) and rebuilds every row.
    void refreshList(const std::map<int, int>* table);
    void putVectorList();
    unsigned getSizeList() const;
    void addBtnInGUI(int id, BaseButton* button);
    void setOwnerGui(BaseGUI* owner) { ownerGui = owner; }

    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void ccTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void scrollViewDidScroll(eng::ScrollView*) override {}
    void scrollViewDidZoom(eng::ScrollView*) override {}
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}
    eng::Size tableCellSizeForIndex(eng::TableView*, unsigned) override { return sizeCell; }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned row) override;
    unsigned numberOfCellsInTableView(eng::TableView*) override { return getSizeList(); }

    const std::vector<int>& getListPrice() const { return listPrice; }
    eng::TableView* getTableView() const { return tableView; }

  private:
    BaseGUI* ownerGui = nullptr;
    eng::TableView* tableView = nullptr;
    eng::Size sizeView;
    eng::Size sizeCell;
    const std::map<int, int>* mapPrice = nullptr;
    std::vector<int> listPrice;
    std::vector<eng::RefPtr<CellTableviewItem>> rows;
};

// Highest price first.
bool sortItemPrice(int a, int b);
