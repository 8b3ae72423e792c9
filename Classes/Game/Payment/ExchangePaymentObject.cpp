/*
 * Holds the client's payment state and turns server replies into changes of that state and into
 * window calls. sendGetDataInfoCard asks for price tables, store amounts, event data and the
 * first-payment offer. onListenerNetwork takes the answers, drops tables, switches and offers that
 * infoRequests did not ask for, and hands the rest to the process methods. Until server tables
 * arrive, canShowGui fills built-in ones. Each filled price is also logged in reverse, amount to
 * price, so that a purchase notice, which carries only a new balance, can be traced back to the
 * money paid.
 */
#include "Game/Payment/ExchangePaymentObject.h"

#include <climits>
#include <cstdlib>

#include "CDialog.h"
#include "GALogSender.h"
#include "Game.h"
#include "Game/Hud/GUIConfirm.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Payment/GUICongratulation.h"
#include "Game/Payment/GUIExchangeGold.h"
#include "Game/Payment/GUIExchangePayment.h"
#include "Game/Payment/GUIExchangeRuby.h"
#include "Game/Payment/GUIFirstPay.h"
#include "Game/Payment/net/NotifyFirstPay.h"
#include "Game/Payment/net/NotifyPurchase.h"
#include "Game/Payment/net/ReceiveBuyItemGoogle.h"
#include "Game/Payment/net/ReceiveGetInfoIAPPayment.h"
#include "Game/Payment/net/ReceiveGetInfoPaymentUrl.h"
#include "Game/Payment/net/ReceiveInfoExchange.h"
#include "Game/Payment/net/ReceivePromoteFirstPay.h"
#include "Game/Payment/net/ReceiveReceiptAppleValidate.h"
#include "Game/Payment/net/SendBuyItemOnGoogle.h"
#include "Game/Payment/net/SendGetInfoExchange.h"
#include "Game/Payment/net/SendGetInfoIAPPayment.h"
#include "Game/Payment/net/SendGetInfoPaymentUrl.h"
#include "Gui/CToast.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Network/packet/SendGeneral.h"
#include "Network/packet/SendGetEventInfo.h"
#include "Utility/BoundedJson.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/GameConfig.h"
#include "engine/base/Log.h"

ExchangePaymentObject* ExchangePaymentObject::instance = nullptr;

namespace {

constexpr const char* kOldUserKey = "localUserOldPayment";
constexpr const char* kShowPopupKey = "showPopupPayment";

void showToast(const char* key) {
    if (guiMgr && guiMgr->toast) guiMgr->toast->showToastWithShortTime(CCLocalizedString(key, key).c_str());
}

// Writes out only on success, so a caller's default or earlier value survives a missing or
// mistyped member. Only a JSON true or false counts: 1 or "true" is refused.
bool boolMember(const rapidjson::Value& object, const char* key, bool& out) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsBool()) return false;
    out = it->value.GetBool();
    return true;
}

// Like boolMember, leaves out untouched on failure. A number that does not fit an int, such as
// 3000000000, or one written as 1.0, is refused rather than converted.
bool intMember(const rapidjson::Value& object, const char* key, int& out) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsInt()) return false;
    out = it->value.GetInt();
    return true;
}

// The three operators' booleans of an object that names the first one.
template <class Setter>
void applyOperators(const rapidjson::Value& document, const char* key, Setter set) {
    auto it = document.FindMember(key);
    // Without "VTT" the whole object is skipped, even if it names the other two operators.
    if (it == document.MemberEnd() || !it->value.IsObject() || !it->value.HasMember("VTT")) return;
    for (const char* code : {"VTT", "VNP", "VMS"}) {
        bool on = false;
        // An operator that is missing or not a boolean is not passed on, so it keeps the state it
        // had.
        if (boolMember(it->value, code, on)) set(code, on);
    }
}

// Gives 0 while there is no dataMgr. applyVersionSwitch compares this with a minimum of 1 by
// default, so switches applied that early turn payment off.
int playerLevel() {
    return dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
}

}  // namespace

// Creates the object on first use, and again after destroy has cleared the pointer. The pointer is
// set before init runs, so a share() call made during init finds this object instead of building a
// second one.
ExchangePaymentObject* ExchangePaymentObject::share() {
    if (!instance) {
        instance = new ExchangePaymentObject();
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

ExchangePaymentObject::ExchangePaymentObject() {
    blueProviders = {{"dtac", true}, {"ais12call", true}, {"truemoney", true}, {"sms", true}};
    // These values hold until a "molcard" object, or "molpay" for the sms entry, changes them.
    molProviders = {
        {"molpoint", true}, {"dtac", false}, {"ais12call", false}, {"truemoney", false}, {"sms", true}};
    // The order fixes the indexes that getIdIAPItem takes: 0 to 5 are the gold packs and 6 to 11
    // the ruby packs, so index 6 is "sku_ruby_1".
    for (int i = 1; i <= 6; ++i) iapSkus.push_back("sku_gold_" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) iapSkus.push_back("sku_ruby_" + std::to_string(i));
}

ExchangePaymentObject::~ExchangePaymentObject() {
    // Takes back the registration made in init; otherwise the listener list would keep a pointer
    // to a deleted object.
    if (game && game->clientListener) game->clientListener->removeClientListener(this);
}

// The shared pointer is cleared first, so the next share() builds a fresh object instead of
// returning a dangling one. The object must come from new, and nothing may touch its members after
// this call.
void ExchangePaymentObject::destroy() {
    if (instance == this) instance = nullptr;
    delete this;
}

void ExchangePaymentObject::init() {
    if (game && game->clientListener) game->clientListener->addClientListener(this);
}

// Drops only what belongs to a purchase in progress. Price tables, provider switches and the
// receipt flags stay as they are.
void ExchangePaymentObject::clean() {
    dealingGoogle = false;
    // A premium SMS waiting for its yes belongs to the farm that asked for it.
    pendingSmsNumber.clear();
    pendingSmsText.clear();
}

// A code the server has never mentioned counts as open; only an explicit false closes it.
// canPayProviderSea works the other way round.
bool ExchangePaymentObject::canDealingCardProvider(const std::string& code) const {
    auto it = cardProviders.find(code);
    return it == cardProviders.end() || it->second;
}

bool ExchangePaymentObject::canDealingSms(const std::string& code) const {
    auto it = smsProviders.find(code);
    return it == smsProviders.end() || it->second;
}

// Returns a pointer into this object, or null for an unknown group, which both callers below check
// for.
std::map<std::string, bool>* ExchangePaymentObject::providerGroup(int group) {
    switch (group) {
        case PROVIDER_MOL:
            return &molProviders;
        case PROVIDER_BLUE:
            return &blueProviders;
        case PROVIDER_CODA:
            return &codaProviders;
        case PROVIDER_UNIPIN:
            return &unipinProviders;
        default:
            return nullptr;
    }
}

const std::map<std::string, bool>* ExchangePaymentObject::providerGroup(int group) const {
    // The cast is sound because the other overload only picks an address and changes nothing; the
    // result becomes const again on return.
    return const_cast<ExchangePaymentObject*>(this)->providerGroup(group);
}

void ExchangePaymentObject::setPayProviderSea(bool on, const std::string& key, int group) {
    // A key not yet in the group is added, while an unknown group is ignored.
    if (auto* entries = providerGroup(group)) (*entries)[key] = on;
}

// A key is payable only if its group holds it with true. A missing key or an unknown group means
// no, so the coda and unipin entries stay closed until something sets them.
bool ExchangePaymentObject::canPayProviderSea(const std::string& key, int group) const {
    const auto* entries = providerGroup(group);
    if (!entries) return false;
    auto it = entries->find(key);
    return it != entries->end() && it->second;
}

// Can only turn dealingPayment off, never on, which is why setInfoPaymentFromJson calls it after
// reading "customPayment".
void ExchangePaymentObject::applyVersionSwitch(const rapidjson::Value& document) {
    int threshold = 0;
    if (intMember(document, "testVer", threshold)) {
        const int running = GameConfig::shared()->getCurrentVersion();
        bool publisher = false;
        boolMember(document, "testPublisher", publisher);
        // Without "testPublisher" the version stored by savePaymentOldUser is compared, or the
        // running one if none is stored. With "testVer" 120 and running version 120, an account
        // stored as new holds 120 and is closed, while an existing one holds 119 and passes. With
        // "testPublisher" true both compare 120 and are closed.
        const int version =
            publisher ? running : DataUtility::sharedUserDefault()->getIntegerForKey(kOldUserKey, running);
        if (version >= threshold) dealingPayment = false;
    }
    int minLevel = 1;
    // An absent "localLevel" leaves the minimum at 1.
    intMember(document, "localLevel", minLevel);
    if (playerLevel() < minLevel) dealingPayment = false;
}

// Walks keys up to a null pointer, so each list passed in must end with nullptr or the loop runs
// past the array. Keys missing from the object keep their current state.
void ExchangePaymentObject::applyProviderObject(const rapidjson::Value& object, const char* const* keys,
                                                int group) {
    for (; *keys; ++keys) {
        bool on = false;
        if (boolMember(object, *keys, on)) setPayProviderSea(on, *keys, group);
    }
}

// Applies a document of switches on top of the current state. Apart from the version and level
// check, a member that is absent or of the wrong type changes nothing, so a partial document is
// allowed.
void ExchangePaymentObject::setInfoPaymentFromJson(const rapidjson::Value& document) {
    if (!document.IsObject()) return;
    bool on = false;
    if (boolMember(document, "customPayment", on)) setDealingPayment(on);
    applyVersionSwitch(document);
    applyOperators(document, "mcard",
                   [this](const char* code, bool value) { setActiveProvider(code, value); });
    if (boolMember(document, "vuri", on)) setCanPayVuri(on);
    if (boolMember(document, "smsVuri", on)) setCanPaySmsVuri(on);
    if (boolMember(document, "canVote", on) && game) game->setCanVoteTillora(on);
    applyOperators(document, "sms",
                   [this](const char* code, bool value) { setActiveSmsProvider(code, value); });
    if (boolMember(document, "atm", on)) setActiveProvider("atm", on);
    if (boolMember(document, "pcard", on)) setActiveProvider("PC", on);
    // Sets provider to 1 when on. When off it becomes 3 for language version 5 and 2 for the
    // others. Only version 5 also opens or closes the MOL sms entry here.
    if (boolMember(document, "molpay", on)) {
        const bool myanmar = ConfigBuild::LANGUAGE_VERSION == 5;
        if (on) {
            provider = 1;
            if (myanmar) setPayProviderSea(true, "sms", PROVIDER_MOL);
        } else if (myanmar) {
            provider = 3;
            setPayProviderSea(false, "sms", PROVIDER_MOL);
        } else {
            provider = 2;
        }
    }
    // For "coda" and "unipin" presence alone opens the sms entry; the value is not read.
    if (document.HasMember("coda")) setPayProviderSea(true, "sms", PROVIDER_CODA);
    if (document.HasMember("unipin")) setPayProviderSea(true, "sms", PROVIDER_UNIPIN);
    // As with the operators, the object counts only if it names a marker member, here "dtac".
    auto blue = document.FindMember("bluecard");
    if (blue != document.MemberEnd() && blue->value.IsObject() && blue->value.HasMember("dtac")) {
        static const char* const keys[] = {"dtac", "ais12call", "truemoney", "sms", nullptr};
        applyProviderObject(blue->value, keys, PROVIDER_BLUE);
    }
    // Read after "molpay", so an "sms" boolean in this object has the last word over the one set
    // there.
    auto mol = document.FindMember("molcard");
    if (mol != document.MemberEnd() && mol->value.IsObject() && mol->value.HasMember("dtac")) {
        static const char* const keys[] = {"dtac", "molpoint", "ais12call", "truemoney", "sms", nullptr};
        applyProviderObject(mol->value, keys, PROVIDER_MOL);
    }
}

// Records once which version the account counts as having started with, for applyVersionSwitch to
// compare. With running version 120 an existing account stores 119 and a new one 120.
void ExchangePaymentObject::savePaymentOldUser(bool existingAccount) {
    DataUtility* store = DataUtility::sharedUserDefault();
    // A stored version is never overwritten; otherwise each later update would move the account's
    // starting version forward.
    if (store->getIntegerForKey(kOldUserKey, 0) > 0) return;
    const int running = GameConfig::shared()->getCurrentVersion();
    store->setIntegerForKey(kOldUserKey, existingAccount ? running - 1 : running);
    store->flush();
}

// Opens the sequence that sendReceiptGoogle and onStorePurchaseEnded complete. receiptSent must be
// reset here, so that a receipt from an earlier purchase does not hide the failure of this one.
void ExchangePaymentObject::onStorePurchaseStarted() {
    dealingGoogle = true;
    receiptSent = false;
}

void ExchangePaymentObject::onStorePurchaseEnded() {
    // The host closes every purchase with this call; one whose receipt never came to us was
    // cancelled or failed in the store, and nothing will be credited for it.
    if (dealingGoogle && !receiptSent) showToast("text_purchase_not_completed");
    // Cleared only after the check above, which needs both flags. If clean() ran during the
    // purchase, dealingGoogle is already false and no message appears.
    dealingGoogle = false;
    receiptSent = false;
}

bool ExchangePaymentObject::isPromotionRunning() const {
    return promotionEnd > GameClock::now();
}

// The bonuses are set to 0 before setEvent, so whatever it redraws already sees amounts without a
// bonus.
void ExchangePaymentObject::endPromotion() {
    promotionEnd = 0;
    paramEventGold = 0;
    paramEventRubi = 0;
    setEvent(false, 0);
}

// Takes the time left and stores the moment the event ends, counted on GameClock. Every report
// renews that moment, even when the active state is unchanged.
void ExchangePaymentObject::setEvent(bool active, long remainingSeconds) {
    const bool changed = event != active;
    event = active;
    timeEvent = GameClock::now() + remainingSeconds;
    // The payment windows close so that their amounts are drawn again with the event; a report
    // that changes nothing leaves them, or the window the first report opened by itself would close
    // at the next one (the farm load asks again at once).
    if (changed && ConfigBuild::LANGUAGE_VERSION == 0) {
        if (guiMgr && guiMgr->exchangePayment) guiMgr->exchangePayment->updateNotifyEvent();
    } else if (changed && ConfigBuild::LANGUAGE_VERSION == 1 && guiMgr) {
        if (guiMgr->exchangeGold) guiMgr->exchangeGold->hide();
        if (guiMgr->exchangeRuby) guiMgr->exchangeRuby->hide();
    }
    DataUtility* store = DataUtility::sharedUserDefault();
    // The flag is kept in the user store, so the window opens by itself once per event, even
    // across restarts. The first active report opens it and sets the flag, later ones find it set,
    // and an inactive report clears it for the next event.
    const bool shown = store->getBoolForKey(kShowPopupKey, false);
    if (active && !shown) {
        // Comes after the hide calls above, so the window opened here is not closed again by the
        // same report.
        showGuiPayment(false, false, false);
        store->setBoolForKey(kShowPopupKey, true);
        store->flush();
    } else if (!active && shown) {
        store->setBoolForKey(kShowPopupKey, false);
        store->flush();
    }
}

// Chooses the window by language version: version 1 has separate gold and ruby windows, versions 0
// and 2 to 5 share one, and any other shows nothing. The third argument is ignored.
void ExchangePaymentObject::showGuiPayment(bool smsTab, bool gold, bool) {
    if (!guiMgr) return;
    switch (ConfigBuild::LANGUAGE_VERSION) {
        case 1:
            if (gold) {
                if (guiMgr->exchangeGold) guiMgr->exchangeGold->show();
            } else if (guiMgr->exchangeRuby) {
                guiMgr->exchangeRuby->show();
            }
            return;
        case 4:
            // In this version ruby always opens on the sms tab; the caller's choice counts only
            // for gold.
            if (guiMgr->exchangePayment) guiMgr->exchangePayment->showGui(gold ? smsTab : true, gold);
            return;
        case 0:
        case 2:
        case 3:
        case 5:
            if (guiMgr->exchangePayment) guiMgr->exchangePayment->showGui(smsTab, gold);
            return;
        default:
            return;
    }
}

// More than a query: while tablesPending is set, each call replaces all six price tables with the
// built-in ones, so a window can open before the server answers. The flag stays set until
// processInfoData takes a good reply. With no tables pending, the answer depends on waitingReply
// alone.
bool ExchangePaymentObject::canShowGui() {
    if (!dealingPayment) return false;
    if (tablesPending) {
        processInfoDataDefault();
        return true;
    }
    return !waitingReply;
}

// Versions without a currency here, version 1 among them, give an empty string.
std::string ExchangePaymentObject::getCurrencyUnit() const {
    switch (ConfigBuild::LANGUAGE_VERSION) {
        case 0:
            return "VND";
        case 2:
            return "IDR";
        case 3:
            return "THB";
        case 4:
            return "MYR";
        case 5:
            return "MMK";
        default:
            return "";
    }
}

// Sends four requests. Those for tables, store amounts and the offer must be noted in
// infoRequests, because onListenerNetwork drops their answers otherwise. The event question is
// noted with game->askSession instead.
void ExchangePaymentObject::sendGetDataInfoCard() {
    waitingReply = true;
    SendGetInfoExchange tables;
    tables.putData(ConfigBuild::LANGUAGE_VERSION);
    sendRequest(tables);
    infoRequests.sent(cmd::kGetInfoExchange);
    SendGetInfoIAPPayment products;
    products.putData(2);
    sendRequest(products);
    infoRequests.sent(cmd::kGetInfoIapPayment);
    // From here until a good table reply, canShowGui works from the built-in tables.
    tablesPending = true;
    SendGetEventInfo eventInfo;
    eventInfo.putData();
    sendRequest(eventInfo);
    if (game) game->askSession(cmd::kGetEventInfo);
    SendGeneral offer;
    offer.setCommandId(cmd::kPromoteFirstPay);
    offer.putData();
    sendRequest(offer);
    infoRequests.sent(cmd::kPromoteFirstPay);
}

// The answer is a JSON document of switches that ends up in setInfoPaymentFromJson. It has to be
// noted as sent, like the requests above.
void ExchangePaymentObject::doSendInfoPaymentUrl() {
    SendGetInfoPaymentUrl request;
    request.putData();
    sendRequest(request);
    infoRequests.sent(cmd::kGetInfoPaymentUrl);
}

namespace {
// kUseCardTelco, kGetLinkPayAtm and kInfoPaySea have no case of their own in onListenerNetwork;
// they pass through its default branch to the method for the language version.
const ListenedCommands& kListened = ListenedCommands::declare(
    "ExchangePaymentObject", ReplySocket::game,
    {cmd::kReceiptApple, cmd::kNotifyPurchase, cmd::kGetInfoExchange, cmd::kBuyItemOnGoogle,
     cmd::kGetInfoPaymentUrl, cmd::kGetInfoIapPayment, cmd::kPromoteFirstPay, cmd::kNotifyFirstPay,
     cmd::kOtpVerifyPaymentSea, cmd::kUseCardTelco, cmd::kGetLinkPayAtm, cmd::kInfoPaySea});
}  // namespace

const ListenedCommands& ExchangePaymentObject::listenedCommands() const {
    return kListened;
}

// Returns true once a command is dealt with, including when its reply is unreadable or dropped.
// Cases that break also end the wait by clearing waitingReply; cases that return directly leave it
// as it was.
bool ExchangePaymentObject::onListenerNetwork(int command, const char* payload, int length) {
    // The tables, switches and offers are taken only as the answers to the game's own questions.
    const bool info = command == cmd::kGetInfoExchange || command == cmd::kGetInfoPaymentUrl ||
                      command == cmd::kGetInfoIapPayment || command == cmd::kPromoteFirstPay;
    if (info && !infoRequests.answered(command)) return true;
    switch (command) {
        case cmd::kReceiptApple: {
            ReceiveReceiptAppleValidate reply(payload, length);
            if (readReply(reply, ReplyBody::wholeOrRefused)) processValidReceiptApple(&reply);
            break;
        }
        case cmd::kNotifyPurchase: {
            // Sets the balance whatever its error byte: without its body it carries no balance to set.
            NotifyPurchase notice(payload, length);
            if (readReply(notice, ReplyBody::whole)) processNotifyPurchace(&notice);
            break;
        }
        case cmd::kGetInfoExchange: {
            ReceiveInfoExchange reply(payload, length);
            // A refused or unreadable reply leaves tablesPending set, so canShowGui goes on with
            // the built-in tables even though the wait ends.
            if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0)
                processInfoData(&reply);
            break;
        }
        case cmd::kBuyItemOnGoogle: {
            ReceiveBuyItemGoogle reply(payload, length);
            if (readReply(reply, ReplyBody::wholeOrRefused)) processReceiveBuyItemGoogle(&reply);
            break;
        }
        case cmd::kGetInfoPaymentUrl: {
            ReceiveGetInfoPaymentUrl reply(payload, length);
            if (readReply(reply, ReplyBody::wholeOrRefused)) {
                rapidjson::Document doc;
                // A body that does not parse leaves all switches unchanged.
                if (boundedjson::parse(doc, reply.json)) setInfoPaymentFromJson(doc);
            }
            break;
        }
        case cmd::kGetInfoIapPayment: {
            ReceiveGetInfoIAPPayment reply(payload, length);
            if (readReply(reply, ReplyBody::wholeOrRefused)) processGetInfoIAPPayment(&reply);
            // Returns instead of breaking, so that the store amounts do not end the wait for the
            // price tables.
            return true;
        }
        case cmd::kPromoteFirstPay: {
            ReceivePromoteFirstPay reply(payload, length);
            if (!readReply(reply, ReplyBody::wholeOrRefused)) return true;
            firstPay.processInfoData(&reply);
            if (guiMgr && guiMgr->firstPay) guiMgr->firstPay->showGui();
            return true;
        }
        case cmd::kNotifyFirstPay: {
            // Grants the offer's rewards: without its body the notice names no first payment.
            NotifyFirstPay notice(payload, length);
            if (readReply(notice, ReplyBody::whole)) firstPay.addGift(notice.ruby);
            return true;
        }
        case cmd::kOtpVerifyPaymentSea: {
            ReceiveGeneral reply(payload, length);
            if (readReply(reply, ReplyBody::wholeOrRefused)) processVerifyOtp(&reply);
            return true;
        }
        default:
            // Language versions 0 and 2 to 5 have their own handlers for the remaining commands;
            // in any other version the command is reported as not handled.
            if (ConfigBuild::LANGUAGE_VERSION == 0) return onListenerNetworkVn(command, payload, length);
            if (ConfigBuild::LANGUAGE_VERSION >= 2 && ConfigBuild::LANGUAGE_VERSION <= 5)
                return onListenerNetworkSea(command, payload, length);
            return false;
    }
    waitingReply = false;
    return true;
}

// Price tables.

void ExchangePaymentObject::putMapMoneyToLog(bool isGold, int amount, int price) {
    (isGold ? goldMoneyLog : rubyMoneyLog)[amount] = price;
}

// Reads an object of price names and amounts. An entry "10000": 20 gives table[10000] = 20 and, in
// the gold or ruby log, 20 leading back to 10000. It adds to the table without clearing it, so
// callers must empty it first.
void ExchangePaymentObject::fillTable(const std::string& json, std::map<int, int>& table, bool isGold) {
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, json) || !doc.IsObject()) {
        eng::log("price table is not a JSON object, left empty");
        return;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        if (!it->value.IsInt()) continue;  // an amount of another type is skipped
        // The price is the name's leading digits (0 without any); a price or amount below 0, or a
        // price past the int range, names no pack.
        const long long price = std::strtoll(it->name.GetString(), nullptr, 10);
        const int amount = it->value.GetInt();
        // strtoll stops at the largest long long when the digits overflow, so an overlong name is
        // caught by the INT_MAX test too. These checks must precede the cast to int below.
        if (price < 0 || price > INT_MAX || amount < 0) {
            eng::log("price table entry out of range, left out");
            continue;
        }
        // A repeated price keeps its first amount, because emplace does not overwrite. The log
        // behaves the other way: for a repeated amount the last price wins.
        table.emplace(static_cast<int>(price), amount);
        putMapMoneyToLog(isGold, amount, static_cast<int>(price));
    }
}

// Replaces all six tables with the server's. The two reverse logs are not cleared, so an amount
// from earlier tables can still be traced to a price.
void ExchangePaymentObject::processInfoData(ReceiveInfoExchange* reply) {
    tablesPending = false;
    for (auto* table :
         {&smsGoldTable, &smsRubyTable, &cardGoldTable, &cardRubyTable, &pcardGoldTable, &pcardRubyTable})
        table->clear();
    // The three ruby tables share one log, so the fill order matters. If sms sells 110 for 10000
    // and cards sell it for 50000, the card price, written later, is the one getMoneyByRubyAdded
    // finds.
    fillTable(reply->smsRuby, smsRubyTable, false);
    fillTable(reply->smsGold, smsGoldTable, true);
    fillTable(reply->cardGold, cardGoldTable, true);
    fillTable(reply->cardRuby, cardRubyTable, false);
    fillTable(reply->pcardGold, pcardGoldTable, true);
    fillTable(reply->pcardRuby, pcardRubyTable, false);
    // The bank link's figure is a price: one not above 0 keeps the figure held.
    if (reply->moneyPerRuby > 0)
        moneyPerRuby = reply->moneyPerRuby;
    else
        eng::log("money per ruby %d refused", reply->moneyPerRuby);
    if (guiMgr && guiMgr->exchangePayment) guiMgr->exchangePayment->hide();
}

// Logs every entry as ruby, so it suits ruby tables only.
void ExchangePaymentObject::fillDefaultTable(std::map<int, int>& table, const std::map<int, int>& entries) {
    for (const auto& [price, amount] : entries) {
        table.emplace(price, amount);
        putMapMoneyToLog(false, amount, price);
    }
}

// Fills only ruby tables; the gold ones are left empty. Within one language version no amount here
// has two different prices: 110 costs 50000 in both card tables of version 0. Keep it so when
// editing, or the reverse log will hold only the price filled last.
void ExchangePaymentObject::processInfoDataDefault() {
    for (auto* table :
         {&smsGoldTable, &smsRubyTable, &cardGoldTable, &cardRubyTable, &pcardGoldTable, &pcardRubyTable})
        table->clear();
    static const std::map<int, int> homeCards = {{10000, 20},   {20000, 42},   {30000, 66},   {50000, 110},
                                                 {100000, 230}, {200000, 480}, {300000, 720}, {500000, 1250}};
    switch (ConfigBuild::LANGUAGE_VERSION) {
        case 0:
            fillDefaultTable(smsRubyTable, {{5000, 5}, {10000, 14}, {15000, 23}});
            fillDefaultTable(cardRubyTable, homeCards);
            fillDefaultTable(pcardRubyTable, {{20000, 42},
                                              {50000, 110},
                                              {60000, 132},
                                              {100000, 230},
                                              {120000, 282},
                                              {200000, 480},
                                              {500000, 1250}});
            // Only version 0 sets this rate here; the other versions keep the value already held.
            moneyPerRuby = 400;
            break;
        case 2:
            fillDefaultTable(smsRubyTable, {{3000, 2}, {5000, 5}, {10000, 14}, {20000, 30}, {50000, 80}});
            fillDefaultTable(cardRubyTable, homeCards);
            break;
        case 3:
            fillDefaultTable(smsRubyTable,
                             {{10, 10}, {30, 42}, {50, 80}, {100, 170}, {150, 270}, {300, 570}, {500, 1000}});
            fillDefaultTable(cardRubyTable, {{50, 100},
                                             {60, 126},
                                             {90, 198},
                                             {100, 220},
                                             {150, 345},
                                             {200, 480},
                                             {300, 720},
                                             {500, 1250},
                                             {1000, 2500}});
            break;
        case 4:
            fillDefaultTable(smsRubyTable, {{3, 32}, {5, 54}, {10, 110}, {30, 360}, {50, 613}});
            fillDefaultTable(cardRubyTable, {{10, 100},
                                             {20, 210},
                                             {30, 330},
                                             {40, 460},
                                             {50, 600},
                                             {100, 1250},
                                             {200, 2800},
                                             {300, 4350},
                                             {500, 7500}});
            break;
        case 5:
            fillDefaultTable(smsRubyTable,
                             {{300, 32}, {500, 54}, {1000, 110}, {3000, 360}, {5000, 613}, {10000, 1300}});
            break;
        default:
            break;
    }
}

// Works back from a credited amount to the money paid: it removes the event bonus, then looks up
// the pack's price. With a ruby bonus of 50, a credit of 165 gives 165 * 100 / 150 = 110, which
// the built-in version 0 tables price at 50000. Returns 0 when no price can be told.
int ExchangePaymentObject::getMoneyByRubyAdded(bool isGold, int added) const {
    if (added <= 0) return 0;
    // 64-bit: a large credit times 100 does not fit an int.
    const long long bonus = (isGold ? paramEventGold : paramEventRubi) + 100LL;
    // An event value of -100 or lower would make the divisor zero or negative.
    if (bonus <= 0) return 0;
    const long long base = static_cast<long long>(added) * 100 / bonus;
    const auto& log = isGold ? goldMoneyLog : rubyMoneyLog;
    // With a negative event value base can be larger than added and pass the int range, so it is
    // tested before the cast.
    auto it = base <= INT32_MAX ? log.find(static_cast<int>(base)) : log.end();
    if (it != log.end()) return it->second;
    // The rate below is per ruby, so gold without a logged pack has no price.
    if (isGold) return 0;
    // Ruby outside the known packs is priced by the rate, but only for multiples of 50000 above
    // 50000. At a rate of 400, 250 ruby gives 100000, while 125 gives exactly 50000 and returns 0.
    const long long money = base * moneyPerRuby;
    return money > 50000 && money % 50000 == 0 && money <= INT32_MAX ? static_cast<int>(money) : 0;
}

void ExchangePaymentObject::processGetInfoIAPPayment(ReceiveGetInfoIAPPayment* reply) {
    // Both maps are emptied before parsing, so a bad document leaves its own map empty instead of
    // keeping old amounts, and the other document is still read.
    iapGoldBySku.clear();
    iapRubyBySku.clear();
    for (auto [json, table] :
         {std::pair{&reply->goldBySku, &iapGoldBySku}, std::pair{&reply->rubyBySku, &iapRubyBySku}}) {
        rapidjson::Document doc;
        if (!boundedjson::parse(doc, *json) || !doc.IsObject()) {
            eng::log("store amounts are not a JSON object, left empty");
            continue;
        }
        for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
            if (!it->value.IsInt()) continue;
            // An amount below 0 is no pack to show (0 means the built-in amount).
            if (it->value.GetInt() < 0) {
                eng::log("store amount %d refused", it->value.GetInt());
                continue;
            }
            table->emplace(it->name.GetString(), it->value.GetInt());
        }
    }
}

// An unknown product gives 0, the same as an amount the server sent as 0, so callers cannot tell
// the two apart. The ruby lookup below follows the same rule.
int ExchangePaymentObject::getGoldIAPByIdSku(const std::string& productId) const {
    auto it = iapGoldBySku.find(productId);
    return it == iapGoldBySku.end() ? 0 : it->second;
}

int ExchangePaymentObject::getRubyIAPByIdSku(const std::string& productId) const {
    auto it = iapRubyBySku.find(productId);
    return it == iapRubyBySku.end() ? 0 : it->second;
}

std::string ExchangePaymentObject::getIdIAPItem(int index) const {
    // An index outside the list gives an empty string instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(iapSkus.size())) return "";
    return iapSkus[index];
}

// Store purchase and purchase notice.

void ExchangePaymentObject::sendReceiptGoogle(const char* purchaseData, const char* signature) {
    // Set here as well as in onStorePurchaseStarted, so a receipt that arrives without that call
    // still counts as a purchase in progress.
    setDealingGoogle(true);
    // The two flags end differently: receiptPending lasts until the server answers, while
    // receiptSent tells onStorePurchaseEnded that the store delivered a receipt.
    receiptPending = true;
    receiptSent = true;
    SendBuyItemOnGoogle request(purchaseData ? purchaseData : "", signature ? signature : "",
                                std::to_string(GameConfig::shared()->getStoreType()));
    request.putData();
    sendRequest(request);
    showToast("txt_system_processing");
}

void ExchangePaymentObject::processReceiveBuyItemGoogle(ReceiveBuyItemGoogle* reply) {
    eng::log("receive GoogleIAP done");
    // Cleared for a refusal too, since either answer settles the receipt.
    receiptPending = false;
    if (reply->getErrorCode() != 0) {
        // Refused receipts stay unconsumed, so the store hands the purchase over again and the player
        // is not charged for nothing; nothing is credited.
        eng::log("store receipt refused by the server (error %d)", reply->getErrorCode());
        showToast("text_card_payment_unsuccess");
        return;
    }
    // Reached only when the server accepted the receipt. No balance changes here; the new total
    // comes with the purchase notice.
    CDialog::shared()->consumePurchase(reply->first.c_str(), reply->second.c_str());
}

// The notice carries the new total, not the amount bought, so the credit is the difference from
// the balance held. With 1000 ruby held and 1110 in the notice, 110 were added.
void ExchangePaymentObject::processNotifyPurchace(NotifyPurchase* notice) {
    if (!dataMgr) return;
    UserInfo* me = dataMgr->getMyInfo();
    int money = 0;
    if (notice->kind == "gold") {
        // Must be computed before setGold, or the difference would always be 0. The subtraction is
        // done in 64 bits because two ints can differ by more than an int holds.
        const long long added = static_cast<long long>(notice->gold) - me->getGold();
        money = added > INT32_MAX ? 0 : getMoneyByRubyAdded(true, static_cast<int>(added));
        me->setGold(notice->gold);
        askBalance(Balance::gold);
    } else {
        // Every kind other than "gold" is treated as ruby. The order is the same: difference
        // first, then the new balance.
        const long long added = static_cast<long long>(notice->ruby) - me->getXu();
        money = added > INT32_MAX ? 0 : getMoneyByRubyAdded(false, static_cast<int>(added));
        me->setXu(notice->ruby);
        askBalance(Balance::ruby);
    }
    // A credit with no known price, or a total that did not rise, gives 0 and reports no revenue.
    if (money > 0) GALogSender::share()->sendEventRevenueAdjust(kRevenueToken, money);
    // Balance and revenue are handled above this check, so they do not depend on any window
    // existing.
    if (!guiMgr) return;
    if (guiMgr->goldInfo) guiMgr->goldInfo->updateGold();
    eng::log("processNotifyPurchase");
    if (guiMgr->congratulation) guiMgr->congratulation->show();
    if (guiMgr->exchangePayment) guiMgr->exchangePayment->hide();
    if (guiMgr->exchangeGold) guiMgr->exchangeGold->hide();
    if (guiMgr->exchangeRuby) guiMgr->exchangeRuby->hide();
}

void ExchangePaymentObject::processValidReceiptApple(ReceiveReceiptAppleValidate* reply) {
    // This client never asks for that check: an answer that matches no receipt of ours is ignored.
    if (reply->getErrorCode() != 0 || !receiptPending) return;
    // Cleared at once, so a repeated answer shows no second congratulation.
    receiptPending = false;
    if (guiMgr && guiMgr->congratulation) guiMgr->congratulation->show();
    setDealingGoogle(false);
}
