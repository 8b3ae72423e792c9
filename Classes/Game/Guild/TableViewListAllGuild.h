#pragma once
// The guild list: every known guild, emptiest first, or the last search results in the server's
// order. A tap on a row opens that guild's member panel.
#include <map>
#include <string>
#include <vector>

#include "Game/Guild/GuildTableView.h"
#include "Game/Guild/ItemObjectGuild.h"

class ItemListAllGuild;

class TableViewListAllGuild : public GuildTableView {
  public:
    static constexpr int kFirstRowId = 100;

    ENG_CREATE_FUNC(TableViewListAllGuild)

    void putVector();
    void refreshList();
    void searchGuild(const std::string& text);

    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    const std::vector<ItemObjectGuild>& getRows() const { return rows; }

  private:
    // Copies: the guild manager may rebuild its lists while the list is on screen.
    std::vector<ItemObjectGuild> rows;
    // A reused cell finds its row button through the row's background node.
    std::map<eng::Node*, ItemListAllGuild*> rowByKey;
};

bool sortItemObjectlGuild(const ItemObjectGuild* a, const ItemObjectGuild* b);
