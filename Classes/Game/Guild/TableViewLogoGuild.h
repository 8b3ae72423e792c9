#pragma once
// The logo grid: always 8 rows of 6 logos, logo n answering to the button id 99 + n.
#include "Game/Guild/GuildTableView.h"

class TableViewLogoGuild : public GuildTableView {
  public:
    static constexpr int kRows = 8;
    static constexpr int kLogos = 48;
    static constexpr int kFirstLogoId = 100;

    ENG_CREATE_FUNC(TableViewLogoGuild)

    int getSizeList() const { return kRows; }
    void refreshList();

    unsigned numberOfCellsInTableView(eng::TableView* table) override {
        return static_cast<unsigned>(getSizeList());
    }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
};
