#pragma once
// The strip of decoration sub-tabs inside the shop panel's decoration bar: the eight sub-tab pictures
// with an invisible entry at each end, stepped by the panel's back and next buttons (it takes no
// touches itself). The selected sub-tab is the entry after the first one in view.
#include <map>
#include <vector>

#include "Game/Shop/Item_Tab_Separate_Deco.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class Image;

class TableViewDecoSeparate : public eng::Layer,
                              public eng::TableViewDataSource,
                              public eng::TableViewDelegate {
  public:
    static constexpr int kPictureTag = 123;
    static constexpr int kEntries = 10;
    // The first index in view stays within [0, kEntries - 3].
    static constexpr int kLastIndex = kEntries - 3;

    ENG_CREATE_FUNC(TableViewDecoSeparate)
    ~TableViewDecoSeparate() override;
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& cell);
    // Each answers whether a further step in that direction is possible.
    bool doNextTab();
    bool doBackTab();
    void doItemAt(int index);
    int getCurIndecDecoTab() const { return curIndex + 1; }
    bool isFirstItem(int) const { return true; }
    bool isLastItem(int) const { return true; }
    void refreshList() {}
    void setSelectionPoint(const eng::Point& world) { selectionPoint = world; }

    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override { return true; }
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override {}
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override {}

    void scrollViewDidScroll(eng::ScrollView* view) override;
    void scrollViewDidZoom(eng::ScrollView* view) override {}
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override {}
    eng::Size cellSizeForTable(eng::TableView* table) override { return cellSize; }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override { return kEntries; }

    eng::TableView* getTableView() const { return tableView; }
    const std::vector<Item_Tab_Separate_Deco>& getEntries() const { return entries; }
    const std::map<int, Image*>& getIcons() const { return iconsByIndex; }

  private:
    eng::TableView* tableView = nullptr;
    eng::Size viewSize;
    eng::Size cellSize;
    std::vector<Item_Tab_Separate_Deco> entries;
    std::map<int, Image*> iconsByIndex;
    int curIndex = 0;
    eng::Point selectionPoint;
};
