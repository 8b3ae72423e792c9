/*
 * Lists the item ids of a store map and draws them as rows of buttons. putVectorList copies the
 * ids so that a row can reach them by position, while the amounts are read from the map itself as
 * each row is drawn. The map belongs to the inventory, so refreshList has to run when the screen
 * switches stores or when an item kind comes or goes.
 */
#include "Game/Shop/TableViewStore.h"

#include "Game/Shop/CellItemInventory.h"
#include "Game/Shop/TestGUIInventory.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/TableSetup.h"
#include "Utility/DataMgr.h"
#include "engine/base/Log.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

bool TableViewStore::init() {
    if (!Layer::init()) return false;
    store = nullptr;
    screen = nullptr;
    return true;
}

void TableViewStore::createWithSize(const Size& view, const Size& cell) {
    viewSize = view;
    cellSize = cell;
    // The silo's items are listed until the first refreshList asks the screen for its store.
    store = dataMgr ? &dataMgr->getInventory()->getSiloList() : nullptr;
    putVectorList();
    screen = guiMgr ? guiMgr->inventory : nullptr;
    tableView = TableSetup(viewSize).create(this, this, this);
}

void TableViewStore::refreshList() {
    store = screen ? screen->getListItem() : nullptr;
    putVectorList();
    if (tableView) tableView->reloadData();
}

void TableViewStore::putVectorList() {
    itemIds.clear();
    if (!store) return;
    for (const auto& entry : *store) itemIds.push_back(entry.first);
}

unsigned TableViewStore::getSizeList() const {
    if (!store) return 0;
    // Seven ids in rows of three give (7 + 2) / 3 = 3 rows, and no ids give 0.
    return static_cast<unsigned>((itemIds.size() + CellItemInventory::kSlots - 1) /
                                 CellItemInventory::kSlots);
}

void TableViewStore::addBtnGui(BaseButton* button, int id) {
    if (!screen || !button) return;
    screen->addBtnInGUI(id, button);
    button->id = id;
}

TableViewCell* TableViewStore::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    CellItemInventory* row = cell ? static_cast<CellItemInventory*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) cell = TableViewCell::create();
    if (!row) {
        row = CellItemInventory::create();
        row->setTag(kRowTag);
        row->setSlotSize(Size(cellSize.width / 4, cellSize.height));
        cell->addChild(row);
    }
    eng::log("id %d", static_cast<int>(idx));
    // The row count is 0 without a store, so this test also keeps a null store from being searched
    // below.
    if (idx < getSizeList()) {
        row->clean();
        const size_t first = static_cast<size_t>(idx) * CellItemInventory::kSlots;
        // The last row may be short: with seven ids, row 2 starts at 6 and gets one button.
        for (size_t k = first; k < first + CellItemInventory::kSlots && k < itemIds.size(); ++k) {
            auto count = store->find(itemIds[k]);
            // An id that has left the map since the ids were copied shows 0.
            if (BaseButton* button = row->addBtn(itemIds[k], count == store->end() ? 0 : count->second))
                addBtnGui(button, kIdBase + static_cast<int>(k));
        }
    }
    return cell;
}
