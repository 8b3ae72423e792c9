#pragma once
// The popup that sells the newspaper's discount offer: its title, the item with its count and a buy
// button with the ruby price. Buying goes through the newspaper manager, which calls buySuccess back.
#include "Gui/BaseGUI.h"

class CItemLabel;
class NewspaperAdsItem;

class GuiBuyDiscount : public BaseGUI {
  public:
    enum { BTN_CLOSE = 0, BTN_BUY = 1 };

    ~GuiBuyDiscount() override = default;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    using BaseGUI::show;
    // Opens the popup for the newspaper's offer at that index, when it is not bought yet.
    void show(int offerIndex);
    // After the offer was bought: closes the popup with the spend and gain effects.
    void buySuccess();
    // The newspaper's offers were replaced: the one shown is gone, so the popup closes.
    void offersReplaced();

    // The offer shown, looked up in the newspaper's offers; none once they were replaced.
    NewspaperAdsItem* getOffer() const;
    LabelBM* getTitle() const { return title; }
    CItemLabel* getItemLabel() const { return itemLabel; }
    CItemLabel* getPriceLabel() const { return priceLabel; }

  private:
    LabelBM* title = nullptr;
    CItemLabel* itemLabel = nullptr;
    CItemLabel* priceLabel = nullptr;
    float width = 0;
    float height = 0;
    // The offer is the manager's; its index is kept instead of a pointer into a list that the
    // offers reply replaces.
    int offerIndex = -1;
};
