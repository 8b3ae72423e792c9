/*
 * Turns a borrowed reward list into table rows and files each icon button with the owner screen.
 * createWithSize() builds the empty table, then refreshList() sets the list and reloads it. Cells
 * are reused while scrolling, so a row is emptied and refilled each time it is requested.
 */
#include "Game/Payment/TableViewGiftReceivePayRubi.h"

#include "Game/Hud/ObjectItemGift.h"
#include "Game/Payment/ItemCellGift.h"
#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "Gui/TableSetup.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

bool TableViewGiftReceivePayRubi::init() {
    if (!Layer::init()) return false;
    items = nullptr;
    owner = nullptr;
    return true;
}

void TableViewGiftReceivePayRubi::createWithSize(const Size& view, const Size& cell, BaseGUI* ownerScreen) {
    viewSize = view;
    cellSize = cell;
    items = nullptr;
    owner = ownerScreen;
    tableView = TableSetup(viewSize).create(this, this, this);
}

void TableViewGiftReceivePayRubi::refreshList(const std::vector<ObjectItemGift*>& list) {
    // Only the address is kept, so the list must outlive its use here.
    items = &list;
    if (tableView) tableView->reloadData();
}

unsigned TableViewGiftReceivePayRubi::getSizeList() const {
    if (!items) return 0;
    // Rounds up: 7 rewards at three to a row give (7 + 2) / 3 = 3 rows.
    return static_cast<unsigned>((items->size() + ItemCellGift::kPlaces - 1) / ItemCellGift::kPlaces);
}

void TableViewGiftReceivePayRubi::addBtnGui(BaseButton* button, int id) {
    if (!owner || !button) return;
    owner->addBtnInGUI(id, button);
    button->id = id;
}

TableViewCell* TableViewGiftReceivePayRubi::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    // A reused cell already carries its row, found by tag; only a new cell gets a new one.
    ItemCellGift* row = cell ? static_cast<ItemCellGift*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) cell = TableViewCell::create();
    if (!row) {
        row = ItemCellGift::create();
        row->setTag(kRowTag);
        row->setItemSize(Size(cellSize.width / ItemCellGift::kPlaces, cellSize.height));
        cell->addChild(row);
        cells.emplace_back(row);
    }
    if (idx < getSizeList()) {
        row->clean();
        size_t first = static_cast<size_t>(idx) * ItemCellGift::kPlaces;
        // Stops at the list's end: with 7 rewards, row 2 shows only reward 6, filed as 1006. A
        // null entry gets no button and does not shift later ids.
        for (size_t j = first; j < first + ItemCellGift::kPlaces && j < items->size(); ++j) {
            const ObjectItemGift* item = (*items)[j];
            if (!item) continue;
            if (BaseButton* button = row->addBtn(item->getItemId(), item->getCount(), tableView))
                addBtnGui(button, kFirstButtonId + static_cast<int>(j));
        }
    }
    return cell;
}
