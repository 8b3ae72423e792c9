/*
 * Lays the service's order list out two products to a row and keeps a map from item id to button.
 * createWithSize takes the list and the UFO screen before it builds the table, because the row
 * callback reads both. Each filled row files its buttons with the screen and in the map, and
 * refreshItemLb uses the map to change one label without a reload.
 */
#include "Game/AutoPlay/TableViewItem.h"

#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/CellItem.h"
#include "Game/AutoPlay/GUIUfosAuto.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

void TableViewItem::createWithSize(const Size& view, const Size& cell) {
    itemList = &AutoPlayObject::share()->getListItemAuto();
    cells.clear();
    ownerGui = guiMgr ? guiMgr->ufosAuto : nullptr;
    createTable(view, cell);
}

int TableViewItem::getSizeList() const {
    // Rounds up, so 5 products give 3 rows and the last row has one button.
    return itemList ? static_cast<int>((itemList->size() + 1) / 2) : 0;
}

TableViewCell* TableViewItem::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    auto* row = cell ? static_cast<CellItem*>(cell->getChildByTag(CellItem::kTag)) : nullptr;
    if (!cell) cell = TableViewCell::create();
    // A reused cell still carries its CellItem, so a row is built only where none is found.
    if (!row) {
        row = new CellItem(cellSize);
        row->setTag(CellItem::kTag);
        cell->addChild(row);
        cells.push_back(row);
    }
    if (static_cast<int>(idx) >= getSizeList() || !itemList) return cell;
    row->clean();
    // Row 2 covers positions 4 and 5; with 5 products it stops after position 4.
    for (size_t position = 2 * idx; position < 2 * idx + 2 && position < itemList->size(); ++position) {
        const ItemAutoObject* record = (*itemList)[position];
        BaseButton* button = row->addBtn(record->getItemId(), record->getNumRequire(), tableView);
        if (!button) continue;
        if (ownerGui) ownerGui->fileProductButton(kFirstButtonId + static_cast<int>(position), button);
        buttonByItem[record->getItemId()] = button;
    }
    return cell;
}

void TableViewItem::refreshList() {
    itemList = &AutoPlayObject::share()->getListItemAuto();
    if (tableView) tableView->reloadData();
}

BaseButton* TableViewItem::getButtonOfItem(const std::string& itemId) const {
    auto it = buttonByItem.find(itemId);
    return it == buttonByItem.end() ? nullptr : it->second;
}

void TableViewItem::refreshItemLb(const ItemAutoObject* record) {
    if (!record) return;
    BaseButton* button = getButtonOfItem(record->getItemId());
    // Old entries stay in the map when rows are refilled, so the button must still carry this
    // item's id.
    if (!button || button->itemId != record->getItemId()) return;
    if (auto* label = dynamic_cast<LabelBM*>(button->image->getChildByTag(CellItem::kCountTag)))
        label->setText(std::to_string(record->getNumRequire()).c_str());
}
