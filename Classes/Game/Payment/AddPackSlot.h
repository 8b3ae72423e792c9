#pragma once
// A pack button of the store pack windows: the pack's title, amount, price in US dollars and, while
// a payment bonus event runs, the amount with the bonus above the struck-through plain one.
#include "Gui/BaseButton.h"

class Image;
class LabelBM;

class AddPackSlot : public BaseButton {
  public:
    static constexpr int kPacks = 6;

    ~AddPackSlot() override = default;

    // Re-reads the server's amount and the payment event.
    void refresh();

    int getAmount() const { return amount; }
    LabelBM* getAmountLabel() const { return amountLabel; }
    LabelBM* getPriceLabel() const { return priceLabel; }
    LabelBM* getBonusLabel() const { return bonusLabel; }
    Image* getStrikeLine() const { return strikeLine; }
    Image* getBonusIcon() const { return bonusIcon; }

  protected:
    explicit AddPackSlot(bool gold);
    void initWithType(int index);
    void initButton();
    // The amount the pack gives now: the server's for its product, else the built-in one.
    int packAmount() const;
    // The bonus amount as the slot writes it.
    std::string bonusText(long long bonus) const;

    int packIndex = 0;
    int amount = 0;
    int priceUsd = 0;
    LabelBM* amountLabel = nullptr;
    LabelBM* priceLabel = nullptr;
    LabelBM* bonusLabel = nullptr;
    Image* strikeLine = nullptr;
    Image* bonusIcon = nullptr;
    Image* amountIcon = nullptr;

  private:
    bool gold;
    // The level of the gold formula: that of the shown farm, level 30 before the first refresh.
    int level = 30;
};
