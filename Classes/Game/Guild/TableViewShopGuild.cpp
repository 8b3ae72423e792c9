/*
 * Draws the shop strip from a map of slot to offer, copied from the guild manager by refreshList.
 * tableCellAtIndex gives a cell's button an id made from its slot, and cellOfSlot follows that id
 * back to the cell. refreshItemSell relies on this to redraw a single slot without a reload. To
 * keep the scroll position, SaveOffSetLoad has to run before refreshList.
 */
#include "Game/Guild/TableViewShopGuild.h"

#include "Game/Guild/BtnShopGuild.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/ItemCellShopGuild.h"
#include "Gui/BaseGUI.h"
#include "Gui/Image.h"
#include "engine/base/Log.h"

using namespace eng;

void TableViewShopGuild::setUpTableView() {
    // Without a map the strip reports 0 cells until refreshList fills it.
    mapItemShop.reset();
}

void TableViewShopGuild::refreshList() {
    mapItemShop.emplace();
    // A null record still gets an entry, so an empty slot counts as a cell.
    for (const auto& [slot, record] : GuildMgr::share()->getItemShop())
        (*mapItemShop)[slot] = record ? std::optional<ItemShopGuild>(*record) : std::nullopt;
    if (!tableView) return;
    tableView->reloadData();
    // Set after the reload, so the rebuilt strip ends up at the offset last saved.
    tableView->setContentOffset(offsetSaved, false);
}

void TableViewShopGuild::SaveOffSetLoad() {
    if (tableView) offsetSaved = tableView->getContentOffset();
}

ItemCellShopGuild* TableViewShopGuild::cellOfSlot(int slot) const {
    const int id = buttonIdOfSlot(slot);
    if (!owner || id < 0) return nullptr;
    // Slot 4 is looked up as id 104 among the owner's buttons, and the button found then leads to
    // its cell.
    auto filed = owner->getButtons().find(id);
    if (filed == owner->getButtons().end()) return nullptr;
    auto it = cellByButton.find(filed->second);
    return it == cellByButton.end() ? nullptr : it->second;
}

void TableViewShopGuild::refreshItemSell(const ItemShopGuild* record) {
    if (!record) return;
    if (ItemCellShopGuild* cell = cellOfSlot(record->slot)) cell->refresh(record);
    // The copy is updated too, or the next draw of this slot would bring back the old offer. An
    // unknown slot is not added, as that would change the cell count.
    if (mapItemShop && mapItemShop->count(record->slot)) (*mapItemShop)[record->slot] = *record;
}

unsigned TableViewShopGuild::numberOfCellsInTableView(TableView*) {
    return mapItemShop ? static_cast<unsigned>(mapItemShop->size()) : 0;
}

TableViewCell* TableViewShopGuild::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    ItemCellShopGuild* row = cell ? dynamic_cast<ItemCellShopGuild*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) {
        cell = TableViewCell::create();
        row = ItemCellShopGuild::create();
        adoptRowButton(row->getButton());
        cellByButton[row->getButton()] = row;
        cell->addChild(row, 0, kRowTag);
        Image* slot = row->getButton()->image;
        // The slot rests on the cell's bottom, the seller's avatar and name above it; placed at a
        // fixed 1.3 slot heights the slot's foot fell out of the strip whenever the avatar and name
        // were taller than 0.3 of the slot.
        row->setPosition(Point(slot->getWidth() / 2, slot->getHeight() / 2 - slot->getPositionY()));
    }
    log("id %d", idx);
    if (!row || !mapItemShop) return cell;
    // The index doubles as the slot number, so slots must run from 0 without gaps for each to be
    // drawn.
    auto entry = mapItemShop->find(static_cast<int>(idx));
    if (entry == mapItemShop->end()) return cell;
    row->clean();
    // An empty slot, or an offer with none left, stays as clean left it but still gets its button
    // id below.
    if (entry->second && entry->second->num > 0) row->refresh(&*entry->second);
    addBtnGui(row->getButton(), kFirstSlotId + static_cast<int>(idx));
    return cell;
}

void TableViewShopGuild::tableCellTouched(TableView*, TableViewCell* cell) {
    if (cell) GuildMgr::share()->doActionShopByIndex(static_cast<int>(cell->getIdx()));
}
