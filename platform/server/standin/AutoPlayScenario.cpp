/*
 * Answers the auto-play commands of the game server: reading the state, buying time with rubies,
 * reporting orders and activating dog care or UFOs. install() connects each command to a handler
 * and registers the state for saving and loading; the handlers then work on one shared autoPlay
 * value under the scenario's mutex. Both services are kept as end times on the server's clock,
 * which purchases and activations push forward. A test can preset a refusal code for a command,
 * and the handlers that reply look it up through forced().
 */
#include "server/standin/AutoPlayScenario.h"

#include <algorithm>

#include "server/standin/ServerState.h"
#include "server/standin/StateJson.h"
#include "server/standin/Wire.h"

namespace standin {

namespace {
constexpr int kGetData = 20020;
constexpr int kBuyPack = 20021;
constexpr int kOrders = 20022;
constexpr int kActiveDogCare = 20023;
constexpr int kActiveUfos = 20024;
}  // namespace

AutoPlayScenario::AutoPlayScenario() {
    // Each pack is its id, its price in rubies and the seconds it adds: pack 2 costs 10 rubies and
    // gives 10800 seconds, three hours. Both kinds start with the same list.
    const std::vector<AutoPlayPack> shipped = {{1, 5, 3600}, {2, 10, 10800}, {3, 20, 86400}};
    packs[kDogCare] = shipped;
    packs[kUfo] = shipped;
}

// Layout: two 64-bit end times, two flag bytes, a count byte, then each item's name and 32-bit
// count. The caller holds the mutex when passing the shared state, as nothing is locked here.
Bytes AutoPlayScenario::stateBody(const AutoPlayState& s) {
    WireWriter w;
    w.i64(s.dogCareEnd).i64(s.ufoEnd).u8(s.dogCareActive ? 1 : 0).u8(s.ufoActive ? 1 : 0);
    // The count goes out before the entries, so the loop must write exactly that many. With 130
    // orders n is 127, and the loop stops when written reaches 127, leaving out the last three in
    // the map's order.
    const int n = static_cast<int>(std::min<size_t>(s.orders.size(), 127));
    w.u8(n);
    int written = 0;
    for (const auto& [item, count] : s.orders) {
        if (written++ == n) break;
        w.text(item).i32(count);
    }
    return w.bytes();
}

void AutoPlayScenario::install(GameServerStandin& target) {
    // The handlers use this pointer for the clock, the user and the state. They and the two
    // functions below capture this, so the scenario has to outlive their use by the target.
    server = &target;
    target.state().keep("autoPlay",
                        {[this](rapidjson::Value& out, ServerState::Alloc& a) {
                             std::lock_guard<std::mutex> lock(mutex);
                             out.SetObject();
                             json::setNum(out, "dogCareEnd", autoPlay.dogCareEnd, a);
                             json::setNum(out, "ufoEnd", autoPlay.ufoEnd, a);
                             json::setNum(out, "dogCareActive", autoPlay.dogCareActive ? 1 : 0, a);
                             json::setNum(out, "ufoActive", autoPlay.ufoActive ? 1 : 0, a);
                             rapidjson::Value orders(rapidjson::kObjectType);
                             for (const auto& [item, n] : autoPlay.orders)
                                 orders.AddMember(rapidjson::Value(item.c_str(), a), rapidjson::Value(n), a);
                             out.AddMember("orders", orders, a);
                         },
                         [this](const rapidjson::Value& saved) {
                             std::lock_guard<std::mutex> lock(mutex);
                             autoPlay.dogCareEnd = json::num(saved, "dogCareEnd");
                             autoPlay.ufoEnd = json::num(saved, "ufoEnd");
                             autoPlay.dogCareActive = json::num(saved, "dogCareActive") != 0;
                             autoPlay.ufoActive = json::num(saved, "ufoActive") != 0;
                             // Loading replaces the orders; without the clear, items missing from
                             // the saved state would survive from before.
                             autoPlay.orders.clear();
                             for (const auto& o : json::member(saved, "orders").GetObject())
                                 if (o.value.IsInt()) autoPlay.orders[o.name.GetString()] = o.value.GetInt();
                         }});
    target.on(kGetData, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        const int code = forced(kGetData);
        // A preset refusal sends its code with an empty body; code 0 sends the full state.
        s.reply(r, {kGetData, code, code ? Bytes() : stateBody(autoPlay)});
    });
    target.on(kBuyPack, [this](FrameServer& s, const Request& r) { onBuy(s, r); });
    target.on(kOrders, [this](FrameServer&, const Request& r) { onOrders(r); });
    target.on(kActiveDogCare, [this](FrameServer& s, const Request& r) { onActivate(s, r, kActiveDogCare); });
    target.on(kActiveUfos, [this](FrameServer& s, const Request& r) { onActivate(s, r, kActiveUfos); });
}

// Takes no lock itself: the handlers call it with the mutex already held, and locking a std::mutex
// twice on one thread is undefined behaviour. 0 means no refusal is set.
int AutoPlayScenario::forced(int command) const {
    auto it = refusals.find(command);
    return it == refusals.end() ? 0 : it->second;
}

AutoPlayState AutoPlayScenario::state() const {
    std::lock_guard<std::mutex> lock(mutex);
    return autoPlay;
}

void AutoPlayScenario::setState(const AutoPlayState& value) {
    std::lock_guard<std::mutex> lock(mutex);
    autoPlay = value;
}

int AutoPlayScenario::orderReports() const {
    std::lock_guard<std::mutex> lock(mutex);
    return reports;
}

void AutoPlayScenario::setTrialSeconds(int seconds) {
    std::lock_guard<std::mutex> lock(mutex);
    trialSeconds = seconds;
}

void AutoPlayScenario::refuse(int command, int code) {
    std::lock_guard<std::mutex> lock(mutex);
    // Code 0 means success, so setting it lifts the refusal.
    if (code == 0) {
        refusals.erase(command);
    } else {
        refusals[command] = code;
    }
}

void AutoPlayScenario::onBuy(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int kind = in.u8();
    const int packId = in.u8();
    std::lock_guard<std::mutex> lock(mutex);
    // Stays null for an unknown kind or pack id, which is refused below along with a body that is
    // too short.
    const AutoPlayPack* pack = nullptr;
    auto list = packs.find(kind);
    if (list != packs.end()) {
        for (const AutoPlayPack& p : list->second)
            if (p.id == packId) pack = &p;
    }
    const int code = forced(kBuyPack);
    // A preset code takes precedence over kRefused, even when the request itself is malformed.
    // Nothing has been charged at this point.
    if (!in.ok() || !pack || code) {
        s.reply(r, {kBuyPack, code ? code : kRefused, {}});
        return;
    }
    // The pack costs its rubies.
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    {
        // One hold covers both the balance check and the payment, so the rubies cannot be spent
        // elsewhere in between.
        ServerState::Lock held = state.hold();
        if (state.count(user, "ruby") < pack->ruby) {
            s.reply(r, {kBuyPack, kRefused, {}});
            return;
        }
        state.add(user, "ruby", -pack->ruby);
    }
    long long& end = kind == kDogCare ? autoPlay.dogCareEnd : autoPlay.ufoEnd;
    // Time is added to what remains, or to now once the old end has passed. At now 1000 with end
    // 1600, a pack of 3600 gives 5200; with end 400 it gives 4600.
    end = std::max(server->now(), end) + pack->seconds;
    s.reply(r, {kBuyPack, 0, WireWriter().i64(end).u8(kind).bytes()});
}

// The body holds two parallel lists, a count with item names and then a count with numbers, paired
// by position. An item named twice keeps its last number. This command gets no reply.
void AutoPlayScenario::onOrders(const Request& r) {
    WireReader in(r.body);
    const int n = in.i16();
    std::vector<std::string> items;
    for (int i = 0; i < n && in.ok(); ++i) items.push_back(in.text());
    const int again = in.i16();
    std::map<std::string, int> orders;
    // The second count comes from the message too, so the loop is also bounded by the names
    // actually read.
    for (int i = 0; i < again && i < static_cast<int>(items.size()) && in.ok(); ++i)
        orders[items[i]] = in.i32();
    // Checked before the shared state is touched: a short body or differing counts leaves the
    // earlier orders and the report count unchanged.
    if (!in.ok() || again != n) return;
    std::lock_guard<std::mutex> lock(mutex);
    autoPlay.orders = orders;
    ++reports;
    server->state().changed();
}

void AutoPlayScenario::onActivate(FrameServer& s, const Request& r, int command) {
    std::lock_guard<std::mutex> lock(mutex);
    // A refusal returns before the flag or the end time changes.
    if (int code = forced(command)) {
        s.reply(r, {command, code, {}});
        return;
    }
    const bool dog = command == kActiveDogCare;
    (dog ? autoPlay.dogCareActive : autoPlay.ufoActive) = true;
    long long& end = dog ? autoPlay.dogCareEnd : autoPlay.ufoEnd;
    // The same rule as for a purchase, with trialSeconds in place of a pack and no rubies taken:
    // time still running is extended, not replaced.
    end = std::max(server->now(), end) + trialSeconds;
    server->state().changed();
    s.reply(r, {command, 0, WireWriter().i64(end).bytes()});
}

}  // namespace standin
