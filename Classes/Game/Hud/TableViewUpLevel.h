#pragma once
// The level-up list: a vertical table of rows of three items over the owner screen's list. Its own
// touch registration is off; the owner screen forwards the touches.
#include <vector>

#include "Gui/ForwardingTableLayer.h"
#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class BaseButton;
class BaseGUI;
class ItemCellUpLevel;
struct ItemUpLevel;

class TableViewUpLevel : public ForwardingTableLayer {
  public:
    static constexpr int kRowTag = 123;

    ENG_CREATE_FUNC(TableViewUpLevel)
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& cell, BaseGUI* ownerScreen);
    // Shows the list (borrowed, not copied) and reloads.
    void refreshList(const std::vector<ItemUpLevel>* items);
    // Rows: the entries in threes, rounded up.
    unsigned getSizeList() const;
    // Files the button in the owner screen under the id and gives it that id.
    void addBtnGui(BaseButton* button, int id);

    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override { return getSizeList(); }

  protected:
    // The content node of a new row; lists with another slot look give their own.
    virtual ItemCellUpLevel* makeRow();

  private:
    const std::vector<ItemUpLevel>* list = nullptr;
    BaseGUI* owner = nullptr;
};
