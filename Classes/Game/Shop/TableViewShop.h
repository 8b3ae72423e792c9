#pragma once
// The shop panel's list: one row per shop entry of the panel's tab (and, on the decoration tab, of its
// sub-tab). It keeps a saved scroll position per tab and per decoration sub-tab, maps each item id to
// the row that last showed it, and scrolls an item to the top with a pulse on its icon. Its own touch
// registration is off; the panel forwards the touches.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "Gui/ForwardingTableLayer.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class BaseButton;
class CTNItemShop;
class TestGUIShop;
struct itemShop;

class TableViewShop : public ForwardingTableLayer {
  public:
    static constexpr int kRowTag = 123;
    static constexpr int kButtonBase = 1000;

    ENG_CREATE_FUNC(TableViewShop)
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& cell);
    // Reloads the panel's tab; `rebuild` makes the catalogue rebuild its decoration lists.
    void refreshList(bool rebuild);
    void saveOffSet(int tab);
    void saveOffSetDeco(int subTab);
    // Brings the item's row, or the row of entry `index`, to the top and pulses its icon.
    void setPosById(const std::string& item);
    void setPosByIndexItem(int index);
    float getOffsetY() const;
    void setOffSetY(float y);
    void setNewViewSize(const eng::Size& size);
    CTNItemShop* getCtnItemShop(const std::string& item) const;
    void refreshItem(const std::string& item);
    void refreshStoreDeco();
    void invisibleNewItemNotify();
    void cleanMapCTN() { rowsByItem.clear(); }
    void addBtnInGUI(int id, BaseButton* button);

    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;

    const eng::Point& getTopOffset() const { return topOffset; }
    const std::map<std::string, CTNItemShop*>& getRows() const { return rowsByItem; }

  private:
    using Saved = eng::Point;
    static bool isSaved(const Saved& p) { return p.x != -1 && p.y != -1; }
    std::vector<itemShop*>* currentList() const;
    void scrollToIndex(int index);

    TestGUIShop* shopPanel = nullptr;
    eng::Point topOffset;
    std::map<std::string, CTNItemShop*> rowsByItem;
    std::vector<itemShop*>* entries = nullptr;
    std::array<Saved, 5> tabOffsets;
    std::array<Saved, 8> subTabOffsets;
};
