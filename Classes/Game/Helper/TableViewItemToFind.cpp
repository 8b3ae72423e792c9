/*
 * Fills the two-column find list with ZavaNpcObject's items for a tab and files their buttons with
 * the find screen. createWithSize comes first, as it sets the owner and makes the table;
 * refreshList then swaps the items and reloads the rows.
 */
#include "Game/Helper/TableViewItemToFind.h"

#include "Game/Helper/CellItemToFind.h"
#include "Game/Helper/GUISelectItemToFind.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Gui/BaseButton.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

void TableViewItemToFind::createWithSize(const Size& view, const Size& cell) {
    ZavaNpcObject* service = ZavaNpcObject::share();
    items = service->getObjectListItemToFind(0);
    owner = service->getGuiSelectItemToFind();
    createTable(view, cell);
}

void TableViewItemToFind::refreshList(int tab) {
    items = ZavaNpcObject::share()->getObjectListItemToFind(tab);
    if (tableView) tableView->reloadData();
}

TableViewCell* TableViewItemToFind::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    // A recycled cell still carries its row, found by tag, so a new row is built only for a new
    // cell.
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
    // Row idx holds positions 2 * idx and the one after. With 5 items, row 2 shows position 4
    // alone, under button id 9.
    for (size_t position = 2 * idx; position < 2 * idx + 2 && position < items.size(); ++position) {
        BaseButton* button = row->addBtn(items[position].itemId, items[position].num, tableView);
        if (button && owner) owner->fileItemButton(static_cast<int>(position) + kFirstButtonId, button);
    }
    return cell;
}
