#pragma once
// The payment hub: every purchase channel of the market.
#include <string>

class ExchangePaymentObject {
  public:
    static ExchangePaymentObject* share();

    // Opens the payment screen (the screen where ruby is bought when all three are false).
    void showGuiPayment(bool, bool, bool);

    // Switches from the server configuration answer.
    void setDealingPayment(bool on);
    void setActiveProvider(const std::string& code, bool on);
    void setActiveSmsProvider(const std::string& code, bool on);
    void setCanPayVuri(bool on);
    void setCanPaySmsVuri(bool on);

    // Store purchase hooks of the host.
    void sendReceiptGoogle(const char* a, const char* b);
    void setDealingGoogle(bool on) { dealingGoogle = on; }
    bool isDealingGoogle() const { return dealingGoogle; }
    void setSetupNotSuccess(bool on) { setupNotSuccess = on; }
    bool getSetupNotSuccess() const { return setupNotSuccess; }
    void clean() { dealingGoogle = false; }

    // Set when the host's store purchase flow opens; the return to the foreground skips one reload.
    char storePurchaseStarted = 0;
    // Set when an SMS payment was sent; the return to the foreground shows "processing".
    bool smsPaymentSent = false;

    // Told at each login whether a stored user id existed (a returning player).
    void savePaymentOldUser(bool oldUser);
    // Requests the payment options, the exchange link and the payment address (once per process).
    void sendGetDataInfoCard();
    void doGetLinkAtmExchange();
    void doSendInfoPaymentUrl();

    // The payment event: on or off, ending `remaining` seconds after the game clock now.
    void setEvent(bool active, long remaining);
    bool isEventActive() const { return eventActive; }
    long long getEventEnd() const { return eventEnd; }
    // Bonus percentages of purchases while the event runs.
    int bonusGold = 0;
    int bonusRuby = 0;

  private:
    bool dealingGoogle = false;
    bool setupNotSuccess = false;
    bool eventActive = false;
    long long eventEnd = 0;
};
