#pragma once
// The first-payment offer's popup: the rewards in a grid of three a row, a close button and a
// buy-now button that opens the market's payment screen for rubies.
#include <vector>

#include "Gui/BaseGUI.h"
#include "Utility/ItemUpLevel.h"

class TableViewFirstPay;

class GUIFirstPay : public BaseGUI {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_PAY = 2;
    // Reward i of the grid is filed as button FIRST_REWARD_BUTTON + i.
    static constexpr int FIRST_REWARD_BUTTON = 1000;

    ~GUIFirstPay() override;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // After every offer reply: shows the popup when the offer's schedule says so.
    void showGui();
    void initPromo();
    void createScroll();
    void addItemList(const std::vector<ItemUpLevel>& list);
    void clean();

    TableViewFirstPay* getRewardTable() const { return rewardTable; }
    bool isScrollEnabled() const { return scrollEnabled; }
    const std::vector<ItemUpLevel>& getEntries() const { return entries; }
    LabelBM* getDetailLabel() const { return detailLabel; }

  private:
    // The grid's rows own their buttons; the screen only refers to them.
    void unfileRewardButtons();

    TableViewFirstPay* rewardTable = nullptr;
    bool scrollEnabled = false;
    float bgWidth = 0;
    float bgHeight = 0;
    std::vector<ItemUpLevel> entries;
    bool needInit = true;
    LabelBM* detailLabel = nullptr;
};
