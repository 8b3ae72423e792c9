#pragma once
// The lucky-money exchange screen: a tab per envelope, each with its recipe of event items (held and
// required counts, and a ruby buy button for what is short), then either the exchange button (the recipe
// is complete) or the exchange-now button that buys the envelope outright.
#include <map>
#include <string>

#include "Gui/BaseGUI.h"

class GUIExchangeItemToLixi : public BaseGUI {
  public:
    enum ButtonId {
        BTN_CLOSE = 1,
        BTN_TAB_LUCKY = 2,
        BTN_TAB_VIP = 3,
        BTN_HELP = 4,
        BTN_EXCHANGE = 5,
        BTN_EXCHANGE_NOW = 6
    };
    static constexpr int BTN_MATERIAL = 100;
    static constexpr int BTN_BUY = 200;
    static constexpr int kOutlineTag = 123;

    GUIExchangeItemToLixi() = default;
    ~GUIExchangeItemToLixi() override = default;
    void initGUI() override;
    void show() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    void refresh() { setTab(currentTab); }
    void setTab(int tab);
    void clean();
    BaseButton* addItemBtn(const std::string& item, int order);
    void initItem(const std::map<std::string, int>* recipe);
    void visbileBtn();
    void setTextNum(LabelBM* label, const std::string& item);
    void setTextRubi(LabelBM* label, const std::string& item);
    void doSelectExchange();
    void doBuyLixiNow();
    void doBuyItem(const std::string& item);
    void addEffExchangeNow(int total);
    void addEffBuyItem(const std::string& item, int total);

    static std::string envelopeOfTab(int tab) { return tab == BTN_TAB_VIP ? "ei_vip" : "ei_lucky"; }
    int getTab() const { return currentTab; }
    BaseButton* getBuyButton(const std::string& item) const;
    BaseButton* getMaterialButton(const std::string& item) const;
    LabelBM* getPriceLabel(const std::string& item) const;
    LabelBM* getExchangeNowPrice() const { return exchangeNowPrice; }

  private:
    std::map<std::string, LabelBM*> heldLabels;
    std::map<std::string, LabelBM*> requiredLabels;
    std::map<int, std::string> buyItems;
    std::map<std::string, LabelBM*> priceLabels;
    std::map<std::string, BaseButton*> materialButtons;
    std::map<std::string, BaseButton*> buyButtons;
    LabelBM* exchangeNowPrice = nullptr;
    int nextSlot = 0;
    short currentTab = BTN_TAB_LUCKY;
};
