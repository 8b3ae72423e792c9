/*
 * Shows join requests from sorted copies of the manager's records. refreshList rebuilds the copies
 * before it reloads, so row index and position in rows agree. A row's two buttons are adopted
 * once, when the row is made, but get their ids at every fill, because a reused row may now stand
 * for another request.
 */
#include "Game/Guild/TableViewJoinGuild.h"

#include <algorithm>

#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/ItemJoinGuild.h"
#include "engine/base/Log.h"

using namespace eng;

bool sortItemRequireJoinGuild(const ItemRequireMember* a, const ItemRequireMember* b) {
    // Must stay a strict comparison, as std::sort requires; requests of equal level come in no
    // particular order.
    return a->level > b->level;
}

void TableViewJoinGuild::putVector() {
    rows.clear();
    for (const auto& entry : GuildMgr::share()->getRequireJonList()) rows.push_back(*entry.second);
    if (rows.size() > 1)
        std::sort(rows.begin(), rows.end(), [](const ItemRequireMember& a, const ItemRequireMember& b) {
            return sortItemRequireJoinGuild(&a, &b);
        });
}

void TableViewJoinGuild::refreshList() {
    putVector();
    if (tableView) tableView->reloadData();
}

TableViewCell* TableViewJoinGuild::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    ItemJoinGuild* row = cell ? dynamic_cast<ItemJoinGuild*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) {
        cell = TableViewCell::create();
        row = new ItemJoinGuild("bg/img_bg_item_1.png");
        row->initItem();
        cell->addChild(row, 0, kRowTag);
        row->setPosition(Point(row->getWidth() / 2, row->getHeight() / 2));
        adoptRowButton(row->getAcceptButton(), false);
        adoptRowButton(row->getRefuseButton(), false);
    }
    log("id %d", idx);
    if (row && idx < rows.size()) {
        row->clean();
        row->refresh(&rows[idx], static_cast<int>(idx));
        // Row 3 gets accept id 13 and refuse id 10003; the two ranges stay apart for indexes below
        // 9990.
        addBtnGui(row->getAcceptButton(), kFirstAcceptId + static_cast<int>(idx));
        addBtnGui(row->getRefuseButton(), kFirstRefuseId + static_cast<int>(idx));
    }
    return cell;
}
