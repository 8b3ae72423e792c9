#pragma once
// A scroll view of cells asked from a data source, sized per index, in one direction. Only the cells
// in view are children of the container; cells that leave go to a free queue the data source
// dequeues from. Vertical top-down puts cell 0 at the top of the content, and a reload brings the
// offset back to the start: (0, view h - content h) vertically top-down, (0, 0) otherwise.
#include <deque>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace eng {

class TableView;

class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
    virtual Size cellSizeForTable(TableView* table) { return Size(); }
    virtual Size tableCellSizeForIndex(TableView* table, unsigned idx) { return cellSizeForTable(table); }
    // A new autoreleased cell or one from dequeueCell.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
  public:
    // A tap on a cell: a touch that began on it inside the view and moved no more than a few points.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
};

class TableView : public ScrollView {
  public:
    enum class VerticalFillOrder { TopDown, BottomUp };
    // How far a touch may move and still be a tap on a cell, in points.
    static constexpr float kTapThreshold = 8;

    // The data source is not retained.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize,
                             Node* container = nullptr);
    ~TableView() override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // The delegate is the scroll delegate too; not retained.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return tableDelegate_; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    void reloadData();
    // A queued cell or null.
    TableViewCell* dequeueCell();
    // The shown cell of that index, or null.
    TableViewCell* cellAtIndex(unsigned idx) const;
    // Asks the data source for that cell again when it is shown.
    void updateCellAtIndex(unsigned idx);
    // The cell's origin in the container.
    Point offsetFromIndex(unsigned idx) const;
    unsigned numberOfCells() const { return static_cast<unsigned>(sizes_.size()); }

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

  protected:
    TableView() = default;
    void offsetChanged() override;

  private:
    void layoutContent();
    void showCellsInView();
    void recycle(TableViewCell* cell);
    void place(TableViewCell* cell, unsigned idx);
    // Index of the cell under a container point, or kInvalidIndex.
    unsigned indexAt(const Point& containerPoint) const;

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TopDown;
    std::vector<float> sizes_;   // along the direction
    std::vector<float> starts_;  // sums of the sizes before each cell
    float total_ = 0;
    std::vector<TableViewCell*> shown_;  // children of the container, by index order
    std::deque<TableViewCell*> free_;    // retained
    TableViewCell* touchedCell_ = nullptr;
    Point touchStart_;
    bool updating_ = false;
};

}  // namespace eng
