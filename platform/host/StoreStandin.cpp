#include "host/StoreStandin.h"

#include "host/Natives.h"
#include "host/UtilityHelper.h"

namespace host {

namespace {
std::string text(const std::vector<Value>& args, size_t i) {
    if (i >= args.size()) return "";
    const std::string* s = std::get_if<std::string>(&args[i]);
    return s ? *s : "";
}
}  // namespace

void StoreStandin::install(DesktopHost& desktop) {
    desktop.on(UtilityHelper::kClass, "sendBuyItemGooglePlay", "(Ljava/lang/String;)V",
               [this](const std::vector<Value>& args) {
                   onBuy(text(args, 0));
                   return Value();
               });
    desktop.on(UtilityHelper::kClass, "consumePurchase", "(Ljava/lang/String;Ljava/lang/String;)V",
               [this](const std::vector<Value>& args) {
                   onConsume(text(args, 1));  // product id, purchase token
                   return Value();
               });
}

void StoreStandin::reportUnavailable() {
    Natives::setupNotSuccess();
}

void StoreStandin::setOutcome(Outcome o) {
    std::lock_guard<std::mutex> lock(mutex);
    outcome = o;
}

std::string StoreStandin::signatureFor(const std::string& productId, const std::string& token) {
    return "sig:" + productId + ":" + token;
}

void StoreStandin::onBuy(const std::string& productId) {
    Outcome now;
    int order;
    {
        std::lock_guard<std::mutex> lock(mutex);
        requested.push_back(productId);
        now = outcome;
        order = nextOrder++;
    }
    Natives::setupDealing();
    if (now == Outcome::Cancel) {
        Natives::resetDealing();
        return;
    }
    const std::string orderId = "ORDER." + std::to_string(order);
    const std::string token = "token-" + std::to_string(order);
    const std::string data = "{\"orderId\":\"" + orderId + "\",\"productId\":\"" + productId +
                             "\",\"purchaseToken\":\"" + token + "\"}";
    const std::string signature =
        now == Outcome::BadSignature ? signatureFor(productId, token + "x") : signatureFor(productId, token);
    Natives::sendBuyItemToServer(orderId, data, signature);
    // A purchase the server refuses is never consumed; the store's dialogue closes all the same.
    if (now == Outcome::BadSignature) Natives::resetDealing();
}

void StoreStandin::onConsume(const std::string& token) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        consumed.push_back(token);
    }
    Natives::resetDealing();
}

std::vector<std::string> StoreStandin::requestedProducts() const {
    std::lock_guard<std::mutex> lock(mutex);
    return requested;
}

std::vector<std::string> StoreStandin::consumedTokens() const {
    std::lock_guard<std::mutex> lock(mutex);
    return consumed;
}

}  // namespace host
