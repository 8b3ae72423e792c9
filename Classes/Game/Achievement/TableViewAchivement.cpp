/*
 * Feeds the scrolling table from AchivementMgr's list, which it points to and does not copy. For
 * each index the table asks for, a row is taken from a reused cell or made new, filled from the
 * record, its claim button filed with the window, and the row noted under its type in rows. That
 * map is how a single row is later found for a redraw or an effect. createWithSize must run before
 * the other calls have a table to work on.
 */
#include "Game/Achievement/TableViewAchivement.h"

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Achievement/CTNItemAchivement.h"
#include "Game/Achievement/GUIAchivements.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/TableSetup.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

bool TableViewAchivement::init() {
    if (!Layer::init()) return false;
    // Taken once, here: without a window at this point, addBtnInGUI files no claim buttons.
    window = guiMgr ? guiMgr->achivements : nullptr;
    list = nullptr;
    return true;
}

void TableViewAchivement::createWithSize(const Size& view, const Size& cell) {
    viewSize = view;
    cellSize = cell;
    list = &AchivementMgr::getInstance()->list();
    tableView = TableSetup(viewSize).create(this, this, this);
}

unsigned TableViewAchivement::numberOfCellsInTableView(TableView*) {
    return list ? static_cast<unsigned>(list->size()) : 0;
}

TableViewCell* TableViewAchivement::tableCellAtIndex(TableView* table, unsigned idx) {
    ItemAchivement* record = list && idx < list->size() ? &(*list)[idx] : nullptr;
    TableViewCell* cell = table->dequeueCell();
    // A reused cell still carries its row under kRowTag, so a row is built just for a cell that
    // has none.
    auto* row = cell ? static_cast<CTNItemAchivement*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) cell = TableViewCell::create();
    if (!row) {
        row = new CTNItemAchivement();
        row->setTag(kRowTag);
        row->setPosition(0.86f * cellSize.width, 0.44f * cellSize.height);
        cell->addChild(row);
    }
    if (record) {
        row->refresh(record);
        addBtnInGUI(kClaimIdBase + static_cast<int>(idx), row->getClaimButton(), row);
        rows[record->type] = row;
    }
    return cell;
}

void TableViewAchivement::addBtnInGUI(int id, BaseButton* button, Node*) {
    if (!window || !button) return;
    window->fileClaimButton(id, button);
}

void TableViewAchivement::refreshList() {
    // Emptied before the reload, because tableCellAtIndex fills it again as rows are drawn.
    rows.clear();
    list = &AchivementMgr::getInstance()->list();
    if (!tableView) return;
    tableView->reloadData();
    savedOffset = tableView->getContentOffset();
}

void TableViewAchivement::refreshItem(int type) {
    auto it = rows.find(type);
    if (it == rows.end() || !it->second->getRecord()) return;
    it->second->refresh(it->second->getRecord());
}

CTNItemAchivement* TableViewAchivement::getCtnItemAchivement(int type) const {
    auto it = rows.find(type);
    return it == rows.end() ? nullptr : it->second;
}

// The refresh comes first, as it renews savedOffset, from which the scroll is measured: with a
// saved y of -600, cells 100 high and position 3, the new y is -300. The button is tinted after
// the scroll, if the row has been drawn and its claim button is visible.
void TableViewAchivement::setPosByIndexItem(int type) {
    if (!list || type >= static_cast<int>(list->size())) return;
    refreshList();
    const int position = AchivementMgr::getInstance()->getIndexByType(type);
    if (position < 0 || !tableView) return;
    tableView->setContentOffset(Point(savedOffset.x, savedOffset.y + position * cellSize.height), false);
    if (CTNItemAchivement* row = getCtnItemAchivement(type))
        if (BaseButton* claim = row->getClaimButton(); claim && claim->getVisible())
            claim->image->addEffTint();
}

float TableViewAchivement::getOffsetY() const {
    return tableView ? tableView->getContentOffset().y : 0;
}

void TableViewAchivement::setOffSetY(float y) {
    if (tableView) tableView->setContentOffset(Point(0, y), false);
}
