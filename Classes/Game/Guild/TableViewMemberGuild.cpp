/*
 * Shows the members of one guild from sorted copies. refreshList stores the guild id first,
 * because putVectorList reads it to pick the members, and reloads last. The cells and getItemMemAt
 * both index the same copies, so a row's position also finds its member.
 */
#include "Game/Guild/TableViewMemberGuild.h"

#include <algorithm>

#include "Game/Guild/BtnItemMemberGuild.h"
#include "Game/Guild/GuildMgr.h"
#include "Gui/Image.h"
#include "engine/base/Log.h"

using namespace eng;

bool sortItemMemberObject(const ItemMemberGuild* a, const ItemMemberGuild* b) {
    // Strict, so that std::sort gets a valid order; members of equal level may come in any order.
    return a->level > b->level;
}

void TableViewMemberGuild::refreshList(int guildId) {
    idGuild = guildId;
    putVectorList();
    if (tableView) tableView->reloadData();
}

void TableViewMemberGuild::putVectorList() {
    // Emptied before the checks, so a negative id or a guild without a member map shows no rows
    // rather than the previous guild's.
    listMember.clear();
    if (idGuild < 0) return;
    const GuildMgr::MemberMap* members = GuildMgr::share()->getMemberListGuild(idGuild);
    if (!members) return;
    for (const auto& entry : *members) listMember.push_back(*entry.second);
    if (listMember.size() > 1)
        std::sort(
            listMember.begin(), listMember.end(),
            [](const ItemMemberGuild& a, const ItemMemberGuild& b) { return sortItemMemberObject(&a, &b); });
}

const ItemMemberGuild* TableViewMemberGuild::getItemMemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(listMember.size())) return nullptr;
    // Points into listMember, so the result holds only until the next putVectorList.
    return &listMember[index];
}

TableViewCell* TableViewMemberGuild::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    BtnItemMemberGuild* row = nullptr;
    if (cell) {
        auto it = mapBtnItem.find(cell->getChildByTag(kRowTag));
        if (it != mapBtnItem.end()) row = it->second;
    } else {
        cell = TableViewCell::create();
        row = new BtnItemMemberGuild();
        adoptRowButton(row);
        // The cell's child is the image, not the button object, so this entry is the way back to
        // the button when the cell is reused.
        mapBtnItem[row->image] = row;
        cell->addChild(row->image, 0, kRowTag);
        row->setPosition(row->image->getWidth() / 2, row->image->getHeight() / 2);
    }
    log("id %d", idx);
    if (row && idx < listMember.size()) {
        row->clean();
        row->refresh(&listMember[idx]);
        addBtnGui(row, kFirstRowId + static_cast<int>(idx));
    }
    return cell;
}
