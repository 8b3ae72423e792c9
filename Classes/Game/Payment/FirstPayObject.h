#pragma once
// The first-payment offer: what the server offers for a first purchase, on which occasions its screen
// shows (a schedule kept per device in the user-default store), and the grant when the server
// announces the first purchase.
#include <map>
#include <string>

#include "Game/Hud/ListenerGiftReceive.h"

class ReceivePromoteFirstPay;

class FirstPayObject : public ListenerGiftReceive {
  public:
    static constexpr const char* kTimeLoginKey = "time_login_firstpay";
    static constexpr const char* kTimesInDayKey = "times_login_inday_firstpay";
    static constexpr const char* kDayKey = "day_login_firstPay";
    static constexpr const char* kShownKey = "time_show_popup_first_pay";

    FirstPayObject() = default;
    virtual ~FirstPayObject() = default;

    void processInfoData(ReceivePromoteFirstPay* reply);
    // The show decision; it records the check, so it runs once per offer reply.
    bool isNeedShow();
    bool isNeverPayed() const { return true; }
    void setTimeLogin();
    void setTimesLoginInDay();
    void setTimeLogPopupFirstPay();
    void sendLogHaveFirstPay();
    void addGift(int ruby);
    void addItemToInventory();

    void onReceive() override { addItemToInventory(); }
    void onClose() override { addItemToInventory(); }

    int getMinLevel() const { return minLevel; }
    int getGoldBonus() const { return goldBonus; }
    int getRubyPercent() const { return rubyPercent; }
    bool isActive() const { return active; }
    int getRubyRequire() const { return rubyRequire; }
    const std::map<std::string, int>& getRewardItems() const { return rewardItems; }

  private:
    int minLevel = 6;
    int goldBonus = 10000;
    int rubyPercent = 50;
    bool active = false;
    int rubyRequire = 40;
    std::map<std::string, int> rewardItems;
};
