#pragma once
// A pack button of the exchange window's price list: the amount the player gets (with the running
// bonus), a gold or ruby icon, the price in the market's currency and, during an event, the amount
// before the bonus struck through.
#include "Gui/BaseButton.h"
#include "Utility/ItemPaymentConfig.h"

class Image;
class LabelBM;

class ItemBtnExPaymentSms : public BaseButton {
  public:
    ItemBtnExPaymentSms();
    ~ItemBtnExPaymentSms() override = default;

    void updateValue(int amount, bool gold);
    void refresh(bool event, int percent, bool gold);
    void refresh(bool gold);
    void setTextLbTextMoney(const std::string& text);
    // Followed by a space and the market's currency unit.
    void setTextLbTextVND(const std::string& text);
    float getWidth();
    void setConfig(const ItemPaymentConfig& pack) { config = pack; }
    const ItemPaymentConfig& getConfig() const { return config; }
    ItemPaymentConfig& getConfig() { return config; }

    LabelBM* getLbTextVND() const { return lbTextVND; }
    LabelBM* getLbTextMoney() const { return lbTextMoney; }
    LabelBM* getLbOldMoney() const { return lbOldMoney; }
    Image* getImgLine() const { return imgLine; }

  private:
    void showIcons(bool gold);
    int base(bool gold) const { return gold ? config.gold : config.ruby; }

    LabelBM* lbTextVND = nullptr;
    LabelBM* lbTextMoney = nullptr;
    Image* iconRuby = nullptr;
    Image* iconGold = nullptr;
    Image* imgLine = nullptr;
    LabelBM* lbOldMoney = nullptr;
    ItemPaymentConfig config;
};
