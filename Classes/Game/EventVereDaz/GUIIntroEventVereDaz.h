#pragma once
// The guide of the weekly feeding event: a vertical list of five pages, four pictures and the combo
// page, which shows the current combo with its bonus or, while the recover offer is open, the broken
// combo with a button to buy it back for one ruby a step.
#include <map>
#include <string>

#include "Game/Hud/EventMissItemListener.h"
#include "Gui/BaseGUI.h"
#include "engine/base/Size.h"
#include "engine/ui/TableView.h"

class CTNImageIntro;

class GUIIntroEventVereDaz : public BaseGUI,
                             public eng::TableViewDataSource,
                             public eng::TableViewDelegate,
                             public EventMissItemListener {
  public:
    static constexpr int ID_BUTTON_RECOVER_COMBO = 99;
    static constexpr int BTN_CLOSE = 100;
    static constexpr int kPages = 5;
    static constexpr int kPageTag = 123;

    ~GUIIntroEventVereDaz() override;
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
    unsigned numberOfCellsInTableView(eng::TableView*) override { return kPages; }

    void onDoMissItemListener(std::map<std::string, int>) override {}
    void onDoLassItemListener(std::map<std::string, int>) override {}
    void onDoCorfirmItemListener(std::map<std::string, int> items) override;

    void createTable();
    void createWithSize(const eng::Size& view, const eng::Size& cell);
    void setPosCombo();
    void refreshList();
    void cleanMapCTN() {}
    void setPosByIndexItem(int index);
    void setPosById(int) { refreshList(); }
    float getOffsetY() const;
    void setOffSetY(float y);
    void updateCombo();
    // Files a button of a page under the id (replacing the one there) so that its taps come here.
    void addBtnInGUI(int id, BaseButton* button, eng::Node* node);

    eng::TableView* getTableView() const { return tableView; }
    const eng::Size& getCellSize() const { return cellSize; }
    eng::Point getSavedOffset() const { return savedOffset; }
    CTNImageIntro* getPage(int index) const;

  private:
    eng::TableView* tableView = nullptr;
    eng::Point savedOffset;
    eng::Size viewSize;
    eng::Size cellSize;
    std::map<int, CTNImageIntro*> pages;
};
