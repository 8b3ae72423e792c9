#include "Game/Helper/TableViewItemToFind.h"

#include "Game/Helper/CellItemToFind.h"
#include "Game/Helper/GUISelectItemToFind.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Gui/BaseButton.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

TableViewItemToFind::~TableViewItemToFind() {
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
}

bool TableViewItemToFind::init() {
    return Layer::init();
}

void TableViewItemToFind::createWithSize(const Size& view, const Size& cell) {
    viewSize = view;
    cellSize = cell;
    ZavaNpcObject* service = ZavaNpcObject::share();
    items = service->getObjectListItemToFind(0);
    owner = service->getGuiSelectItemToFind();
    tableView = TableView::create(this, viewSize);
    if (!tableView) return;
    tableView->setDirection(ScrollView::Direction::Vertical);
    tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    tableView->setTouchEnabled(false);
    tableView->setDelegate(this);
    addChild(tableView);
    tableView->reloadData();
}

void TableViewItemToFind::refreshList(int tab) {
    items = ZavaNpcObject::share()->getObjectListItemToFind(tab);
    if (tableView) tableView->reloadData();
}

TableViewCell* TableViewItemToFind::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    auto* row = cell ? static_cast<CellItemToFind*>(cell->getChildByTag(CellItemToFind::kTag)) : nullptr;
    if (!cell) cell = TableViewCell::create();
    if (!row) {
        row = new CellItemToFind(Size(cellSize.width / 2, cellSize.height));
        row->setTag(CellItemToFind::kTag);
        cell->addChild(row);
        rows.push_back(row);
    }
    if (static_cast<int>(idx) >= getSizeList()) return cell;
    row->clean();
    for (size_t position = 2 * idx; position < 2 * idx + 2 && position < items.size(); ++position) {
        if (BaseButton* button = row->addBtn(items[position].itemId, items[position].num, tableView))
            addBtnGui(button, static_cast<int>(position) + kFirstButtonId);
    }
    return cell;
}

void TableViewItemToFind::addBtnGui(BaseButton* button, int id) {
    if (!owner) return;
    owner->fileItemButton(id, button);
}

bool TableViewItemToFind::ccTouchBegan(Touch* touch, Event* event) {
    return tableView && tableView->ccTouchBegan(touch, event);
}

void TableViewItemToFind::ccTouchMoved(Touch* touch, Event* event) {
    if (tableView) tableView->ccTouchMoved(touch, event);
}

void TableViewItemToFind::ccTouchEnded(Touch* touch, Event* event) {
    if (tableView) tableView->ccTouchEnded(touch, event);
}
