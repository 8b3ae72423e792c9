#include "host/StoreStandin.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "host/Natives.h"
#include "host/StoreSheet.h"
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

const std::map<std::string, StoreStandin::Product>& StoreStandin::catalogue() {
    // The prices the game's pack windows print beside each pack.
    static const std::map<std::string, Product> listing = [] {
        std::map<std::string, Product> out;
        const char* const goldPrices[] = {"1.00", "3.00", "5.00", "10.00", "15.00", "40.00"};
        const char* const rubyPrices[] = {"2.00", "5.00", "10.00", "20.00", "40.00", "100.00"};
        for (int i = 0; i < 6; ++i) {
            const std::string n = std::to_string(i + 1);
            out["sku_gold_" + n] = {"Gold pack " + n, std::string("US$") + goldPrices[i]};
            out["sku_ruby_" + n] = {"Ruby pack " + n, std::string("US$") + rubyPrices[i]};
        }
        return out;
    }();
    return listing;
}

void StoreStandin::onBuy(const std::string& productId) {
    Outcome now;
    {
        std::lock_guard<std::mutex> lock(mutex);
        requested.push_back(productId);
        now = outcome;
    }
    // The store's own sheet is up: a second purchase waits for it, as the phone's store makes it.
    if (sheet_) {
        eng::logLevel(eng::LogLevel::Warn, "store", "a purchase is on show; %s is not started",
                      productId.c_str());
        return;
    }
    Natives::setupDealing();
    auto listed = catalogue().find(productId);
    if (listed == catalogue().end()) {
        eng::logLevel(eng::LogLevel::Warn, "store", "%s is not for sale in the store", productId.c_str());
        Natives::resetDealing();
        return;
    }
    if (now != Outcome::Ask) {
        answer(productId, now);
        return;
    }
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    StoreSheet* sheet = scene
                            ? StoreSheet::create(listed->second.title, listed->second.price,
                                                 [this, productId](bool buy) {
                                                     sheet_ = nullptr;
                                                     answer(productId, buy ? Outcome::Buy : Outcome::Cancel);
                                                 })
                            : nullptr;
    if (!sheet) {
        eng::logLevel(eng::LogLevel::Warn, "store", "no screen to ask on; the purchase of %s is cancelled",
                      productId.c_str());
        Natives::resetDealing();
        return;
    }
    sheet_ = sheet;
    scene->addChild(sheet, StoreSheet::kZOrder);
    eng::logLevel(eng::LogLevel::Info, "store", "asks to confirm the purchase of %s (%s)", productId.c_str(),
                  listed->second.price.c_str());
}

void StoreStandin::answer(const std::string& productId, Outcome now) {
    if (now == Outcome::Cancel) {
        eng::logLevel(eng::LogLevel::Info, "store", "the purchase of %s is cancelled", productId.c_str());
        Natives::resetDealing();
        return;
    }
    int order;
    {
        std::lock_guard<std::mutex> lock(mutex);
        order = nextOrder++;
    }
    const std::string orderId = "ORDER." + std::to_string(order);
    const std::string token = "token-" + std::to_string(order);
    const std::string data = "{\"orderId\":\"" + orderId + "\",\"productId\":\"" + productId +
                             "\",\"purchaseToken\":\"" + token + "\"}";
    const std::string signature =
        now == Outcome::BadSignature ? signatureFor(productId, token + "x") : signatureFor(productId, token);
    // The purchase token and signature are the player's receipt: only the order is logged.
    eng::logLevel(eng::LogLevel::Info, "store", "%s bought, order %s", productId.c_str(), orderId.c_str());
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
