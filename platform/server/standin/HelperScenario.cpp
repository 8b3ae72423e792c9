/*
 * Runs one helper through hire, find, buy and collect, with a single HelperState for the whole
 * server: the player of a request decides only whose rubies, gold and storage change. A find fills
 * the requested item, a buy turns it into the bought one, a collect empties that, and a cancel
 * drops the request. Handlers finish their checks, forced refusals included, before they touch the
 * helper. The mutex guards the helper as well as the offers, wait and refusals that tests set.
 */
#include "server/standin/HelperScenario.h"

#include <algorithm>

#include "server/standin/ProductionScenario.h"
#include "server/standin/ServerState.h"
#include "server/standin/StateJson.h"
#include "server/standin/Wire.h"

namespace standin {

namespace {
constexpr int kHire = 11011;
constexpr int kFind = 11012;
constexpr int kBuy = 11013;
constexpr int kCollect = 11014;
constexpr int kGetData = 11015;
constexpr int kCancel = 11016;

// The hire offers are not saved, so a restored helper keeps the ones it had. The keys must match
// those restoreHelper reads, or a kept value comes back as its fallback.
void saveHelper(rapidjson::Value& out, const HelperState& h, json::Alloc& a) {
    out.SetObject();
    json::setNum(out, "hireEnd", h.hireEnd, a);
    json::setNum(out, "findReadyAt", h.findReadyAt, a);
    json::setStr(out, "requested", h.requested, a);
    rapidjson::Value counts(rapidjson::kArrayType);
    rapidjson::Value prices(rapidjson::kArrayType);
    for (int i = 0; i < 3; ++i) {
        counts.PushBack(h.counts[i], a);
        prices.PushBack(h.prices[i], a);
    }
    out.AddMember("counts", counts, a).AddMember("prices", prices, a);
    json::setStr(out, "bought", h.bought, a);
    json::setNum(out, "boughtCount", h.boughtCount, a);
    json::setNum(out, "freeHire", h.freeHire ? 1 : 0, a);
}

// A saved value that is no object leaves the helper as it is. Inside an object, a missing freeHire
// reads as 1, so the free hire is still to be had.
void restoreHelper(const rapidjson::Value& v, HelperState& h) {
    if (!v.IsObject()) return;
    h.hireEnd = json::num(v, "hireEnd");
    h.findReadyAt = json::num(v, "findReadyAt");
    h.requested = json::str(v, "requested");
    const rapidjson::Value& counts = json::list(v, "counts");
    const rapidjson::Value& prices = json::list(v, "prices");
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        // A short or mistyped list is filled up with 0: saved counts of [1, 3] come back as 1, 3,
        // 0.
        h.counts[i] = i < counts.Size() && counts[i].IsInt() ? counts[i].GetInt() : 0;
        h.prices[i] = i < prices.Size() && prices[i].IsInt() ? prices[i].GetInt() : 0;
    }
    h.bought = json::str(v, "bought");
    h.boughtCount = static_cast<int>(json::num(v, "boughtCount"));
    h.freeHire = json::num(v, "freeHire", 1) != 0;
}

}  // namespace

// The order and widths here are the wire format: three counts, then three prices, 16 bits apiece,
// not in pairs. The bought count is 16 bits here but 32 in the buy's own reply.
Bytes HelperScenario::stateBody(const HelperState& s) {
    WireWriter w;
    w.i64(s.hireEnd).i64(s.findReadyAt).text(s.requested);
    for (int count : s.counts) w.i16(count);
    for (int price : s.prices) w.i16(price);
    w.text(s.bought).i16(s.boughtCount).u8(s.freeHire ? 1 : 0);
    for (const HelperHireOffer& hire : s.hires) w.i32(hire.ruby).i32(hire.hours).i32(hire.discount);
    return w.bytes();
}

void HelperScenario::install(GameServerStandin& target) {
    server = &target;
    target.state().keep("helper", {[this](rapidjson::Value& out, ServerState::Alloc& a) {
                                       std::lock_guard<std::mutex> lock(mutex);
                                       saveHelper(out, helper, a);
                                   },
                                   [this](const rapidjson::Value& saved) {
                                       std::lock_guard<std::mutex> lock(mutex);
                                       restoreHelper(saved, helper);
                                   }});
    target.on(kGetData, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        if (int code = forced(kGetData)) {
            s.reply(r, {kGetData, code, {}});
            return;
        }
        s.reply(r, {kGetData, 0, stateBody(helper)});
    });
    target.on(kHire, [this](FrameServer& s, const Request& r) { onHire(s, r); });
    target.on(kFind, [this](FrameServer& s, const Request& r) { onFind(s, r); });
    target.on(kBuy, [this](FrameServer& s, const Request& r) { onBuy(s, r); });
    target.on(kCollect, [this](FrameServer& s, const Request& r) { onCollect(s, r); });
    target.on(kCancel, [this](FrameServer& s, const Request& r) { onCancel(s, r); });
}

// As the client does: a wait that would outlast the hire ends with it, and the helper is free again.
void HelperScenario::endWaitPastHire() {
    // With the hire ending at 1000 and the find ready at 1300, both become 0; with the two
    // swapped, or equal, both stay. The caller holds the mutex.
    if (helper.hireEnd < helper.findReadyAt) helper.hireEnd = helper.findReadyAt = 0;
}

// The caller holds the mutex, as refuse() may change the map from a test's thread. The handlers
// send this code in place of kRefused when both would apply.
int HelperScenario::forced(int command) const {
    auto it = refusals.find(command);
    return it == refusals.end() ? 0 : it->second;
}

HelperState HelperScenario::state() const {
    std::lock_guard<std::mutex> lock(mutex);
    return helper;
}

void HelperScenario::setState(const HelperState& value) {
    std::lock_guard<std::mutex> lock(mutex);
    helper = value;
}

// A find copies these into the helper, so new offers count from the next find on, and a find
// already made keeps the counts and prices its player was shown.
void HelperScenario::setBuyOffers(const int (&counts)[3], const int (&prices)[3]) {
    std::lock_guard<std::mutex> lock(mutex);
    std::copy(std::begin(counts), std::end(counts), offerCounts);
    std::copy(std::begin(prices), std::end(prices), offerPrices);
}

void HelperScenario::setFindWait(int seconds) {
    std::lock_guard<std::mutex> lock(mutex);
    findWait = seconds;
}

void HelperScenario::refuse(int command, int code) {
    std::lock_guard<std::mutex> lock(mutex);
    if (code == 0) {
        refusals.erase(command);
    } else {
        refusals[command] = code;
    }
}

void HelperScenario::onHire(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int index = in.u8();
    std::lock_guard<std::mutex> lock(mutex);
    const int code = forced(kHire);
    if (!in.ok() || index < 0 || index > 2 || code) {
        s.reply(r, {kHire, code ? code : kRefused, {}});
        return;
    }
    const HelperHireOffer& offer = helper.hires[index];
    // The discount is rounded down before it is taken off: 30 rubies at 20 percent cost 30 - 6 =
    // 24, and 60 at 33 percent cost 60 - 19 = 41, as 1980 / 100 is 19. The product is made in 64
    // bits so that it cannot overflow, and a full discount still costs 1.
    const int price = std::max<int>(
        1, offer.ruby - static_cast<int>(static_cast<long long>(offer.ruby) * offer.discount / 100));
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    {
        // The check and the payment share one hold of the state, so no other request can spend the
        // rubies between them.
        ServerState::Lock held = state.hold();
        if (state.count(user, "ruby") < price) {
            s.reply(r, {kHire, kRefused, {}});
            return;
        }
        state.add(user, "ruby", -price);
    }
    const long long now = server->now();
    // A hire bought while one is running extends it: at 1000, with an end of 4000, one hour gives
    // 7600. One that is already over counts from now, giving 4600.
    helper.hireEnd = std::max(now, helper.hireEnd) + 3600LL * offer.hours;
    state.changed();
    s.reply(r, {kHire, 0, WireWriter().i64(helper.hireEnd).bytes()});
}

void HelperScenario::onFind(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const std::string item = in.text();
    std::lock_guard<std::mutex> lock(mutex);
    const long long now = server->now();
    const bool hired = helper.hireEnd > now;
    const int code = forced(kFind);
    // The free hire stands in for a running one. The ready time itself still counts as waiting, so
    // a find is taken only from the second after it, and an open request has to be bought or
    // cancelled first.
    if (!in.ok() || item.empty() || code || (!hired && !helper.freeHire) || helper.findReadyAt >= now ||
        !helper.requested.empty()) {
        s.reply(r, {kFind, code ? code : kRefused, {}});
        return;
    }
    server->state().changed();
    helper.requested = item;
    std::copy(std::begin(offerCounts), std::end(offerCounts), helper.counts);
    std::copy(std::begin(offerPrices), std::end(offerPrices), helper.prices);
    // The wait counts from the find, not from the buy: with 600 seconds, a find at 1000 holds back
    // the next one through 1600, unless endWaitPastHire clears it.
    helper.findReadyAt = now + findWait;
    WireWriter w;
    w.i64(helper.findReadyAt).text(item);
    for (int count : helper.counts) w.i16(count);
    for (int price : helper.prices) w.i16(price);
    s.reply(r, {kFind, 0, w.bytes()});
}

void HelperScenario::onBuy(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int index = in.u8();
    const bool bought = in.u8() != 0;
    std::lock_guard<std::mutex> lock(mutex);
    const int code = forced(kBuy);
    if (!in.ok() || index < 0 || index > 2 || helper.requested.empty() || code) {
        s.reply(r, {kBuy, code ? code : kRefused, {}});
        return;
    }
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    {
        ServerState::Lock held = state.hold();
        const int price = helper.prices[index];
        // This comes before the gold is counted, so that gold bought with rubies can cover the
        // price. The count below still decides, whatever the purchase brought.
        if (bought) ProductionScenario::buyShortfall(state, user, {{"gold", price}});
        if (state.count(user, "gold") < price) {
            s.reply(r, {kBuy, kRefused, {}});
            return;
        }
        state.add(user, "gold", -price);
    }
    // The item is copied before the request is cleared, because the reply and the later collect
    // both read it from here.
    helper.bought = helper.requested;
    helper.boughtCount = helper.counts[index];
    helper.requested.clear();
    // A find alone leaves the free hire in place; buying or cancelling uses it up.
    helper.freeHire = false;
    // After a find on the free hire with no paid one, hireEnd is 0 and so below the ready time.
    // The wait is then dropped at once, but the next find needs a paid hire.
    endWaitPastHire();
    s.reply(r, {kBuy, 0, WireWriter().text(helper.bought).i32(helper.boughtCount).bytes()});
}

void HelperScenario::onCollect(FrameServer& s, const Request& r) {
    std::lock_guard<std::mutex> lock(mutex);
    const int code = forced(kCollect);
    if (helper.bought.empty() || code) {
        s.reply(r, {kCollect, code ? code : kRefused, {}});
        return;
    }
    // The items are handed over before the tray is emptied, since the call reads both the name and
    // the count from it.
    server->state().add(server->userOf(r.connection), helper.bought, helper.boughtCount);
    helper.bought.clear();
    helper.boughtCount = 0;
    s.reply(r, {kCollect, 0, {}});
}

void HelperScenario::onCancel(FrameServer& s, const Request& r) {
    std::lock_guard<std::mutex> lock(mutex);
    if (int code = forced(kCancel)) {
        s.reply(r, {kCancel, code, {}});
        return;
    }
    // Only the request goes: an item already bought stays on the tray for the collect.
    helper.requested.clear();
    helper.freeHire = false;
    endWaitPastHire();
    server->state().changed();
    s.reply(r, {kCancel, 0, {}});
}

}  // namespace standin
