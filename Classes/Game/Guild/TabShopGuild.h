#pragma once
// The guild shop tab: a strip of the visible slots; a tap on a slot is decided by the guild manager.
#include "Game/Guild/GuildTabPanel.h"
#include "engine/base/Point.h"

class ItemShopGuild;
class TableViewShopGuild;

class TabShopGuild : public GuildTabPanel {
  public:
    TabShopGuild(float width, float height) : GuildTabPanel(width, height) {}
    ~TabShopGuild() override;

    void setVisible(bool visible) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int, eng::Touch*) override {}
    void initGUI() override;

    void refresh();
    void refreshItemSell(ItemShopGuild* record);
    eng::Point getPosSlotCellShop(int slot);

    TableViewShopGuild* getTable() const { return tableShop; }

  private:
    TableViewShopGuild* tableShop = nullptr;
};
