#pragma once
// The SMS provider picker of the Southeast-Asian markets: one button per mobile carrier of the market,
// for a player whose carrier the device does not reveal. A tap hands the carrier's channel type to the
// exchange payment window.
#include <map>

#include "Game/Payment/ItemConfigCard.h"
#include "Gui/BaseGUI.h"

class GUISelectProviderSms : public BaseGUI {
  public:
    enum { BTN_CLOSE = 1, BTN_FIRST_PROVIDER = 100 };

    ~GUISelectProviderSms() override = default;
    void initGUI() override;
    void initBtnProvider();
    // Sets the channel types for SMS or for carrier billing from the hub's switches of the moment.
    void showGui(bool carrierBilling);
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onTouchBtnItem(int id);

    const std::map<int, ItemConfigCard>& getProviders() const { return providers; }
    bool isCarrierBilling() const { return carrierBilling; }

  private:
    std::map<int, ItemConfigCard> providers;
    bool carrierBilling = false;
};
