/*
 * Shows the catalogue list of the panel's current tab and restores where each tab was scrolled to.
 * refreshList empties the row map, fetches the list, reloads the table and puts back the saved
 * offset, while tableCellAtIndex refills the map as rows are drawn. setPosById and
 * setPosByIndexItem refresh first and scroll afterwards, so their position overrules the saved
 * one. The panel is looked up in init and must be in guiMgr by then, or the list stays empty.
 */
#include "Game/Shop/TableViewShop.h"

#include "Game/Shop/CTNItemShop.h"
#include "Game/Shop/ShopConfig.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/TableSetup.h"
#include "Utility/itemShop.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

bool TableViewShop::init() {
    if (!Layer::init()) return false;
    shopPanel = guiMgr ? guiMgr->shop : nullptr;
    // (-1, -1) marks a tab or sub-tab that was never saved; refreshList then leaves the table
    // where the reload put it.
    tabOffsets.fill(Saved(-1, -1));
    subTabOffsets.fill(Saved(-1, -1));
    entries = nullptr;
    return true;
}

std::vector<itemShop*>* TableViewShop::currentList() const {
    if (!shopPanel) return nullptr;
    // Runs each time the table counts its rows, hence without a rebuild.
    return ShopConfig::share()->getListTab(shopPanel->getCurTab(), shopPanel->getCurtabDeco(), false);
}

void TableViewShop::createWithSize(const Size& view, const Size& cell) {
    cellSize = cell;
    viewSize = view;
    entries = currentList();
    tableView = TableSetup(viewSize).create(this, this, this);
    if (!tableView) return;
    topOffset = tableView->getContentOffset();
}

unsigned TableViewShop::numberOfCellsInTableView(TableView*) {
    std::vector<itemShop*>* list = currentList();
    return list ? static_cast<unsigned>(list->size()) : 0;
}

TableViewCell* TableViewShop::tableCellAtIndex(TableView* table, unsigned idx) {
    // The row count comes from currentList but the row itself from entries, set at the last
    // refresh, so the index is checked against entries again.
    itemShop* entry = entries && idx < entries->size() ? (*entries)[idx] : nullptr;
    TableViewCell* cell = table->dequeueCell();
    CTNItemShop* row = cell ? static_cast<CTNItemShop*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) cell = TableViewCell::create();
    if (!row) {
        row = new CTNItemShop();
        row->setTag(kRowTag);
        row->setPosition(0.86f * row->getWidth(), 0.44f * row->getHeight());
        cell->addChild(row);
    }
    if (entry) {
        row->refresh(entry);
        // A reused row's button takes the id of the entry it now shows: entry 4 gives 1004.
        addBtnInGUI(kButtonBase + static_cast<int>(idx), row->getItemButton());
        rowsByItem[entry->id] = row;
    }
    return cell;
}

void TableViewShop::addBtnInGUI(int id, BaseButton* button) {
    if (!shopPanel || !button) return;
    shopPanel->addBtnInGUI(id, button);
    button->id = id;
}

void TableViewShop::refreshList(bool rebuild) {
    cleanMapCTN();
    if (!shopPanel) return;
    const int tab = shopPanel->getCurTab();
    const int subTab = shopPanel->getCurtabDeco();
    entries = ShopConfig::share()->getListTab(tab, subTab, rebuild);
    if (!tableView) return;
    tableView->reloadData();
    // Read before the saved offset goes back, because scrollToIndex counts its rows from this
    // point.
    topOffset = tableView->getContentOffset();
    Saved saved(-1, -1);
    // Tab 5 with sub-tab 3 restores subTabOffsets[2]; with a sub-tab outside 1 to 8 it falls back
    // to tabOffsets[4].
    if (tab == 5 && subTab >= 1 && subTab <= 8)
        saved = subTabOffsets[subTab - 1];
    else if (tab >= 1 && tab <= 5)
        saved = tabOffsets[tab - 1];
    if (isSaved(saved)) tableView->setContentOffset(saved, false);
}

void TableViewShop::saveOffSet(int tab) {
    if (!tableView || tab < 1 || tab > 5) return;
    tabOffsets[tab - 1] = tableView->getContentOffset();
    if (tab == 5 && shopPanel && shopPanel->hasDecoStrip()) saveOffSetDeco(shopPanel->getCurtabDeco());
}

void TableViewShop::saveOffSetDeco(int subTab) {
    if (!tableView || subTab < 1 || subTab > 8) return;
    subTabOffsets[subTab - 1] = tableView->getContentOffset();
}

void TableViewShop::scrollToIndex(int index) {
    if (!tableView) return;
    // With the top at -500 and rows 100 high, index 3 gives -200.
    tableView->setContentOffset(Point(topOffset.x, topOffset.y + index * cellSize.height), false);
}

void TableViewShop::setPosById(const std::string& item) {
    refreshList(false);
    if (!shopPanel) return;
    // An id that is not in the tab gives index 0, so the list goes to the top and, with no row
    // mapped to that id, nothing pulses.
    scrollToIndex(ShopConfig::share()->getIndexItem(shopPanel->getCurTab(), item));
    if (CTNItemShop* row = getCtnItemShop(item)) row->getItemButton()->image->addEffTint();
}

void TableViewShop::setPosByIndexItem(int index) {
    std::vector<itemShop*>* list = currentList();
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return;
    refreshList(false);
    scrollToIndex(index);
    if (CTNItemShop* row = getCtnItemShop((*list)[index]->id)) row->getItemButton()->image->addEffTint();
}

float TableViewShop::getOffsetY() const {
    return tableView ? tableView->getContentOffset().y : 0;
}

void TableViewShop::setOffSetY(float y) {
    if (tableView) tableView->setContentOffset(Point(0, y), false);
}

void TableViewShop::setNewViewSize(const Size& size) {
    viewSize = size;
    if (tableView) tableView->setViewSize(size);
}

CTNItemShop* TableViewShop::getCtnItemShop(const std::string& item) const {
    auto it = rowsByItem.find(item);
    return it == rowsByItem.end() ? nullptr : it->second;
}

void TableViewShop::refreshItem(const std::string& item) {
    CTNItemShop* row = getCtnItemShop(item);
    // Draws the entry the row holds now, since the row may have been reused after the map entry
    // was made.
    if (row && row->getEntry()) row->refresh(row->getEntry());
}

void TableViewShop::refreshStoreDeco() {
    for (auto& entry : rowsByItem) entry.second->refreshDeco();
}

void TableViewShop::invisibleNewItemNotify() {
    for (auto& entry : rowsByItem) entry.second->invisibleNewNotify();
}
