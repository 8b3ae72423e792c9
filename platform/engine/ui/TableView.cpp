#include "engine/ui/TableView.h"

#include <algorithm>
#include <cstdio>

#include "engine/touch/Touch.h"

namespace eng {

std::string TableViewCell::describe() const {
    const Rect slot = getNodeToWorldTransform().apply(Rect(Point(), slot_));
    char text[96];
    std::snprintf(text, sizeof text, "slot=(%g,%g %gx%g)", slot.origin.x, slot.origin.y, slot.size.width,
                  slot.size.height);
    return text;
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    auto* table = new TableView();
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->setDataSource(dataSource);
    table->setDirection(Direction::Vertical);
    table->autorelease();
    return table;
}

TableView::~TableView() {
    for (TableViewCell* c : free_) c->release();
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (fillOrder_ == order) return;
    fillOrder_ = order;
    if (!sizes_.empty()) reloadData();
}

bool TableView::ccTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::ccTouchBegan(touch, event)) return false;
    touchStart_ = touch->getLocation();
    unsigned idx = indexAt(container_->convertToNodeSpace(touch->getLocation()));
    touchedCell_ = idx == TableViewCell::kInvalidIndex ? nullptr : cellAtIndex(idx);
    return true;
}

void TableView::ccTouchMoved(Touch* touch, Event* event) {
    if (touch != touch_) return;
    ScrollView::ccTouchMoved(touch, event);
    if (touchedCell_ && touch->getLocation().distance(touchStart_) > kTapThreshold) touchedCell_ = nullptr;
}

void TableView::ccTouchEnded(Touch* touch, Event* event) {
    if (touch != touch_) return;
    TableViewCell* tapped = touchedCell_;
    touchedCell_ = nullptr;
    ScrollView::ccTouchEnded(touch, event);
    if (tapped && tableDelegate_ && std::find(shown_.begin(), shown_.end(), tapped) != shown_.end()) {
        tableDelegate_->tableCellTouched(this, tapped);
    }
}

void TableView::ccTouchCancelled(Touch* touch, Event* event) {
    if (touch != touch_) return;
    touchedCell_ = nullptr;
    ScrollView::ccTouchCancelled(touch, event);
}

void TableView::layoutContent() {
    unsigned n = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    bool horizontal = direction_ == Direction::Horizontal;
    sizes_.assign(n, 0);
    starts_.assign(n, 0);
    total_ = 0;
    for (unsigned i = 0; i < n; ++i) {
        Size s = dataSource_->tableCellSizeForIndex(this, i);
        sizes_[i] = std::max(0.0f, horizontal ? s.width : s.height);
        starts_[i] = total_;
        total_ += sizes_[i];
    }
    setContentSize(horizontal ? Size(total_, viewSize_.height) : Size(viewSize_.width, total_));
}

Point TableView::offsetFromIndex(unsigned idx) const {
    if (idx >= starts_.size()) return Point();
    if (direction_ == Direction::Horizontal) return Point(starts_[idx], 0);
    if (fillOrder_ == VerticalFillOrder::TopDown) return Point(0, total_ - starts_[idx] - sizes_[idx]);
    return Point(0, starts_[idx]);
}

unsigned TableView::indexAt(const Point& p) const {
    float along = direction_ == Direction::Horizontal        ? p.x
                  : fillOrder_ == VerticalFillOrder::TopDown ? total_ - p.y
                                                             : p.y;
    if (along < 0 || along > total_ || starts_.empty()) return TableViewCell::kInvalidIndex;
    auto it = std::upper_bound(starts_.begin(), starts_.end(), along);
    unsigned idx = static_cast<unsigned>(it - starts_.begin()) - 1;
    return idx < starts_.size() ? idx : TableViewCell::kInvalidIndex;
}

void TableView::reloadData() {
    for (TableViewCell* c : std::vector<TableViewCell*>(shown_)) recycle(c);
    shown_.clear();
    layoutContent();
    Point start = direction_ == Direction::Vertical && fillOrder_ == VerticalFillOrder::TopDown
                      ? Point(0, viewSize_.height - total_)
                      : Point();
    setContentOffset(start);
}

void TableView::offsetChanged() {
    showCellsInView();
    ScrollView::offsetChanged();
}

void TableView::recycle(TableViewCell* cell) {
    cell->retain();
    free_.push_back(cell);
    shown_.erase(std::remove(shown_.begin(), shown_.end(), cell), shown_.end());
    if (touchedCell_ == cell) touchedCell_ = nullptr;
    cell->removeFromParentAndCleanup(true);
    cell->reset();
}

TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    TableViewCell* cell = free_.front();
    free_.pop_front();
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
    for (TableViewCell* c : shown_)
        if (c->getIdx() == idx) return c;
    return nullptr;
}

void TableView::place(TableViewCell* cell, unsigned idx) {
    cell->setIdx(idx);
    cell->setAnchorPoint(Point());
    cell->setPosition(offsetFromIndex(idx));
    const float along = idx < sizes_.size() ? sizes_[idx] : 0;
    cell->setSlotSize(direction_ == Direction::Horizontal ? Size(along, viewSize_.height)
                                                          : Size(viewSize_.width, along));
    if (cell->getParent() != container_) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        container_->addChild(cell);
    }
    shown_.push_back(cell);
}

void TableView::updateCellAtIndex(unsigned idx) {
    if (TableViewCell* old = cellAtIndex(idx)) recycle(old);
    if (!dataSource_ || idx >= sizes_.size()) return;
    if (TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx)) place(cell, idx);
}

void TableView::showCellsInView() {
    // The data source may scroll or reload from inside tableCellAtIndex; one pass at a time.
    if (updating_ || !dataSource_ || !container_) return;
    updating_ = true;
    Point off = getContentOffset();
    float lo, hi;  // the visible span in the order cells are laid out
    if (direction_ == Direction::Horizontal) {
        lo = -off.x;
        hi = -off.x + viewSize_.width;
    } else if (fillOrder_ == VerticalFillOrder::TopDown) {
        lo = total_ - (-off.y + viewSize_.height);
        hi = total_ - (-off.y);
    } else {
        lo = -off.y;
        hi = -off.y + viewSize_.height;
    }
    auto visible = [&](unsigned i) { return starts_[i] + sizes_[i] > lo && starts_[i] < hi; };
    for (TableViewCell* c : std::vector<TableViewCell*>(shown_)) {
        if (c->getIdx() >= sizes_.size() || !visible(c->getIdx())) recycle(c);
    }
    for (unsigned i = 0; i < sizes_.size(); ++i) {
        if (!visible(i) || cellAtIndex(i)) continue;
        if (TableViewCell* cell = dataSource_->tableCellAtIndex(this, i)) place(cell, i);
    }
    updating_ = false;
}

}  // namespace eng
