/*
 * Bridges the game and the host platform in both directions. Outgoing calls turn C strings into
 * std::string and hand them to UtilityHelper for dialogs, links, mail and store purchases.
 * Incoming events reach the game through the handlers that registerNatives installs at launch;
 * they pass purchases on to the payment object, and send the download source to the server or keep
 * the referrer.
 */
#include "CDialog.h"

#include <cstdlib>
#include <string>

#include "Game/Payment/ExchangePaymentObject.h"
#include "Network/SendPacket.h"
#include "SendSourceDownload.h"
#include "Utility/ConfigBuild.h"
#include "Utility/GameConfig.h"
#include "engine/base/Log.h"
#include "host/Natives.h"
#include "host/UtilityHelper.h"

using host::UtilityHelper;

CDialog* CDialog::_dialog = nullptr;
// Stays 0 until onSendReferrer stores a value.
int CDialog::_referrer = 0;

namespace {
// Building a std::string from a null pointer is undefined, so null becomes an empty string before
// it reaches the host helper or the log.
std::string text(const char* s) {
    return s ? s : "";
}

// The game's fan pages: one for the home market, one for every other.
constexpr const char* kFanpageHome = "https://www.facebook.com/tillora.vn";
// Each page has a web address and an app address, which showFanpage passes together.
constexpr const char* kFanpageHomeApp = "fb//page/100000000000001";
constexpr const char* kFanpageInter = "https://www.facebook.com/tillora.inter";
constexpr const char* kFanpageInterApp = "fb//page/100000000000002";
}  // namespace

CDialog* CDialog::shared() {
    // Made on first use; after purge the next call makes a new one.
    if (!_dialog) _dialog = new CDialog();
    return _dialog;
}

void CDialog::purge() {
    delete _dialog;
    _dialog = nullptr;
}

// Has to run before the host reports an event, which is why launch calls it before the first scene
// exists. The handlers capture nothing and look up the shared objects when they run, so they stay
// valid if those objects are made later.
void CDialog::registerNatives() {
    host::Natives::Handlers handlers;
    // The first value, a 64-bit number, is not passed on; only the two that follow reach the
    // callback.
    handlers.onFinishDialog = [](int64_t, int32_t a, int32_t b) {
        CDialog::shared()->processDialogCallback(a, b);
    };
    handlers.sendBuyItemToServer = [](const std::string& a, const std::string& b, const std::string& c) {
        onSendBuyItemToServer(a.c_str(), b.c_str(), c.c_str());
    };
    // The host's names differ from the payment object's: resetDealing reports that a store
    // purchase ended and setupDealing that one started.
    handlers.resetDealing = [] { ExchangePaymentObject::share()->onStorePurchaseEnded(); };
    handlers.setupDealing = [] { ExchangePaymentObject::share()->onStorePurchaseStarted(); };
    handlers.setupNotSuccess = [] { ExchangePaymentObject::share()->setSetupNotSuccess(true); };
    handlers.sendSourceDownload = [](const std::string& t) { onSendSourceDownload(t.c_str()); };
    handlers.sendReferrer = [](const std::string& t) { onSendReferrer(t.c_str()); };
    host::Natives::setHandlers(std::move(handlers));
}

void CDialog::showOKDialog(int tag, const char* a, const char* b, const char* c) {
    // The tag is widened to the 64-bit type the host helper takes.
    UtilityHelper::showOkDialog(text(a), text(b), text(c), static_cast<int64_t>(tag));
}

void CDialog::showYesNoDialog(int tag, const char* a, const char* b, const char* c, const char* d) {
    UtilityHelper::showYesNoDialog(text(a), text(b), text(c), text(d), static_cast<int64_t>(tag));
}

void CDialog::showToastWithLongTime(const char* t) {
    UtilityHelper::showLongToast(text(t));
}
void CDialog::showToastWithShortTime(const char* t) {
    UtilityHelper::showShortToast(text(t));
}
void CDialog::openLink(const char* url) {
    UtilityHelper::openLink(text(url));
}

void CDialog::setLinkGoldIndo(const char* url) {
    eng::log("#################################%s ", text(url).c_str());
    UtilityHelper::setLinkGoldIndo(text(url));
}

void CDialog::setLinkRubyIndo(const char* url) {
    eng::log("#################################%s ", text(url).c_str());
    UtilityHelper::setLinkRubyIndo(text(url));
}

void CDialog::openWebviewPayIndo(const char* url) {
    eng::log("#################################%s ", text(url).c_str());
    UtilityHelper::showLinkPaymentIndo(text(url));
}

void CDialog::showLinkPaymentGold() {
    UtilityHelper::showLinkPaymentGold();
}
void CDialog::showLinkPaymentRuby() {
    UtilityHelper::showLinkPaymentRuby();
}

void CDialog::openFacebookLink(const char* webAddress, const char* appLink) {
    UtilityHelper::openFacebookLink(text(webAddress), text(appLink));
}

void CDialog::sendMail(const char* address, const char* subject, const char* body) {
    // The body carries the player's device data: it stays out of the log.
    eng::log("sendMail %s, %s", text(address).c_str(), text(subject).c_str());
    UtilityHelper::sendMail(text(address), text(subject), text(body));
}

void CDialog::sendToSupportApp(const char* a, const char* b, const char* c) {
    eng::log("sendToSupportApp");
    UtilityHelper::sendToSupportApp(text(a), text(b), text(c));
}

void CDialog::consumeBegin() {
    UtilityHelper::consumeBegin();
}

void CDialog::sendBuyItemGooglePlay(const char* productId) {
    UtilityHelper::sendBuyItemGooglePlay(text(productId));
    // The store takes the player out of the game, and this mark tells
    // AppDelegate::onEnterForeground not to treat the return as an ordinary one. It is cleared
    // there after one use.
    ExchangePaymentObject::share()->returningFromPayment = true;
}

void CDialog::consumePurchase(const char* a, const char* b) {
    eng::log("consumePurchase");
    UtilityHelper::consumePurchase(text(a), text(b));
}

void CDialog::sendLogLogin(const char* a, const char* b, const char* c, const char* d) {
    eng::log("sendLogLogin");
    UtilityHelper::sendLogLogin(text(a), text(b), text(c), text(d));
}

void CDialog::sendReadyHandle() {
    eng::log("sendReadyHandle");
    UtilityHelper::sendReadyHandle();
}

void CDialog::showFanpage() {
    // Language version 0 is the home market; any other value gets the international page.
    if (ConfigBuild::LANGUAGE_VERSION == 0) {
        openFacebookLink(kFanpageHome, kFanpageHomeApp);
    } else {
        openFacebookLink(kFanpageInter, kFanpageInterApp);
    }
}

void CDialog::processDialogCallback(int, int) {}

void CDialog::onSendBuyItemToServer(const char* a, const char* b, const char* c) {
    // The purchase data and its signature are the player's receipt: they stay out of the log.
    eng::log("SendBuyItemToGoogle");
    // The payment object takes over from here and sends the receipt.
    ExchangePaymentObject::share()->sendReceiptGoogle(b, c);
}

void CDialog::onSendSourceDownload(const char* t) {
    // atoi reads leading digits and gives 0 when there are none, so null or empty text counts as
    // type 0, and "12x" would count as 12.
    int type = std::atoi(text(t).c_str());
    eng::log("sendSourceDownload");
    eng::log("sourceDownloadType %s", text(t).c_str());
    // Kept in the configuration as well as sent, so the game can read the type later without
    // asking the server.
    GameConfig::shared()->setSourceType(type);
    SendSourceDownload packet;
    packet.putData(type);
    sendRequest(packet);
}

void CDialog::onSendReferrer(const char* t) {
    int type = std::atoi(text(t).c_str());
    eng::log("sendSourceDownload");
    eng::log("sourceDownloadType %s", text(t).c_str());
    // The referrer is only remembered here; unlike the download source, it sends no packet.
    _referrer = type;
    eng::log("sourceDownloadType %d %d", type, type);
}
