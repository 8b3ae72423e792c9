#include "host/UtilityHelper.h"

#include "host/HostBridge.h"

namespace host {

namespace {
constexpr const char* kS1 = "(Ljava/lang/String;)V";
constexpr const char* kS2 = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kS3 = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kS4 = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kVoid = "()V";

void call(const char* method, const char* signature, std::vector<Value> args = {}) {
    HostBridge::call(UtilityHelper::kClass, method, signature, args);
}
}  // namespace

void UtilityHelper::showOkDialog(const std::string& a, const std::string& b, const std::string& c,
                                 int64_t tag) {
    call("showOkDialog", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V", {a, b, c, tag});
}

void UtilityHelper::showYesNoDialog(const std::string& a, const std::string& b, const std::string& c,
                                    const std::string& d, int64_t tag) {
    call("showYesNoDialog", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
         {a, b, c, d, tag});
}

void UtilityHelper::showLongToast(const std::string& text) {
    call("showLongToast", kS1, {text});
}
void UtilityHelper::showShortToast(const std::string& text) {
    call("showShortToast", kS1, {text});
}
void UtilityHelper::openLink(const std::string& url) {
    call("openLink", kS1, {url});
}
void UtilityHelper::setLinkGoldIndo(const std::string& url) {
    call("setLinkGoldIndo", kS1, {url});
}
void UtilityHelper::setLinkRubyIndo(const std::string& url) {
    call("setLinkRubyIndo", kS1, {url});
}
void UtilityHelper::showLinkPaymentIndo(const std::string& url) {
    call("showLinkPaymentIndo", kS1, {url});
}
void UtilityHelper::showLinkPaymentGold() {
    call("showLinkPaymentGold", kVoid);
}
void UtilityHelper::showLinkPaymentRuby() {
    call("showLinkPaymentRuby", kVoid);
}

void UtilityHelper::openFacebookLink(const std::string& webAddress, const std::string& appLink) {
    call("openFacebookLink", kS2, {webAddress, appLink});
}

void UtilityHelper::sendMail(const std::string& address, const std::string& subject,
                             const std::string& body) {
    call("sendMail", kS3, {address, subject, body});
}

void UtilityHelper::sendToSupportApp(const std::string& a, const std::string& b, const std::string& c) {
    call("sendToSupportApp", kS3, {a, b, c});
}

void UtilityHelper::consumeBegin() {
    call("consumeBegin", kVoid);
}

void UtilityHelper::sendBuyItemGooglePlay(const std::string& productId) {
    call("sendBuyItemGooglePlay", kS1, {productId});
}

void UtilityHelper::consumePurchase(const std::string& a, const std::string& b) {
    call("consumePurchase", kS2, {a, b});
}

void UtilityHelper::sendLogLogin(const std::string& a, const std::string& b, const std::string& c,
                                 const std::string& d) {
    call("sendLogLogin", kS4, {a, b, c, d});
}

void UtilityHelper::sendReadyHandle() {
    call("sendReadyHandle", kVoid);
}

void UtilityHelper::addNotify(const std::string& text, int64_t time) {
    call("addNotify", "(Ljava/lang/String;J)V", {text, time});
}

void UtilityHelper::showNotify() {
    call("showNotify", kVoid);
}
void UtilityHelper::cancelAllNotification() {
    call("cancelAllNotification", kVoid);
}

}  // namespace host
