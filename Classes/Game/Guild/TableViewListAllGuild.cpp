/*
 * Shows guilds from copies in rows, filled either with the manager's whole list or with its search
 * results. Both ways end in a reload, after which tableCellAtIndex draws by position in rows.
 * tableCellTouched uses the same position to find the id it passes to the manager.
 */
#include "Game/Guild/TableViewListAllGuild.h"

#include <algorithm>

#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/ItemListAllGuild.h"
#include "Gui/Image.h"
#include "engine/base/Log.h"

using namespace eng;

bool sortItemObjectlGuild(const ItemObjectGuild* a, const ItemObjectGuild* b) {
    // Strict, as std::sort needs; guilds with equal member counts have no fixed order among
    // themselves.
    return a->numMember < b->numMember;
}

void TableViewListAllGuild::putVector() {
    rows.clear();
    for (const auto& entry : GuildMgr::share()->getAllGuildList()) rows.push_back(*entry.second);
    if (rows.size() > 1)
        std::sort(rows.begin(), rows.end(), [](const ItemObjectGuild& a, const ItemObjectGuild& b) {
            return sortItemObjectlGuild(&a, &b);
        });
}

void TableViewListAllGuild::refreshList() {
    putVector();
    if (tableView) tableView->reloadData();
}

void TableViewListAllGuild::searchGuild(const std::string& text) {
    rows.clear();
    // The text only chooses the source: empty brings back the full sorted list, anything else
    // shows the search list the manager already holds, unsorted.
    if (text.empty())
        putVector();
    else
        for (const ItemObjectGuild* guild : GuildMgr::share()->getGuildSearchList()) rows.push_back(*guild);
    if (tableView) tableView->reloadData();
}

unsigned TableViewListAllGuild::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(rows.size());
}

TableViewCell* TableViewListAllGuild::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    ItemListAllGuild* row = nullptr;
    if (cell) {
        auto it = rowByKey.find(cell->getChildByTag(kRowTag));
        if (it != rowByKey.end()) row = it->second;
    } else {
        cell = TableViewCell::create();
        row = new ItemListAllGuild();
        adoptRowButton(row);
        // The key must be the very node added to the cell below, since a reused cell can only look
        // up its row by that child.
        rowByKey[row->image] = row;
        cell->addChild(row->image, 0, kRowTag);
        row->setPosition(row->image->getWidth() / 2, row->image->getHeight() / 2);
    }
    log("id %d", idx);
    if (row && idx < rows.size()) {
        row->clean();
        row->refresh(&rows[idx]);
        addBtnGui(row, kFirstRowId + static_cast<int>(idx));
    }
    return cell;
}

void TableViewListAllGuild::tableCellTouched(TableView*, TableViewCell* cell) {
    // With 3 rows, a cell with index 3 or above is ignored instead of reading past the end.
    if (!cell || cell->getIdx() >= rows.size()) return;
    GuildMgr::share()->doVisiGuild(rows[cell->getIdx()].idGuild);
}
