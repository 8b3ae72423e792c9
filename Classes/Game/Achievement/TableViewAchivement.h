#pragma once
// The achievements window's scrolling table: one row per record of AchivementMgr's list. Its own
// touch registration is off; the window forwards the touches.
#include <map>
#include <vector>

#include "Gui/ForwardingTableLayer.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class BaseButton;
class CTNItemAchivement;
class GUIAchivements;
struct ItemAchivement;

class TableViewAchivement : public ForwardingTableLayer {
  public:
    static constexpr int kRowTag = 123;
    static constexpr int kClaimIdBase = 1000;

    ENG_CREATE_FUNC(TableViewAchivement)
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& cell);
    void refreshList();
    void refreshItem(int type);
    CTNItemAchivement* getCtnItemAchivement(int type) const;
    // Brings the type's row to the top and makes its claim button pulse.
    void setPosByIndexItem(int type);
    void setPosById(int) { refreshList(); }
    float getOffsetY() const;
    void setOffSetY(float y);
    void addBtnInGUI(int id, BaseButton* button, eng::Node* node);
    void cleanMapCTN() { rows.clear(); }

    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;

  private:
    GUIAchivements* window = nullptr;
    std::vector<ItemAchivement>* list = nullptr;
    eng::Point savedOffset;
    std::map<int, CTNItemAchivement*> rows;
};
