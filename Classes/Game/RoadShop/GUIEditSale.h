#pragma once
// The dialog over a slot of the own stand that is on sale: the item and its price, taking it off sale
// for 1 ruby, advertising it (free once the advert cooldown has run out) and buying the free advert
// at once for 1 ruby. The actions are the road-side shop manager's.
#include "Gui/BaseGUI.h"

class BaseButton;
class CItemLabel;
class CScaleSprite;
class LabelBM;

class GUIEditSale : public BaseGUI {
  public:
    enum { BTN_CLOSE = 0, BTN_DELETE = 1, BTN_ADS_TOGGLE = 2, BTN_BUY_ADS = 3, BTN_CREATE_ADS = 4 };

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    using BaseGUI::show;
    void show(int slotNumber);
    void updateAds();

    int getSlot() const { return slot; }
    bool isAdvertChosen() const { return advertChosen; }
    BaseButton* getCreateAdsButton() const { return createAdsButton; }
    BaseButton* getBuyAdsButton() const { return buyAdsButton; }
    BaseButton* getToggleButton() const { return toggleButton; }
    CScaleSprite* getTick() const { return tick; }
    CItemLabel* getItemLabel() const { return itemLabel; }
    CItemLabel* getPriceLabel() const { return priceLabel; }

  private:
    // Hides every advert control and leaves the create-advert button disabled.
    void hideAdsControls();

    BaseButton* createAdsButton = nullptr;
    BaseButton* buyAdsButton = nullptr;
    BaseButton* toggleButton = nullptr;
    CScaleSprite* tick = nullptr;
    LabelBM* threeHoursLabel = nullptr;
    LabelBM* cooldownLabel = nullptr;
    CItemLabel* itemLabel = nullptr;
    CItemLabel* priceLabel = nullptr;
    float w = 0;
    float h = 0;
    int slot = 0;
    bool advertChosen = true;
};
