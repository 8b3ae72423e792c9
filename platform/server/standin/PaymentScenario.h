#pragma once
// The stand-in game server's payments: the price tables, the store products' amounts, the payment
// switches and the first-payment offer (off, as the bonus event is, for a player below the server's
// offers' level, GameScenario::offersFromLevel), and the store purchase: a receipt whose signature checks
// out and whose token was not credited before is answered with its consume texts, credited, and
// followed by the purchase notice; any other receipt is refused and credits nothing.
// The own channels: prepaid cards (1017 in the home market, 1024 elsewhere) are credited at once when
// the card is known and unused; SMS, carrier billing and payment pages (1024) open a transaction that
// is credited when the carrier delivers its SMS, the page is paid or the one-time code (1070) is
// right. The bank-link pages (1032) are addresses on the payment host. Every credit ends with the
// purchase notice (1035).
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

struct PrepaidCard {
    std::string number;  // empty for cards that have a code only
    std::string code;
    int value = 0;        // the money price it pays, a row of the card tables
    bool portal = false;  // the portal card ("PC"), priced by the portal-card tables
    bool used = false;
};

struct PaymentTransaction {
    std::string id;
    int type = 0;
    std::string kind;
    int price = 0;
    bool credited = false;
    int user = 0;  // the player who opened it, whom it credits
};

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
    // Error code of a refused channel payment.
    static constexpr int kChannelRefused = 1;
    static constexpr int kWrongOtp = 87;

    PaymentScenario();

    // The six price tables in the order of the 1036 reply: SMS ruby, card ruby, portal-card ruby,
    // card gold, SMS gold, portal-card gold (JSON texts), and the money per ruby.
    std::string tables[6];
    int moneyPerRuby = 400;
    std::map<std::string, int> goldBySku;
    std::map<std::string, int> rubyBySku;
    std::string switchesJson = "{}";
    PaymentOffer offer;

    // The own channels.
    std::vector<PrepaidCard> cards;
    std::string pageHost = "pay.stand-in.example";
    std::string otp = "123456";
    // The operator short codes of carrier billing by (channel type, price), and the SMS prefix of each
    // price, as the app package's SMS table lists them.
    std::map<std::pair<int, int>, int> carrierShortCodes = {{{52, 10}, 40104},  {{53, 10}, 40105},
                                                            {{52, 50}, 40504},  {{53, 50}, 40505},
                                                            {{52, 100}, 41004}, {{53, 100}, 41005}};
    std::map<int, std::string> smsPrefix = {{10, "FARM 10"}, {50, "FARM 50"}, {100, "FARM 100"}};
    // Refuses every channel payment (the payment provider is down).
    bool refuseChannels = false;
    // A payment bonus event running for this many seconds from each request of its state (1023);
    // 0 leaves that request to the farm. Set before install.
    int eventSeconds = 0;
    // Rubies bought with money, as each purchase is credited (the ruby-payment gift boxes count them).
    // Set before the server starts.
    std::function<void(int ruby)> onRubyPaid;

    // The price tables and prepaid cards of a market ("id", "th", "my", "mm"; any other keeps the home
    // market's): SMS packs at the prices of the app package's SMS table, cards at the market's card
    // values. The stand-in's cards, each good once: serial 1111222233334444 with code
    // 5555666677778888, serial 2222333344445555 with code 6666777788889999, and the code-only cards
    // 123456789012345678 and 876543210987654321.
    void useCountry(const std::string& country);
    // The player paid on a payment page the device opened: a transaction's page pays it, a bank-link
    // page pays `bankLinkMoney`.
    void payPage(GameServerStandin& server, const std::string& url, int bankLinkMoney = 100000);
    // The carrier hands over an SMS the device sent: a text naming an open SMS transaction pays it.
    void deliverSms(GameServerStandin& server, const std::string& number, const std::string& text);
    // The player paid on an outside page (a payment page or a messaging-service SDK payment).
    void completeTransaction(GameServerStandin& server, const std::string& id);
    // The player paid money on a bank-link page: money / moneyPerRuby of the kind is credited.
    void payBankLink(GameServerStandin& server, const std::string& kind, int money);
    // The transaction named in a page address ("…?tx=<id>").
    static std::string transactionOfPage(const std::string& url);
    std::vector<PaymentTransaction> transactions() const;
    // Opens a transaction for a payment the messaging service's SDK takes; its id is returned.
    std::string openSdkTransaction(const std::string& kind, int price);

    // The balances a player starts with (and the current player's, once installed); the balances are the
    // server state's, which the purchases credit and the balance requests answer.
    void setBalance(int gold, int ruby);
    // The current player's balances.
    int gold() const;
    int ruby() const;

    // Registers the payment commands on the server; the scenario must outlive it.
    void install(GameServerStandin& server);

    // Pushes the first-payment bonus notice.
    static void pushFirstPay(GameServerStandin& server, int ruby);
    // The body of a purchase notice.
    static Bytes purchaseNotice(const std::string& kind, int gold, int ruby);

  private:
    struct Credit {
        std::string kind;
        int amount = 0;
        int user = 0;
    };
    void onReceipt(FrameServer& s, const Request& r);
    // After a purchase's notice: the rubies count for the gift boxes, and the first purchase while the
    // first-payment offer runs grants its bonus (1056) and ends the offer.
    void afterPurchase(FrameServer& s, const Credit& credited);
    void onCardVn(FrameServer& s, const Request& r);
    void onChannelSea(FrameServer& s, const Request& r);
    void onOtp(FrameServer& s, const Request& r);
    // The 1055 body; the offer is off for a player it does not reach.
    Bytes offerBody(bool reaches) const;
    // Under the lock: credits the player the amount a price buys in a table and returns the purchase
    // notice.
    Bytes credit(int user, const std::string& kind, int tableIndex, int price);
    Bytes noticeFor(int user, const std::string& kind) const;
    PrepaidCard* findCard(const std::string& digits);
    PaymentTransaction& open(int type, const std::string& kind, int price, int user);
    void save(rapidjson::Value& out, ServerState::Alloc& alloc) const;
    void restore(const rapidjson::Value& saved);
    static Bytes seaReply(const PaymentTransaction& t, const std::string& url, int smsNumber,
                          const std::string& smsText, const std::string& guide,
                          const std::string& otpContext);

    mutable std::mutex mutex;
    GameServerStandin* server = nullptr;
    // The balances given before install (below 0: none given).
    int startGold = -1;
    int startRuby = -1;
    std::set<std::string> creditedTokens;
    Credit lastCredit;
    bool firstPurchaseDone = false;
    int firstPayGoldPending = 0;
    std::vector<PaymentTransaction> openTransactions;
    int nextTransaction = 1;
};

}  // namespace standin
