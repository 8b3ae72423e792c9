#pragma once
// The weekly weight ranking of the feeding event: one row per rank above a line with the time left in
// the event week. Tapping a row's avatar visits that player's farm. The rows show the list the event
// manager keeps (at most eleven rows, sorted by rank).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/EventVereDaz/RankingItem.h"
#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "engine/base/Size.h"
#include "engine/ui/TableView.h"

class CTNRankingItemNew;

class GUIRankingVereDaz : public BaseGUI, public eng::TableViewDataSource, public eng::TableViewDelegate {
  public:
    static constexpr int BTN_CLOSE = 100;
    static constexpr int kRowTag = 123;

    ~GUIRankingVereDaz() override;
    void onTouchFirstBegan(eng::Touch*, eng::Event*) override { lastTouchScrolled = false; }
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;

    void scrollViewDidScroll(eng::ScrollView*) override {}
    void scrollViewDidZoom(eng::ScrollView*) override {}
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}
    eng::Size tableCellSizeForIndex(eng::TableView*, unsigned) override { return cellSize; }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;

    void refreshList();
    void refreshTime();
    static std::string convertToTime(int seconds);
    void createTable();
    void createWithSize(const eng::Size& view, const eng::Size& cell);
    // Files a row's avatar button under the row index (and under no other id).
    void addBtnInGUI(int index, BaseButton* button);
    float getOffsetY() const;
    void setOffSetY(float y);
    void setPosById(int) { refreshList(); }
    void setPosByIndexItem(int) {}
    void cleanMapCTN() {}

    eng::TableView* getTableView() const { return tableView; }
    LabelBM* getTimeLabel() const { return timeLabel; }
    // The row shown for an index, or none.
    CTNRankingItemNew* getRow(int index) const;

  private:
    LabelBM* timeLabel = nullptr;
    std::map<int, CTNRankingItemNew*> rowsByIndex;
    std::vector<RankingItem>* rankingList = nullptr;
    eng::TableView* tableView = nullptr;
    eng::Size viewSize;
    eng::Size cellSize;
    eng::Point contentOffset;
    // The avatar buttons of every row made, owned here.
    std::vector<std::unique_ptr<BaseButton>> rowButtons;
    // The finger that lifted had dragged the list: it visits nobody.
    bool lastTouchScrolled = false;
};
