#include "server/standin/PaymentScenario.h"

#include <rapidjson/document.h>

namespace standin {

namespace {

std::string member(const rapidjson::Document& doc, const char* key) {
    auto it = doc.FindMember(key);
    return it != doc.MemberEnd() && it->value.IsString() ? it->value.GetString() : "";
}

std::string amountsJson(const std::map<std::string, int>& amounts) {
    std::string out = "{";
    for (const auto& [sku, amount] : amounts) {
        if (out.size() > 1) out += ",";
        out += "\"" + sku + "\":" + std::to_string(amount);
    }
    return out + "}";
}

}  // namespace

PaymentScenario::PaymentScenario() {
    tables[0] = "{\"5000\":5,\"10000\":14}";
    tables[1] = "{\"10000\":20,\"20000\":42,\"100000\":230}";
    tables[2] = "{\"20000\":42}";
    tables[3] = "{\"20000\":10000}";
    tables[4] = "{}";
    tables[5] = "{}";
    const int gold[] = {20000, 60000, 100000, 200000, 300000, 800000};
    const int ruby[] = {66, 180, 360, 780, 1680, 4500};
    for (int i = 0; i < 6; ++i) {
        goldBySku["sku_gold_" + std::to_string(i + 1)] = gold[i];
        rubyBySku["sku_ruby_" + std::to_string(i + 1)] = ruby[i];
    }
}

void PaymentScenario::setBalance(int gold, int ruby) {
    std::lock_guard<std::mutex> lock(mutex);
    goldBalance = gold;
    rubyBalance = ruby;
}

int PaymentScenario::gold() const {
    std::lock_guard<std::mutex> lock(mutex);
    return goldBalance;
}

int PaymentScenario::ruby() const {
    std::lock_guard<std::mutex> lock(mutex);
    return rubyBalance;
}

Bytes PaymentScenario::purchaseNotice(const std::string& kind, int gold, int ruby) {
    return WireWriter().text(kind).i32(gold).i32(ruby).bytes();
}

void PaymentScenario::pushFirstPay(GameServerStandin& server, int ruby) {
    server.push({1056, 0, WireWriter().i32(ruby).bytes()});
}

Bytes PaymentScenario::offerBody() const {
    WireWriter out;
    out.u8(offer.active ? 1 : 0).i32(offer.goldBonus).i32(offer.minLevel).i32(offer.rubyPercent);
    out.i32(static_cast<int>(offer.items.size()));
    for (const auto& [id, count] : offer.items) out.text(id).i32(count);
    out.i32(offer.rubyRequire);
    return out.bytes();
}

void PaymentScenario::install(GameServerStandin& server) {
    server.on(1036, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        WireWriter out;
        for (const std::string& table : tables) out.text(table);
        s.reply(r, {1036, 0, out.i32(moneyPerRuby).bytes()});
    });
    server.on(1039, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r, {1039, 0, WireWriter().text(amountsJson(rubyBySku)).text(amountsJson(goldBySku)).bytes()});
    });
    server.on(1038, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r, {1038, 0, WireWriter().text(switchesJson).bytes()});
    });
    server.on(1055, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r, {1055, 0, offerBody()});
    });
    server.on(1037, [this](FrameServer& s, const Request& r) { onReceipt(s, r); });
    server.on(1002, [this](FrameServer& s, const Request& r) {
        s.reply(r, {1002, 0, WireWriter().i64(ruby()).bytes()});
    });
    server.on(1027, [this](FrameServer& s, const Request& r) {
        s.reply(r, {1027, 0, WireWriter().i64(gold()).bytes()});
    });
}

void PaymentScenario::onReceipt(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const std::string data = in.text();
    const std::string signature = in.text();
    in.text();  // the store type
    rapidjson::Document doc;
    doc.Parse(data.c_str());
    const bool parsed = in.ok() && !doc.HasParseError() && doc.IsObject();
    const std::string productId = parsed ? member(doc, "productId") : "";
    const std::string token = parsed ? member(doc, "purchaseToken") : "";

    std::unique_lock<std::mutex> lock(mutex);
    const bool isGold = goldBySku.count(productId) > 0;
    const bool known = isGold || rubyBySku.count(productId) > 0;
    const bool genuine = !token.empty() && signature == "sig:" + productId + ":" + token;
    if (!parsed || !known || !genuine || creditedTokens.count(token)) {
        lock.unlock();
        s.reply(r, {1037, kReceiptRefused, WireWriter().text("").text("").bytes()});
        return;
    }
    creditedTokens.insert(token);
    if (isGold) {
        goldBalance += goldBySku[productId];
    } else {
        rubyBalance += rubyBySku[productId];
    }
    const Bytes notice = purchaseNotice(isGold ? "gold" : "ruby", goldBalance, rubyBalance);
    lock.unlock();
    s.reply(r, {1037, 0, WireWriter().text(productId).text(token).bytes()});
    s.reply(r, {1035, 0, notice});
}

}  // namespace standin
