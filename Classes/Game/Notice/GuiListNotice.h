#pragma once
// The mail box list: every kept notice as a row of a vertical table; tapping a row opens the notice.
#include <vector>

#include "Gui/BaseGUI.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/ui/TableView.h"

class CButton;
class NoticeData;

class GuiListNotice : public eng::Ref,
                      public BaseGUI,
                      public eng::TableViewDataSource,
                      public eng::TableViewDelegate {
  public:
    static constexpr int kRowTag = 88;
    static constexpr int kClose = 0;

    ~GuiListNotice() override;
    void initGUI() override;
    // Claims every touch while visible.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    void creatScroll();
    using eng::Ref::update;
    // Reloads the table from the kept notices.
    void update(const std::vector<NoticeData*>& items);
    // Redraws the row at that position when it is on screen.
    void update(const NoticeData* notice, int position);

    void onSelectItem(eng::Ref* sender, unsigned event);
    void onSelectClose(eng::Ref* sender, unsigned event);

    void scrollViewDidScroll(eng::ScrollView* view) override {}
    void scrollViewDidZoom(eng::ScrollView* view) override {}
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override {}
    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned idx) override { return cellSize; }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;

    eng::TableView* getTableView() const { return tableView; }
    CButton* getCloseButton() const { return closeButton; }

  private:
    float tableWidth = 0;
    eng::Node* windowBackground = nullptr;
    float width = 0;
    float height = 0;
    eng::Size cellSize;
    eng::TableView* tableView = nullptr;
    CButton* closeButton = nullptr;
};
