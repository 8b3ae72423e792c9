#pragma once
// The stand-in game server's payments: the price tables, the store products' amounts, the payment
// switches and the first-payment offer, and the store purchase: a receipt whose signature checks
// out and whose token was not credited before is answered with its consume texts, credited, and
// followed by the purchase notice; any other receipt is refused and credits nothing.
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "server/standin/GameServerStandin.h"

namespace standin {

struct PaymentOffer {
    bool active = true;
    int goldBonus = 10000;
    int minLevel = 1;
    int rubyPercent = 50;
    std::map<std::string, int> items;
    int rubyRequire = 40;
};

class PaymentScenario {
  public:
    // Error code of a refused store receipt.
    static constexpr int kReceiptRefused = 1;

    PaymentScenario();

    // The six price tables in the order of the 1036 reply: SMS ruby, card ruby, portal-card ruby,
    // card gold, SMS gold, portal-card gold (JSON texts), and the money per ruby.
    std::string tables[6];
    int moneyPerRuby = 400;
    std::map<std::string, int> goldBySku;
    std::map<std::string, int> rubyBySku;
    std::string switchesJson = "{}";
    PaymentOffer offer;

    // The balances the purchases credit and the balance requests answer.
    void setBalance(int gold, int ruby);
    int gold() const;
    int ruby() const;

    // Registers the payment commands on the server; the scenario must outlive it.
    void install(GameServerStandin& server);

    // Pushes the first-payment bonus notice.
    static void pushFirstPay(GameServerStandin& server, int ruby);
    // The body of a purchase notice.
    static Bytes purchaseNotice(const std::string& kind, int gold, int ruby);

  private:
    void onReceipt(FrameServer& s, const Request& r);
    Bytes offerBody() const;

    mutable std::mutex mutex;
    int goldBalance = 500;
    int rubyBalance = 20;
    std::set<std::string> creditedTokens;
};

}  // namespace standin
