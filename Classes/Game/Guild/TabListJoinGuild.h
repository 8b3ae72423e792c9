#pragma once
// The join requests of the player's guild, where its leader accepts or refuses each of them.
#include "Game/Guild/GuildTabPanel.h"

class TableViewJoinGuild;

class TabListJoinGuild : public GuildTabPanel {
  public:
    TabListJoinGuild(float width, float height) : GuildTabPanel(width, height) {}
    ~TabListJoinGuild() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    void refresh();
    void onTouchBtn(int id);

    TableViewJoinGuild* getTable() const { return table; }
    LabelBM* getEmptyLabel() const { return emptyLabel; }

  private:
    TableViewJoinGuild* table = nullptr;
    LabelBM* emptyLabel = nullptr;
};
