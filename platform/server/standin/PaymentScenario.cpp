/*
 * Credits purchases made through store receipts, prepaid cards, text messages, web pages, one-time
 * codes and bank links. Cards and receipts pay within their request; the other channels, bank
 * links aside, first open a transaction that onOtp(), deliverSms() or completeTransaction()
 * credits later. Each path adds to the player's purse, sends a 1035 balance notice and ends in
 * afterPurchase(), which settles the first-purchase offer. One mutex guards the tables, cards,
 * transactions and offer: credit(), open() and findCard() need it held, while afterPurchase()
 * takes it itself and must be called with it released.
 */
#include "server/standin/PaymentScenario.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "server/standin/StateJson.h"

namespace standin {

namespace {

// A missing key and a value that is not a string both give "", so a receipt whose token is a
// number counts as having no token.
std::string member(const rapidjson::Document& doc, const char* key) {
    auto it = doc.FindMember(key);
    return it != doc.MemberEnd() && it->value.IsString() ? it->value.GetString() : "";
}

// The table index of a channel's prices: 0 SMS, 1 card, 2 portal card; gold tables come after.
int tableFor(const std::string& kind, int channel) {
    static const int ruby[] = {0, 1, 2};
    // Gold does not follow the ruby order: its SMS table is 4, its card table 3 and its portal
    // card table 5.
    static const int gold[] = {4, 3, 5};
    // Any kind but "gold" is priced as rubies, which matches the purse credit() picks. The channel
    // indexes the arrays directly, so it must be 0, 1 or 2.
    return kind == "gold" ? gold[channel] : ruby[channel];
}

// Looks the price up as a decimal key: 10000 in {"10000":20} gives 20. Bad JSON, an unlisted price
// or a value that is not an integer gives 0, which onChannelSea() takes as a price that is not
// sold.
int amountAt(const std::string& json, int price) {
    rapidjson::Document doc;
    doc.Parse(json.c_str());
    if (doc.HasParseError() || !doc.IsObject()) return 0;
    const std::string key = std::to_string(price);
    auto it = doc.FindMember(key.c_str());
    return it != doc.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 0;
}

// Types whose 1024 request carries a card's digits and is paid at once, without opening a
// transaction.
bool isCardType(int type) {
    switch (type) {
        case 1:
        case 2:
        case 3:
        case 13:
        case 14:
        case 15:
        case 16:
        case 21:
        case 40:
        case 56:
            return true;
        default:
            return false;
    }
}

// Types whose reply holds no short code and no text; their transaction stays open until a message
// bearing its id reaches deliverSms() or completeTransaction() is called for it.
bool isDeviceSmsType(int type) {
    return (type >= 4 && type <= 6) || (type >= 17 && type <= 19) || (type >= 30 && type <= 32) ||
           type == 37 || type == 38;
}

std::string amountsJson(const std::map<std::string, int>& amounts) {
    std::string out = "{";
    for (const auto& [sku, amount] : amounts) {
        // The opening brace is already one character, so only a longer string has an entry before
        // this one. The skus are written unescaped and must hold no quotes or backslashes.
        if (out.size() > 1) out += ",";
        out += "\"" + sku + "\":" + std::to_string(amount);
    }
    return out + "}";
}

}  // namespace

PaymentScenario::PaymentScenario() {
    // The home market's tables: every tab that lists packs, for rubies and for gold, has them (a
    // hundred gold a ruby, as the package's pack table prices them).
    tables[0] = "{\"5000\":5,\"10000\":14}";
    tables[1] = "{\"10000\":20,\"20000\":42,\"100000\":230}";
    tables[2] = "{\"20000\":42}";
    tables[3] = "{\"20000\":10000}";
    tables[4] = "{\"5000\":500,\"10000\":1400}";
    tables[5] = "{\"20000\":4200}";
    const int gold[] = {20000, 60000, 100000, 200000, 300000, 800000};
    const int ruby[] = {66, 180, 360, 780, 1680, 4500};
    // Packs are numbered from 1: sku_gold_1 pays 20000 gold and sku_ruby_6 pays 4500 rubies.
    for (int i = 0; i < 6; ++i) {
        goldBySku["sku_gold_" + std::to_string(i + 1)] = gold[i];
        rubyBySku["sku_ruby_" + std::to_string(i + 1)] = ruby[i];
    }
}

// Sets the price tables and lays out a new card list worth the country's first card. A country
// other than the four named keeps the tables it finds and gets cards of 10000.
void PaymentScenario::useCountry(const std::string& country) {
    std::lock_guard<std::mutex> lock(mutex);
    // The SMS packs of the app package's table, priced 10, 50 and 100.
    const std::string smsRuby = "{\"10\":10,\"50\":55,\"100\":120}";
    const std::string smsGold = "{\"10\":1000,\"50\":5500,\"100\":12000}";
    int cardValue = 10000;  // the home market's first card
    if (country == "id") {
        tables[1] = "{\"10000\":20,\"20000\":42,\"50000\":110}";
        tables[3] = "{\"10000\":5000,\"20000\":10000}";
    } else if (country == "th") {
        tables[1] = "{\"50\":100,\"90\":198,\"150\":345,\"300\":720}";
        tables[3] = "{\"50\":5000,\"150\":15000}";
        cardValue = 50;
    } else if (country == "my") {
        tables[1] = "{\"10\":100,\"20\":210,\"50\":600}";
        tables[3] = "{\"10\":10000,\"50\":50000}";
        cardValue = 10;
    } else if (country == "mm") {
        tables[1] = "{\"1000\":110,\"3000\":360}";
        tables[3] = "{\"1000\":11000}";
        cardValue = 1000;
    }
    // These four markets share the SMS tables. Their portal card tables are emptied, so a lookup
    // there yields 0.
    if (country == "id" || country == "th" || country == "my" || country == "mm") {
        tables[0] = smsRuby;
        tables[4] = smsGold;
        tables[2] = tables[5] = "{}";
    }
    // Two cards have a number and a code, two a code alone. findCard() compares the joined digits,
    // so both sorts are matched in the same way.
    cards = {{"1111222233334444", "5555666677778888", cardValue},
             {"2222333344445555", "6666777788889999", cardValue},
             {"", "123456789012345678", cardValue},
             {"", "876543210987654321", cardValue}};
}

// Before install() the amounts are only remembered, and install() hands them to the server as a
// new player's purse. Afterwards they change both that default and the purse of the current
// player.
void PaymentScenario::setBalance(int gold, int ruby) {
    GameServerStandin* installed = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        startGold = gold;
        startRuby = ruby;
        // The pointer is copied under the lock so that the state below is changed without holding
        // this mutex.
        installed = server;
    }
    if (!installed) return;
    installed->scenario().newPlayerGold = gold;
    installed->scenario().newPlayerRuby = ruby;
    // The current player's purse, or the nameless one of a server nobody has logged in to.
    ServerState& state = installed->state();
    // Held across both reads and both additions, so that no other change to the purse slips in
    // between a read and its correction.
    ServerState::Lock lock = state.hold();
    // The state takes a change, not a total: going from 300 to 1000 gold adds 700, and going back
    // adds -700.
    state.add(0, "gold", gold - state.count(0, "gold"));
    state.add(0, "ruby", ruby - state.count(0, "ruby"));
}

int PaymentScenario::gold() const {
    std::lock_guard<std::mutex> lock(mutex);
    // Once installed, the live purse is the answer and the start amount no longer counts.
    return server ? static_cast<int>(server->state().count(0, "gold")) : startGold;
}

int PaymentScenario::ruby() const {
    std::lock_guard<std::mutex> lock(mutex);
    return server ? static_cast<int>(server->state().count(0, "ruby")) : startRuby;
}

// Reads the totals out of the state, so it has to be called after the credit it announces; the
// notice carries the new balances, not the amount bought.
Bytes PaymentScenario::noticeFor(int user, const std::string& kind) const {
    ServerState& state = server->state();
    return purchaseNotice(kind, static_cast<int>(state.count(user, "gold")),
                          static_cast<int>(state.count(user, "ruby")));
}

Bytes PaymentScenario::purchaseNotice(const std::string& kind, int gold, int ruby) {
    return WireWriter().text(kind).i32(gold).i32(ruby).bytes();
}

void PaymentScenario::pushFirstPay(GameServerStandin& server, int ruby) {
    server.push({1056, 0, WireWriter().i32(ruby).bytes()});
}

// The offer's terms are sent even when it is not running; only the leading flag changes. It reads
// the offer, so the caller holds the mutex.
Bytes PaymentScenario::offerBody(bool reaches) const {
    WireWriter out;
    out.u8(offer.active && reaches ? 1 : 0).i32(offer.goldBonus).i32(offer.minLevel).i32(offer.rubyPercent);
    out.i32(static_cast<int>(offer.items.size()));
    for (const auto& [id, count] : offer.items) out.text(id).i32(count);
    out.i32(offer.rubyRequire);
    return out.bytes();
}

void PaymentScenario::install(GameServerStandin& installed) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        server = &installed;
        // A negative start amount leaves the server's own new-player default in place.
        if (startGold >= 0) installed.scenario().newPlayerGold = startGold;
        if (startRuby >= 0) installed.scenario().newPlayerRuby = startRuby;
    }
    // What was credited, opened and offered, kept with the rest of the state.
    installed.state().keep("payment", {[this](rapidjson::Value& out, ServerState::Alloc& a) { save(out, a); },
                                       [this](const rapidjson::Value& saved) { restore(saved); }});
    // From here on the plain name means this local reference, which hides the member; handlers
    // that capture only this reach the member as this->server.
    GameServerStandin& server = installed;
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
    // The first payment's offer and the bonus event run for a player past the offers' level only.
    server.on(1055, [this, &server](FrameServer& s, const Request& r) {
        const bool reaches = server.offersReach(r.connection);
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r, {1055, 0, offerBody(reaches)});
    });
    // The length is tested and copied once, at install(), so it must be set before. Each reply to
    // a player the offers reach gives the full length, not the time left.
    if (eventSeconds > 0) {
        server.on(1023, [seconds = eventSeconds, &server](FrameServer& s, const Request& r) {
            const bool running = server.offersReach(r.connection);
            s.reply(r, {1023, 0,
                        WireWriter().u8(running ? 1 : 0).i64(running ? seconds : 0).u8(0).i32(0).bytes()});
        });
    }
    // Pays the gift that afterPurchase() left pending. Clearing the amount makes a repeated 1057
    // add no gold and no items. The message gets no reply.
    server.on(1057, [this](FrameServer&, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        const int user = this->server->userOf(r.connection);
        // The gift's gold and items, which the client adds once it logs the grant.
        this->server->state().add(user, "gold", firstPayGoldPending);
        if (firstPayGoldPending > 0) this->server->state().add(user, offer.items);
        firstPayGoldPending = 0;
    });
    server.on(1037, [this](FrameServer& s, const Request& r) { onReceipt(s, r); });
    server.on(1017, [this](FrameServer& s, const Request& r) { onCardVn(s, r); });
    server.on(1024, [this](FrameServer& s, const Request& r) { onChannelSea(s, r); });
    server.on(1070, [this](FrameServer& s, const Request& r) { onOtp(s, r); });
    // Only hands out the page's address; nothing is credited yet. payPage() later recognises the
    // same prefix and takes all that follows it as the kind, so the kind must stay last.
    server.on(1032, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const std::string kind = in.text();
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r,
                {1032, 0,
                 WireWriter().text("https://" + pageHost + "/atm?kind=" + kind).text(kind).text("").bytes()});
    });
    for (int command : {1002, 1027})
        server.on(command, [this, command](FrameServer& s, const Request& r) {
            const long long held = this->server->state().count(this->server->userOf(r.connection),
                                                               command == 1002 ? "ruby" : "gold");
            s.reply(r, {command, 0, WireWriter().i64(held).bytes()});
        });
}

// Pays a store receipt once per purchase token. A receipt for sku_ruby_1 with token abc must be
// signed sig:sku_ruby_1:abc and pays 66 rubies; a repeat of it is refused.
void PaymentScenario::onReceipt(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const std::string data = in.text();
    const std::string signature = in.text();
    in.text();  // the store type
    rapidjson::Document doc;
    doc.Parse(data.c_str());
    // Asked after all three reads, so a body cut short anywhere is refused, even when the JSON
    // itself is complete.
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
    // Recorded under the same lock as the check above, so two copies of one receipt cannot both
    // pass. The tokens are saved too, which keeps a receipt spent after a restore.
    creditedTokens.insert(token);
    const int user = server->userOf(r.connection);
    const Credit credited{isGold ? "gold" : "ruby", isGold ? goldBySku[productId] : rubyBySku[productId],
                          user};
    server->state().add(user, credited.kind, credited.amount);
    const Bytes notice = noticeFor(user, credited.kind);
    // afterPurchase() locks this mutex again, and a std::mutex cannot be locked twice by one
    // thread, so it is released first. The other channels do the same.
    lock.unlock();
    s.reply(r, {1037, 0, WireWriter().text(productId).text(token).bytes()});
    s.reply(r, {1035, 0, notice});
    afterPurchase(s, credited);
}

// ---- The own channels ------------------------------------------------------------------------------

Bytes PaymentScenario::credit(int user, const std::string& kind, int tableIndex, int price) {
    // The price only selects a row: with the home tables a 20000 card pays 42 rubies. The caller
    // must hold the mutex and have checked that the purchase may be paid.
    const int amount = amountAt(tables[tableIndex], price);
    // Passes the amount, the user and the settled kind to the caller beside the returned notice.
    // Callers copy it before unlocking, since the next credit overwrites it.
    lastCredit = {kind == "gold" ? "gold" : "ruby", amount, user};
    server->state().add(user, lastCredit.kind, amount);
    return noticeFor(user, lastCredit.kind);
}

// Runs after each credit, with the mutex released. The offer is settled under the lock; the hook
// and the 1056 push come after it.
void PaymentScenario::afterPurchase(FrameServer& s, const Credit& credited) {
    // Stays -1 when no offer applied. A first purchase of gold under an active offer sets 0
    // instead, and that 0 is still pushed as 1056.
    int bonus = -1;
    std::function<void(int)> paid;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (offer.active && !firstPurchaseDone) {
            // The first-payment offer's bonus on the rubies of the first purchase: the client asks
            // for the balance after the notice, which then holds them. Its gold counts once the
            // client logs the grant (1057), after which it adds that gold itself.
            bonus = credited.kind == "ruby" ? credited.amount * offer.rubyPercent / 100 : 0;
            // With an offer of 50 percent, a first pack of 66 rubies adds 66 * 50 / 100 = 33; the
            // integer division drops any fraction.
            server->state().add(credited.user, "ruby", bonus);
            firstPayGoldPending = offer.goldBonus;
            offer.active = false;
        }
        // Set by the first purchase even when no offer was active, so an offer switched on later
        // does not apply to a player who has already bought.
        firstPurchaseDone = true;
        // Copied under the lock and called outside it, so the hook may call back into this class
        // without blocking on the mutex.
        paid = onRubyPaid;
    }
    // The hook hears of the rubies bought, without the offer's bonus.
    if (credited.kind == "ruby" && paid) paid(credited.amount);
    if (bonus >= 0) s.push({1056, 0, WireWriter().i32(bonus).bytes()});
}

// A used card is treated like an unknown one, and empty digits match none. The pointer leads into
// the card list, so it holds only while the mutex is held.
PrepaidCard* PaymentScenario::findCard(const std::string& digits) {
    for (PrepaidCard& card : cards)
        if (!card.used && !digits.empty() && card.number + card.code == digits) return &card;
    return nullptr;
}

// Ids come from a counter: T1, T2 and so on. The reference points into a vector and may dangle
// after the next open(), so callers copy what they need while still holding the mutex.
PaymentTransaction& PaymentScenario::open(int type, const std::string& kind, int price, int user) {
    openTransactions.push_back({"T" + std::to_string(nextTransaction++), type, kind, price, false, user});
    return openTransactions.back();
}

// Every 1024 answer, refusals included, has this one layout; what a channel does not use goes out
// as "" or 0, so the fields after it keep their place.
Bytes PaymentScenario::seaReply(const PaymentTransaction& t, const std::string& url, int smsNumber,
                                const std::string& smsText, const std::string& guide,
                                const std::string& otpContext) {
    return WireWriter()
        .text(t.kind)
        .text(t.id)
        .i32(t.price)
        .i32(t.type)
        .text(url)
        .i32(0)
        .i32(smsNumber)
        .text(smsText)
        .text(guide)
        .text("")
        .text(otpContext)
        .bytes();
}

void PaymentScenario::onCardVn(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const std::string provider = in.text();
    const std::string number = in.text();
    const std::string code = in.text();
    in.text();  // the phone number
    const std::string kind = in.text();
    std::unique_lock<std::mutex> lock(mutex);
    const bool known = provider == "VTT" || provider == "VNP" || provider == "VMS" || provider == "PC";
    PrepaidCard* card = in.ok() && known && !refuseChannels ? findCard(number + code) : nullptr;
    // A portal card passes only with provider PC, and an ordinary card only with one of the other
    // three.
    if (!card || card->portal != (provider == "PC")) {
        lock.unlock();
        s.reply(r, {1017, kChannelRefused, WireWriter().text(kind).bytes()});
        return;
    }
    // Marked under the same lock that found it, so the card pays once. Portal cards are then
    // priced as channel 2 and the rest as channel 1.
    card->used = true;
    const Bytes notice =
        credit(server->userOf(r.connection), kind, tableFor(kind, card->portal ? 2 : 1), card->value);
    const Credit credited = lastCredit;
    lock.unlock();
    s.reply(r, {1017, 0, WireWriter().text(kind).bytes()});
    s.reply(r, {1035, 0, notice});
    afterPurchase(s, credited);
}

// Card types are credited within this request. The others open a transaction and answer with what
// the client needs to go on, and the credit comes later by another method.
void PaymentScenario::onChannelSea(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int type = in.i32();
    const std::string first = in.text();
    const std::string second = in.text();
    in.text();  // the mail account
    in.text();  // the country
    const std::string kind = in.text();
    const int price = in.i32();
    std::unique_lock<std::mutex> lock(mutex);
    // Echoes the request with an empty transaction id. It releases the mutex, so nothing guarded
    // may be touched after it; each use returns straight away.
    auto refuse = [&] {
        lock.unlock();
        PaymentTransaction none{"", type, kind, price, false};
        s.reply(r, {1024, kChannelRefused, seaReply(none, "", 0, "", "", "")});
    };
    if (!in.ok() || refuseChannels) return refuse();
    if (isCardType(type)) {
        PrepaidCard* card = findCard(first + second);
        if (!card || card->portal) return refuse();
        card->used = true;
        const Bytes notice = credit(server->userOf(r.connection), kind, tableFor(kind, 1), card->value);
        const Credit credited = lastCredit;
        // Reports the card's own value as the price, whatever price the request named.
        PaymentTransaction done{"", type, kind, card->value, true};
        lock.unlock();
        s.reply(r, {1024, 0, seaReply(done, "", 0, "", "", "")});
        s.reply(r, {1035, 0, notice});
        afterPurchase(s, credited);
        return;
    }
    // Each group fills its own part of the reply: pages a url, carrier SMS a short code and a
    // text, type 54 a context for the one-time code, and the guided types an instruction. A type
    // in none of the groups is refused.
    const bool page = type == 28 || type == 42 || type == 45 || type == 55;
    const bool carrierSms = type == 52 || type == 53;
    const bool otpType = type == 54;
    const bool guide = type >= 60 && type <= 63;
    if (!isDeviceSmsType(type) && !page && !carrierSms && !otpType && !guide) return refuse();
    // All these channels use the SMS table. With the home tables 5000 and 10000 rubies' prices
    // pass and 7000 is refused, before a transaction is opened that would pay nothing.
    if (amountAt(tables[tableFor(kind, 0)], price) <= 0) return refuse();
    int shortCode = 0;
    if (carrierSms) {
        // A carrier channel needs a short code for this type and price and a prefix for the price.
        // Both are checked here because the text below reads the prefix without checking.
        auto code = carrierShortCodes.find({type, price});
        if (code == carrierShortCodes.end() || !smsPrefix.count(price)) return refuse();
        shortCode = code->second;
    }
    // A copy, not the reference open() returns: the reply is built after unlocking, when another
    // request may already have grown the list.
    const PaymentTransaction t = open(type, kind, price, server->userOf(r.connection));
    const std::string url = page ? "https://" + pageHost + "/pay?tx=" + t.id : "";
    // The id ends the text, which is one of the two places where deliverSms() accepts it.
    const std::string smsText = carrierSms ? smsPrefix[price] + " " + t.id : "";
    const std::string guideText = guide ? "Reply YES to the carrier's message to pay for " + t.id : "";
    const std::string context = otpType ? "ctx-" + t.id : "";
    lock.unlock();
    s.reply(r, {1024, 0, seaReply(t, url, shortCode, smsText, guideText, context)});
}

void PaymentScenario::onOtp(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const std::string code = in.text();
    const std::string id = in.text();
    const std::string context = in.text();
    in.i32();  // the channel type
    std::unique_lock<std::mutex> lock(mutex);
    PaymentTransaction* t = nullptr;
    // Only an uncredited transaction of type 54 whose context was built from the same id is taken,
    // so a code cannot settle one of another channel.
    for (PaymentTransaction& candidate : openTransactions)
        if (candidate.id == id && !candidate.credited && candidate.type == 54 && context == "ctx-" + id)
            t = &candidate;
    if (!in.ok() || !t) {
        lock.unlock();
        s.reply(r, {1070, kChannelRefused, {}});
        return;
    }
    // A wrong code leaves the transaction open, so the client can try again with the same id and
    // context.
    if (code != otp) {
        lock.unlock();
        s.reply(r, {1070, kWrongOtp, {}});
        return;
    }
    t->credited = true;
    const Bytes notice = credit(t->user, t->kind, tableFor(t->kind, 0), t->price);
    const Credit credited = lastCredit;
    lock.unlock();
    s.reply(r, {1070, 0, {}});
    s.reply(r, {1035, 0, notice});
    afterPurchase(s, credited);
}

// Plays the arrival of a text message and credits at most one open transaction, the first whose id
// the text holds. If none fits, nothing is pushed.
void PaymentScenario::deliverSms(GameServerStandin& server, const std::string& number,
                                 const std::string& text) {
    std::unique_lock<std::mutex> lock(mutex);
    for (PaymentTransaction& t : openTransactions) {
        // Type 54 is left out because only a correct code should settle it by way of the client.
        if (t.credited || t.type == 54 || text.find(t.id) == std::string::npos) continue;
        const bool exact =
            text.size() >= t.id.size() && text.compare(text.size() - t.id.size(), t.id.size(), t.id) == 0;
        const bool inside = text.find(t.id + " ") != std::string::npos;
        if (!exact && !inside) continue;  // "T1" must not pay for "T12"
        // A carrier message must also go to the short code given for its type and price; a device
        // message is accepted on any number.
        if (t.type == 52 || t.type == 53) {
            auto code = carrierShortCodes.find({t.type, t.price});
            if (code == carrierShortCodes.end() || std::to_string(code->second) != number) continue;
        }
        t.credited = true;
        const Bytes notice = credit(t.user, t.kind, tableFor(t.kind, 0), t.price);
        const Credit credited = lastCredit;
        // Once unlocked, the list may change under the loop, so t is not used again and the method
        // returns.
        lock.unlock();
        server.push({1035, 0, notice});
        afterPurchase(server, credited);
        return;
    }
}

// Settles a transaction by id, whatever its type, at the SMS table's price. An unknown or already
// credited id does nothing, so calling it twice pays once.
void PaymentScenario::completeTransaction(GameServerStandin& server, const std::string& id) {
    std::unique_lock<std::mutex> lock(mutex);
    for (PaymentTransaction& t : openTransactions) {
        if (t.id != id || t.credited) continue;
        t.credited = true;
        const Bytes notice = credit(t.user, t.kind, tableFor(t.kind, 0), t.price);
        const Credit credited = lastCredit;
        lock.unlock();
        server.push({1035, 0, notice});
        afterPurchase(server, credited);
        return;
    }
}

void PaymentScenario::payBankLink(GameServerStandin& server, const std::string& kind, int money) {
    std::unique_lock<std::mutex> lock(mutex);
    // Priced by rate instead of by table, which is why credit() is not used: at 500 money a ruby,
    // 20000 gives 40. A rate of zero or less gives 0 instead of dividing.
    const int amount = moneyPerRuby > 0 ? money / moneyPerRuby : 0;
    // No request is at hand to name the payer, so the server's current user is credited.
    const int user = this->server->state().currentUser();
    const Credit credited{kind == "gold" ? "gold" : "ruby", amount, user};
    this->server->state().add(user, credited.kind, amount);
    const Bytes notice = noticeFor(user, credited.kind);
    lock.unlock();
    server.push({1035, 0, notice});
    afterPurchase(server, credited);
}

// Plays the player paying on a web page. A url with a transaction id settles that transaction;
// otherwise it must start with the bank link that 1032 handed out, and any other url is ignored.
void PaymentScenario::payPage(GameServerStandin& server, const std::string& url, int bankLinkMoney) {
    const std::string id = transactionOfPage(url);
    if (!id.empty()) {
        completeTransaction(server, id);
        return;
    }
    // The host is copied in its own block because payBankLink() takes the mutex again.
    std::string host;
    {
        std::lock_guard<std::mutex> lock(mutex);
        host = pageHost;
    }
    const std::string bankLink = "https://" + host + "/atm?kind=";
    if (url.compare(0, bankLink.size(), bankLink) == 0)
        payBankLink(server, url.substr(bankLink.size()), bankLinkMoney);
}

// Only opens the transaction, with type 0; the purse changes when completeTransaction() is given
// the returned id. Before install() it belongs to user 0.
std::string PaymentScenario::openSdkTransaction(const std::string& kind, int price) {
    std::lock_guard<std::mutex> lock(mutex);
    return open(0, kind, price, server ? server->state().currentUser() : 0).id;
}

// Takes what stands between "tx=" and the next "&" or the end: pay?tx=T3&a=1 gives T3. Without
// "tx=" the result is "", which sends payPage() on to the bank link.
std::string PaymentScenario::transactionOfPage(const std::string& url) {
    const size_t at = url.find("tx=");
    if (at == std::string::npos) return "";
    return url.substr(
        at + 3, url.find('&', at) == std::string::npos ? std::string::npos : url.find('&', at) - at - 3);
}

std::vector<PaymentTransaction> PaymentScenario::transactions() const {
    std::lock_guard<std::mutex> lock(mutex);
    return openTransactions;
}

}  // namespace standin

namespace standin {

void PaymentScenario::save(rapidjson::Value& out, ServerState::Alloc& a) const {
    std::lock_guard<std::mutex> lock(mutex);
    out.SetObject();
    rapidjson::Value tokens(rapidjson::kArrayType);
    // Passing the allocator makes rapidjson copy the text, so the saved value does not point into
    // strings that may change once the lock is released.
    for (const std::string& token : creditedTokens) tokens.PushBack(rapidjson::Value(token.c_str(), a), a);
    out.AddMember("creditedTokens", tokens, a);
    out.AddMember("firstPurchaseDone", firstPurchaseDone, a);
    out.AddMember("firstPayGoldPending", firstPayGoldPending, a);
    out.AddMember("offerActive", offer.active, a);
    rapidjson::Value used(rapidjson::kArrayType);
    // Cards are stored by their joined digits, the same form restore() compares.
    for (const PrepaidCard& card : cards)
        if (card.used) used.PushBack(rapidjson::Value((card.number + card.code).c_str(), a), a);
    out.AddMember("usedCards", used, a);
    rapidjson::Value opened(rapidjson::kArrayType);
    for (const PaymentTransaction& t : openTransactions) {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("id", rapidjson::Value(t.id.c_str(), a), a).AddMember("type", t.type, a);
        v.AddMember("kind", rapidjson::Value(t.kind.c_str(), a), a).AddMember("price", t.price, a);
        v.AddMember("credited", t.credited, a).AddMember("user", t.user, a);
        opened.PushBack(v, a);
    }
    out.AddMember("transactions", opened, a);
    out.AddMember("nextTransaction", nextTransaction, a);
}

void PaymentScenario::restore(const rapidjson::Value& saved) {
    using namespace json;
    std::lock_guard<std::mutex> lock(mutex);
    if (!saved.IsObject()) return;
    for (const rapidjson::Value& token : list(saved, "creditedTokens").GetArray())
        if (token.IsString()) creditedTokens.insert(token.GetString());
    firstPurchaseDone = num(saved, "firstPurchaseDone") != 0;
    firstPayGoldPending = static_cast<int>(num(saved, "firstPayGoldPending"));
    offer.active = num(saved, "offerActive", offer.active ? 1 : 0) != 0;
    // Only cards already in the list can be marked, so the list must be laid out before the state
    // is restored; unknown digits are passed over.
    for (const rapidjson::Value& digits : list(saved, "usedCards").GetArray())
        for (PrepaidCard& card : cards)
            if (digits.IsString() && card.number + card.code == digits.GetString()) card.used = true;
    // Open transactions are replaced by the saved ones, whereas the credited tokens above are
    // added to those already known.
    openTransactions.clear();
    for (const rapidjson::Value& v : list(saved, "transactions").GetArray())
        openTransactions.push_back({str(v, "id"), static_cast<int>(num(v, "type")), str(v, "kind"),
                                    static_cast<int>(num(v, "price")), num(v, "credited") != 0,
                                    static_cast<int>(num(v, "user"))});
    // The counter never goes back: at 3 with 8 saved it becomes 8, and at 9 it stays 9, so a new
    // id does not repeat one already given out.
    nextTransaction = std::max(nextTransaction, static_cast<int>(num(saved, "nextTransaction", 1)));
}

}  // namespace standin
