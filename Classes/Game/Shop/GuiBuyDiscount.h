#pragma once
#include "Gui/BaseGUI.h"

class NewspaperAdsItem;

// Declared for the screen manager and the session; the shop, storage and player trade feature builds it.
class GuiBuyDiscount : public BaseGUI {
public:
    void initGUI() override;
    using BaseGUI::show;
    // Opens the popup for the newspaper's discount offer.
    void show(NewspaperAdsItem* offer);
    // After the offer was bought: closes the popup with the spend and gain effects.
    void buySuccess();
};
