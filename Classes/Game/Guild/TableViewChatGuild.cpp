/*
 * Feeds the chat table from copies of the chat client's lines. refreshList takes new copies and
 * reloads, and the table then calls back for row count, cells and sizes. Filling a row records its
 * measured size, which tableCellSizeForIndex hands out from then on.
 */
#include "Game/Guild/TableViewChatGuild.h"

#include "Game/Guild/CellItemChat.h"
#include "Game/Guild/ChatMgr.h"
#include "engine/base/Log.h"

using namespace eng;

bool TableViewChatGuild::init() {
    if (!Layer::init()) return false;
    cellCount = 0;
    return true;
}

void TableViewChatGuild::createWithSize(const Size& view, const Size& cell, BaseGUI* gui) {
    owner = gui;
    createTable(view, cell);
}

void TableViewChatGuild::putVectorList() {
    lines.clear();
    const std::list<ObjectItemChat*>& held = ChatMgr::share()->getMsgChatList();
    // Walks from the back, so the last line the client holds becomes row 0.
    for (auto it = held.rbegin(); it != held.rend(); ++it) lines.push_back(**it);
}

void TableViewChatGuild::refreshList() {
    putVectorList();
    if (!tableView) return;
    tableView->reloadData();
    // Rows filled during the first reload have left their sizes in sizeByRow, so this one can lay
    // out with them.
    tableView->reloadData();
}

TableViewCell* TableViewChatGuild::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    CellItemChat* row = cell ? dynamic_cast<CellItemChat*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) {
        cell = TableViewCell::create();
        row = CellItemChat::create();
        cell->addChild(row, 0, kRowTag);
        ++cellCount;
    }
    log("id %d", idx);
    if (row && idx < lines.size()) {
        row->clean();
        row->refresh(&lines[idx]);
        sizeByRow[idx] = Size(row->getWidth(), row->getHeight());
    }
    return cell;
}

Size TableViewChatGuild::tableCellSizeForIndex(TableView*, unsigned idx) {
    auto it = sizeByRow.find(idx);
    // A row not filled yet, or measured without height, takes the default cellSize.
    return it == sizeByRow.end() || it->second.height <= 0 ? cellSize : it->second;
}
