#pragma once
// A vertical table of rewards, three to a row, each an icon button with its count. Its own touch
// handling is off; the owner screen forwards its touches. Reward k's icon is filed in the owner as
// button 1000 + k: the owner must unfile those ids before it is destroyed, since the rows own them.
#include <vector>

#include "Game/Payment/ItemCellGift.h"
#include "Gui/ForwardingTableLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class BaseButton;
class BaseGUI;
class ObjectItemGift;

class TableViewGiftReceivePayRubi : public ForwardingTableLayer {
  public:
    static constexpr int kRowTag = 123;
    static constexpr int kFirstButtonId = 1000;

    ENG_CREATE_FUNC(TableViewGiftReceivePayRubi)
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& cell, BaseGUI* ownerScreen);
    // Shows the list (borrowed, not copied) and reloads; call again after the list changes.
    void refreshList(const std::vector<ObjectItemGift*>& items);
    // Rows: the rewards in threes, rounded up.
    unsigned getSizeList() const;
    // Files the button in the owner screen under the id and gives it that id.
    void addBtnGui(BaseButton* button, int id);

    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override { return getSizeList(); }

  private:
    const std::vector<ObjectItemGift*>* items = nullptr;
    BaseGUI* owner = nullptr;
    std::vector<eng::RefPtr<ItemCellGift>> cells;
};
