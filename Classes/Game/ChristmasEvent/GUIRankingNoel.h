#pragma once
// The Christmas ranking: the three best players in their own rows, then ranks 4 and below in a
// horizontal scroll, padded with empty rows up to rank 10.
#include <map>

#include "Gui/BaseGUI.h"
#include "engine/ui/ScrollView.h"

class ItemTopNoel;
class RankingObject;

class GUIRankingNoel : public BaseGUI, public eng::ScrollViewDelegate {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_TOP = 2;
    static constexpr int BTN_ROW = 100;
    static constexpr int kPaddedRanks = 10;
    // The strip's rows stand this share of the background's height above the strip's bottom.
    static constexpr float kStripRowY = 0.09f;
    // The strip's first row, in background widths from the strip's left end: the seven rows of ranks
    // 4 to 10 stand whole in its view, the tenth no longer cut at its right end.
    static constexpr float kStripFirstX = 0.025f;
    // The podium's panel, in background heights above the middle.
    static constexpr float kPodiumPanelY = 0.228f;
    // The podium's names, in slot widths: short of the neighbouring place's.
    static constexpr float kPodiumNameRoom = 1.6f;

    GUIRankingNoel() = default;
    ~GUIRankingNoel() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void scrollViewDidScroll(eng::ScrollView*) override {}
    void scrollViewDidZoom(eng::ScrollView*) override {}
    void scrollUpdateDelegate(eng::ScrollView*) override {}

    void showGui();
    // The rows show the manager's list as it is now.
    void refreshList();
    void createScroll();
    ItemTopNoel* creatBtnItemTop(int id);
    void cleanItemTop();
    void addTopList();

    ItemTopNoel* getTopRow(int rank) const { return rank >= 1 && rank <= 3 ? top[rank - 1] : nullptr; }
    // The row of rank 4 or below (index = rank - 1), or none when never made.
    ItemTopNoel* getRow(int index) const;
    eng::ScrollView* getScroll() const { return scroll; }

  private:
    eng::ScrollView* scroll = nullptr;
    eng::Node* container = nullptr;
    std::map<int, ItemTopNoel*> rows;
    ItemTopNoel* top[3] = {nullptr, nullptr, nullptr};
    RankingObject* emptyRecord = nullptr;
};
