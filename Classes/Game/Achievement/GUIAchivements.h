#pragma once
// The achievements window: the table of AchivementMgr's records; a reached tier is claimed from its
// row for 1, 2 or 3 rubies (commands 9024 and 9025).
#include "Gui/BaseGUI.h"

class BaseButton;
class TableViewAchivement;

class GUIAchivements : public BaseGUI {
  public:
    static constexpr int kBackground = 1;
    static constexpr int kClose = 100;
    static constexpr int kClaimIdBase = 1000;
    static constexpr const char* kParticleFile = "particles/collect.plist";
    static constexpr const char* kClaimSound = "func_archievement";

    ~GUIAchivements() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    void createTable();
    void refresh();
    void refreshItem(int type);
    // The claim copy's fade ended: the row of the last claimed type is drawn again.
    void refreshItem2();
    void doSendGetReward(int type, int tier);
    void doSendGetDetail(int type, int tier);
    // Files a row's claim button under its id; a reused row's button leaves its older id.
    void fileClaimButton(int id, BaseButton* button);
    void initGame() {}
    void clean() {}

    TableViewAchivement* getTable() const { return table; }

  private:
    void claim(int position);

    TableViewAchivement* table = nullptr;
    int lastClaimed = -1;
    BaseButton* closeButton = nullptr;  // filed under kClose, deleted with the screen
};
