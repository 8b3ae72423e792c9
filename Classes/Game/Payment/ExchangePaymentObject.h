#pragma once
// The payment hub: one for the process. It keeps the payment switches the servers send, the price
// tables, the purchase-in-progress flags and the payment event, sends the payment requests, takes
// every payment reply from the dispatcher and opens the payment screen that fits the market.
#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

#include "Game/Hud/EventListenerGuiConfirm.h"
#include "Game/Payment/FirstPayObject.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RequestsInFlight.h"

class NotifyPurchase;
class ReceiveBuyItemGoogle;
class ReceiveGeneral;
class ReceiveGetLinkPayAtm;
class ReceiveInfoPaySea;
class ReceiveUseCardTelco;
struct ItemPaymentConfig;
class ReceiveGetInfoIAPPayment;
class ReceiveInfoExchange;
class ReceiveReceiptAppleValidate;

// The provider groups of the Southeast-Asian markets.
enum PROVIDER_PAYMENT_SEA { PROVIDER_MOL = 1, PROVIDER_BLUE = 2, PROVIDER_CODA = 3, PROVIDER_UNIPIN = 4 };

class ExchangePaymentObject : public SingletonBase,
                              public ListenerNetworkClient,
                              public EventListenerGuiConfirm {
  public:
    // Store products: six gold packs, then six ruby packs.
    static constexpr int kSkuCount = 12;
    // Revenue event of the attribution tracker for a credited purchase (an event name, not a secret).
    static constexpr const char* kRevenueToken = "de7vor";

    static ExchangePaymentObject* share();
    void destroy() override;
    void init();
    // Farm switch: no store purchase is in progress any more.
    void clean();

    const ListenedCommands& listenedCommands() const override;

    bool onListenerNetwork(int command, const char* payload, int length) override;

    // Switches.
    void setDealingPayment(bool on) { dealingPayment = on; }
    bool canDealingPayment() const { return dealingPayment; }
    void setActiveProvider(const std::string& code, bool on) { cardProviders[code] = on; }
    bool canDealingCardProvider(const std::string& code) const;
    void setActiveSmsProvider(const std::string& code, bool on) { smsProviders[code] = on; }
    bool canDealingSms(const std::string& code) const;
    void setCanPayVuri(bool on) { payVuri = on; }
    bool canPayVuri() const { return payVuri; }
    void setCanPaySmsVuri(bool on) { paySmsVuri = on; }
    bool canPaySmsVuri() const { return paySmsVuri; }
    int getProvider() const { return provider; }
    void setPayProviderSea(bool on, const std::string& key, int group);
    bool canPayProviderSea(const std::string& key, int group) const;
    void setInfoPaymentFromJson(const rapidjson::Value& document);
    // Stores the client version the account first paid under, once per device.
    void savePaymentOldUser(bool existingAccount);

    // Store purchase state.
    void setDealingGoogle(bool on) { dealingGoogle = on; }
    bool isDealingGoogle() const { return dealingGoogle; }
    void setSetupNotSuccess(bool on) { setupNotSuccess = on; }
    bool getSetupNotSuccess() const { return setupNotSuccess; }
    // The host's store purchase has started, or has ended; one that ended without handing us its
    // receipt was cancelled or failed in the store, and the player is told so.
    void onStorePurchaseStarted();
    void onStorePurchaseEnded();

    // The payment event.
    void setEvent(bool active, long remainingSeconds);
    bool getEvent() const { return event; }
    // The game-clock second at which the event ends.
    long long getTimeEvent() const { return timeEvent; }
    void setParamEventGold(int percent) { paramEventGold = percent; }
    void setParamEventRubi(int percent) { paramEventRubi = percent; }
    int getParamEventGold() const { return paramEventGold; }
    int getParamEventRubi() const { return paramEventRubi; }
    // A sell-off promotion sets the bonus and the event until the game-clock second `end`; until then
    // the payment event reply of a farm load leaves them as the promotion set them.
    void setPromotionEnd(long long end) { promotionEnd = end; }
    bool isPromotionRunning() const;
    bool hasPromotionEnded() const { return promotionEnd != 0 && !isPromotionRunning(); }
    // The promotion is over: its bonus and event end with it.
    void endPromotion();

    // Screens.
    void showGuiPayment(bool smsTab, bool gold, bool third);
    bool canShowGui();
    std::string getCurrencyUnit() const;

    // Information requests.
    void sendGetDataInfoCard();
    void doGetLinkAtmExchange();
    void doSendInfoPaymentUrl();

    // Price tables.
    void processInfoData(ReceiveInfoExchange* reply);
    void processInfoDataDefault();
    void putMapMoneyToLog(bool isGold, int amount, int price);
    int getMoneyByRubyAdded(bool isGold, int added) const;
    void processGetInfoIAPPayment(ReceiveGetInfoIAPPayment* reply);
    int getGoldIAPByIdSku(const std::string& productId) const;
    const std::map<std::string, int>& getIapGoldBySku() const { return iapGoldBySku; }
    const std::map<std::string, int>& getIapRubyBySku() const { return iapRubyBySku; }
    int getRubyIAPByIdSku(const std::string& productId) const;
    std::string getIdIAPItem(int index) const;

    // Store purchase and purchase notice.
    void sendReceiptGoogle(const char* purchaseData, const char* signature);
    void processReceiveBuyItemGoogle(ReceiveBuyItemGoogle* reply);
    void processNotifyPurchace(NotifyPurchase* notice);
    void processValidReceiptApple(ReceiveReceiptAppleValidate* reply);

    // Channels of the home market (cards 1017, bank link 1032) and of the Southeast-Asian markets
    // (cards, SMS, carrier billing and payment pages through 1024, one-time codes 1070).
    void doSendCard(bool isGold, int number, const char* first, const char* second, int price);
    static std::string getNetworkProvider(int number);
    void sendGetLinkPayAtm(const std::string& kind);
    void processGetLinkAtmUrl(ReceiveGetLinkPayAtm* reply);
    void doLauchViewAtmPay(bool isGold);
    bool onListenerNetworkVn(int command, const char* payload, int length);
    void processUseCardTelco(ReceiveUseCardTelco* reply);

    int getTypeSmsByTeleUsing(bool carrierBilling) const;
    int getTypeSmsByMccMnc(int code, bool carrierBilling) const;
    static bool isGetProviderSms(int type) { return type != -1; }
    static std::string getProviderSmsByTypeCard(int type);
    void doGetTransIdSmsSea(bool isGold, int price, int type, const std::string& phone);
    std::string getContentSmsSea(const ItemPaymentConfig& pack, const std::string& transactionId,
                                 int type) const;
    bool onListenerNetworkSea(int command, const char* payload, int length);
    void processInfoPaySea(ReceiveInfoPaySea* reply);
    void processSmsSea(ReceiveInfoPaySea* reply);
    void processSmsSeaUrl(ReceiveInfoPaySea* reply);
    void processSmsSentServerSea(ReceiveInfoPaySea* reply);
    void processSmsSeaOtp(ReceiveInfoPaySea* reply);
    void processSmsTextGuide(ReceiveInfoPaySea* reply);
    void doVerifyOtp(const std::string& transactionId, const std::string& context, int type,
                     const std::string& otp);
    void processVerifyOtp(ReceiveGeneral* reply);

    // A premium SMS waits for the player's yes on the confirm that shows its number, text and price.
    void onEventListenerConfirm(TypeGUIConfirm answer) override;
    bool hasPendingSms() const { return !pendingSmsNumber.empty(); }
    // The first occurrence of a %TOKEN% filled; a localised text that lacks it keeps the rest as it is.
    static std::string fillToken(const std::string& text, const std::string& token, const std::string& value);
    // Thousands grouped with dots, as the payment screens show amounts and prices.
    static std::string pointNumber(long long n);
    // The floating "later" warning of a channel that cannot be used now.
    static void showEffTextLater();

    FirstPayObject& getFirstPay() { return firstPay; }
    const std::map<int, int>& getSmsGoldTable() const { return smsGoldTable; }
    const std::map<int, int>& getSmsRubyTable() const { return smsRubyTable; }
    const std::map<int, int>& getCardGoldTable() const { return cardGoldTable; }
    const std::map<int, int>& getCardRubyTable() const { return cardRubyTable; }
    const std::map<int, int>& getPcardGoldTable() const { return pcardGoldTable; }
    const std::map<int, int>& getPcardRubyTable() const { return pcardRubyTable; }
    int getMoneyPerRuby() const { return moneyPerRuby; }
    bool isWaitingReply() const { return waitingReply; }
    bool isTablesPending() const { return tablesPending; }

    const std::string& getLinkUrlAtmGold() const { return linkUrlAtmGold; }
    const std::string& getLinkUrlAtmRubi() const { return linkUrlAtmRubi; }

    // Read and cleared by the foreground handler.
    bool returningFromPayment = false;
    bool showProcessingOnReturn = false;

  private:
    // Takes one pending card request for its answer; false (with a log line) when none was sent.
    bool takeCardAnswer(int command);
    ExchangePaymentObject();
    ~ExchangePaymentObject() override;
    std::map<std::string, bool>* providerGroup(int group);
    const std::map<std::string, bool>* providerGroup(int group) const;
    void applyVersionSwitch(const rapidjson::Value& document);
    void applyProviderObject(const rapidjson::Value& object, const char* const* keys, int group);
    void fillTable(const std::string& json, std::map<int, int>& table, bool isGold);
    void fillDefaultTable(std::map<int, int>& table, const std::map<int, int>& entries);
    // Asks the player to confirm a premium SMS; refuses one the packaged table does not list.
    void confirmPremiumSms(const std::string& number, const std::string& text, int price);
    // Opens a payment page from the server in the in-app view, when the client settings allow it.
    bool openPaymentPage(const std::string& url);

    static ExchangePaymentObject* instance;

    std::string linkUrlAtmGold;
    std::string linkUrlAtmRubi;
    std::map<std::string, bool> cardProviders;
    std::map<std::string, bool> smsProviders;
    bool dealingPayment = true;
    bool waitingReply = false;
    // Card requests (1017, 1024) sent and not answered yet: an answer to none is not the player's.
    int cardRequestsPending = 0;
    // The tables, switches, links and offers asked for and not answered yet.
    RequestsInFlight infoRequests;
    bool event = false;
    int paramEventGold = 0;
    int paramEventRubi = 0;
    bool dealingGoogle = false;
    bool setupNotSuccess = false;
    bool payVuri = false;
    long long timeEvent = 0;
    long long promotionEnd = 0;
    std::map<int, int> goldMoneyLog;
    std::map<int, int> rubyMoneyLog;
    bool paySmsVuri = true;
    bool tablesPending = false;
    int provider = 1;
    std::map<int, int> smsGoldTable;
    std::map<int, int> smsRubyTable;
    std::map<int, int> cardGoldTable;
    std::map<int, int> cardRubyTable;
    std::map<int, int> pcardGoldTable;
    std::map<int, int> pcardRubyTable;
    std::map<std::string, int> iapGoldBySku;
    std::map<std::string, int> iapRubyBySku;
    std::map<std::string, bool> blueProviders;
    std::map<std::string, bool> molProviders;
    std::map<std::string, bool> codaProviders;
    std::map<std::string, bool> unipinProviders;
    int moneyPerRuby = 400;
    FirstPayObject firstPay;
    std::vector<std::string> iapSkus;
    // A receipt went to the server and its answer has not come yet.
    bool receiptPending = false;
    // The store purchase in progress handed us its receipt.
    bool receiptSent = false;
    std::string pendingSmsNumber;
    std::string pendingSmsText;
};
