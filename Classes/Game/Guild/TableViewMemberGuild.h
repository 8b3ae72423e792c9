#pragma once
// The member list of the guild shown, highest level first.
#include <map>
#include <vector>

#include "Game/Guild/GuildTableView.h"
#include "Game/Guild/ItemMemberGuild.h"

class BtnItemMemberGuild;

class TableViewMemberGuild : public GuildTableView {
  public:
    static constexpr int kFirstRowId = 100;

    ENG_CREATE_FUNC(TableViewMemberGuild)

    void refreshList(int guildId);
    void putVectorList();
    const ItemMemberGuild* getItemMemAt(int index) const;
    int getIdGuild() const { return idGuild; }

    unsigned numberOfCellsInTableView(eng::TableView*) override {
        return static_cast<unsigned>(listMember.size());
    }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;

    const std::vector<ItemMemberGuild>& getRows() const { return listMember; }

  private:
    // Copies: the guild manager may rebuild its maps while the list is on screen.
    std::vector<ItemMemberGuild> listMember;
    std::map<eng::Node*, BtnItemMemberGuild*> mapBtnItem;
    int idGuild = -1;
};

bool sortItemMemberObject(const ItemMemberGuild* a, const ItemMemberGuild* b);
