/*
 * Feeds the level-up list to a scrolling table, three items to a row. The entries stay with the
 * screen: refreshList keeps only a pointer and reloads, and tableCellAtIndex reads through it
 * whenever a row is needed. Each filled button is also filed with the owner screen under an id
 * made from its list index.
 */
#include "Game/Hud/TableViewUpLevel.h"

#include "Game/Hud/ItemCellUpLevel.h"
#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "Gui/TableSetup.h"
#include "Utility/ItemUpLevel.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

bool TableViewUpLevel::init() {
    if (!Layer::init()) return false;
    list = nullptr;
    owner = nullptr;
    return true;
}

void TableViewUpLevel::createWithSize(const Size& view, const Size& cell, BaseGUI* ownerScreen) {
    viewSize = view;
    cellSize = cell;
    list = nullptr;
    owner = ownerScreen;
    tableView = TableSetup(viewSize).create(this, this, this);
}

void TableViewUpLevel::refreshList(const std::vector<ItemUpLevel>* items) {
    // Borrowed, not copied: the vector must outlive its use here, and must be set before the
    // reload asks for rows.
    list = items;
    if (tableView) tableView->reloadData();
}

unsigned TableViewUpLevel::getSizeList() const {
    if (!list) return 0;
    // Rounds up: 6 entries give (6 + 2) / 3 = 2 rows, 7 give 3.
    return static_cast<unsigned>((list->size() + ItemCellUpLevel::kSlots - 1) / ItemCellUpLevel::kSlots);
}

void TableViewUpLevel::addBtnGui(BaseButton* button, int id) {
    if (!owner || !button) return;
    owner->addBtnInGUI(id, button);
    button->id = id;
}

ItemCellUpLevel* TableViewUpLevel::makeRow() {
    return ItemCellUpLevel::create();
}

TableViewCell* TableViewUpLevel::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    // A recycled cell still carries its row under the tag, so the buttons made earlier are used
    // again.
    ItemCellUpLevel* row = cell ? static_cast<ItemCellUpLevel*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) cell = TableViewCell::create();
    if (!row) {
        row = makeRow();
        row->setTag(kRowTag);
        row->setSlotSize(Size(cellSize.width / ItemCellUpLevel::kSlots, cellSize.height));
        row->setPosition(cellSize.width * 0.08f, 0);
        cell->addChild(row);
    }
    // The list can shrink after a reload, as the screen empties it on closing; this keeps an
    // outdated index from reading past its end.
    if (idx < getSizeList()) {
        row->clean();
        size_t first = static_cast<size_t>(idx) * ItemCellUpLevel::kSlots;
        // With 7 entries, row 2 starts at 6 and stops after one item.
        for (size_t i = first; i < first + ItemCellUpLevel::kSlots && i < list->size(); ++i) {
            if (BaseButton* button = row->addBtn(&(*list)[i], tableView))
                addBtnGui(button, 1000 + static_cast<int>(i));
        }
    }
    return cell;
}
