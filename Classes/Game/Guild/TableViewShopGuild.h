#pragma once
// The guild shop's strip of slots, scrolling horizontally; a tap on a slot goes to the guild manager.
// It draws copies of the visible slots, so the manager may rebuild its maps while the strip is shown.
#include <climits>
#include <map>
#include <optional>

#include "Game/Guild/GuildTableView.h"
#include "Game/Guild/ItemShopGuild.h"

class BtnShopGuild;
class ItemCellShopGuild;

class TableViewShopGuild : public GuildTableView {
  public:
    static constexpr int kFirstSlotId = 100;
    // The button id of a slot's cell; -1 for a slot of the server's that no cell can have (negative,
    // or past the last id).
    static int buttonIdOfSlot(int slot) {
        return slot < 0 || slot > INT_MAX - kFirstSlotId ? -1 : kFirstSlotId + slot;
    }

    ENG_CREATE_FUNC(TableViewShopGuild)

    void refreshList();
    void SaveOffSetLoad();
    void refreshItemSell(const ItemShopGuild* record);

    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    // The cell showing the slot, or none while it was not made.
    ItemCellShopGuild* cellOfSlot(int slot) const;

  protected:
    void setUpTableView() override;

  private:
    // Slot to what it shows; none until the first refresh. An empty slot has no record.
    std::optional<std::map<int, std::optional<ItemShopGuild>>> mapItemShop;
    eng::Point offsetSaved;
    std::map<BaseButton*, ItemCellShopGuild*> cellByButton;
};
