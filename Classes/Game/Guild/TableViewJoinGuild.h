#pragma once
// The join requests of the own guild, highest level first.
#include <map>
#include <vector>

#include "Game/Guild/GuildTableView.h"
#include "Game/Guild/ItemRequireMember.h"

class ItemJoinGuild;

class TableViewJoinGuild : public GuildTableView {
  public:
    static constexpr int kFirstAcceptId = 10;
    static constexpr int kFirstRefuseId = 10000;

    ENG_CREATE_FUNC(TableViewJoinGuild)

    void putVector();
    void refreshList();

    unsigned numberOfCellsInTableView(eng::TableView*) override { return static_cast<unsigned>(rows.size()); }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;

    const std::vector<ItemRequireMember>& getRows() const { return rows; }

  private:
    // Copies: the guild manager may rebuild its map while the list is on screen.
    std::vector<ItemRequireMember> rows;
};

bool sortItemRequireJoinGuild(const ItemRequireMember* a, const ItemRequireMember* b);
