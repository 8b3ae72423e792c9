/*
 * Draws a fixed grid of logo buttons, emptying and refilling a table row whenever the table asks
 * for it; there is no list to copy, so refreshing is just a reload.
 */
#include "Game/Guild/TableViewLogoGuild.h"

#include "Game/Guild/CellItemLogoGuild.h"
#include "Game/Guild/ItemObjectGuild.h"
#include "engine/base/Log.h"

using namespace eng;

void TableViewLogoGuild::refreshList() {
    if (tableView) tableView->reloadData();
}

TableViewCell* TableViewLogoGuild::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    CellItemLogoGuild* row = cell ? dynamic_cast<CellItemLogoGuild*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) {
        cell = TableViewCell::create();
        row = CellItemLogoGuild::create();
        row->setSlotSize(Size(cellSize.width / CellItemLogoGuild::kPerRow, cellSize.height));
        cell->addChild(row, 0, kRowTag);
    }
    log("id %d", idx);
    if (row && idx < static_cast<unsigned>(kRows)) {
        row->clean();
        // Row 2 runs i from 12 to 17: logos 13 to 18 with button ids 112 to 117. kRows times 6
        // must reach kLogos for the last logo to appear.
        for (int i = 6 * static_cast<int>(idx); i < 6 * static_cast<int>(idx) + 6 && i < kLogos; ++i)
            if (BaseButton* button = row->addBtn(ItemObjectGuild::getNameAvatar(i + 1), tableView))
                addBtnGui(button, kFirstLogoId + i);
    }
    return cell;
}
