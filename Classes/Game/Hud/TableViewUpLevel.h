#pragma once
// The level-up list: a vertical table of rows of three items over the owner screen's list. Its own
// touch registration is off; the owner screen forwards the touches.
#include <vector>

#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class BaseButton;
class BaseGUI;
class ItemCellUpLevel;
struct ItemUpLevel;

class TableViewUpLevel : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
  public:
    static constexpr int kRowTag = 123;

    ENG_CREATE_FUNC(TableViewUpLevel)
    ~TableViewUpLevel() override;
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& cell, BaseGUI* ownerScreen);
    // Shows the list (borrowed, not copied) and reloads.
    void refreshList(const std::vector<ItemUpLevel>* items);
    // Rows: the entries in threes, rounded up.
    unsigned getSizeList() const;
    // Files the button in the owner screen under the id and gives it that id.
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

  protected:
    // The content node of a new row; lists with another slot look give their own.
    virtual ItemCellUpLevel* makeRow();

  private:
    eng::TableView* tableView = nullptr;
    eng::Size viewSize;
    eng::Size cellSize;
    const std::vector<ItemUpLevel>* list = nullptr;
    BaseGUI* owner = nullptr;
};
