/*
 * Answers the visitor, board and truck commands from one "orders" section in the server's state.
 * load parses the description into doc, install registers the handlers, and kept() copies doc into
 * the state when the section is absent, after which the handlers change that copy. A delivery or
 * deletion empties a slot and dates its renewal, and a new-order request refills it. Board
 * deliveries leave their gold and experience in the truck record until the collect command pays
 * them. Handlers take the state's lock first and this class's mutex, which guards doc, second;
 * keep that order.
 */
#include "server/standin/OrderScenario.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>

#include "server/standin/AchievementBook.h"
#include "server/standin/ProductionScenario.h"
#include "server/standin/StateJson.h"

namespace standin {

namespace {

using rapidjson::Value;
using namespace json;

// Narrows the number to int and gives the fallback, 0 unless named, for a key that is absent.
// Truck fields that were not written yet therefore read as 0.
int intOf(const Value& v, const char* key, int fallback = 0) {
    return static_cast<int>(num(v, key, fallback));
}

// Gives null for a missing key as well as for a value of another type, so callers need a single
// test before they walk into the object.
const Value* objectOf(const Value& v, const char* key) {
    if (!v.IsObject()) return nullptr;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() && it->value.IsObject() ? &it->value : nullptr;
}

// Copies the text out of the buffer, so the result stays usable after the state's lock is
// released.
std::string toJson(const Value& v) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    v.Accept(w);
    return out.GetString();
}

// Doubles as the check of a kind sent by the client: a number other than 1 or 2 gives null, and
// callers must test for that before using the name as a key.
const char* kindName(int kind) {
    return kind == 1 ? "visitors" : kind == 2 ? "board" : nullptr;
}

// An order as the client reads it: the kept order without the server's own keys, with its renewal.
Value forClient(const Value& kept, Alloc& alloc) {
    // Works on a deep copy, because the kept order still needs "renewAt" for the wait check in
    // onNewOrder.
    Value order(kept, alloc);
    order.EraseMember("renewIn");
    order.EraseMember("renewAt");
    set(order, "timeRenew", Value(static_cast<int64_t>(num(kept, "renewAt"))), alloc);
    return order;
}

// Turns an object such as {"gold": 40, "crop_a": 2} into item counts. Members that are not
// integers are skipped, and a missing "require" or "reward" gives an empty map.
std::map<std::string, int> counts(const Value& v) {
    std::map<std::string, int> out;
    if (!v.IsObject()) return out;
    for (const auto& m : v.GetObject())
        if (m.value.IsInt()) out[m.name.GetString()] = m.value.GetInt();
    return out;
}

}  // namespace

// Drops the kept orders only after a successful read, so an unusable file does not reset the slots
// and the truck. readDescription has released the mutex by then, which keeps this class from
// reaching into the state while holding it.
bool OrderScenario::load(const std::string& path, std::string* error) {
    const bool read = readDescription(path, error);
    if (read) forgetKept();
    return read;
}

bool OrderScenario::readDescription(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::lock_guard<std::mutex> lock(mutex);
    doc.Parse(text.str().c_str());
    if (doc.HasParseError() || !doc.IsObject()) {
        if (error) *error = path + " is not a farm description";
        return false;
    }
    // Cleared before the orders are looked up, so a description without any does not keep the
    // tutorial levels of the one read before.
    levelAfterTutorialGroup.clear();
    const Value* own = objectOf(doc, "own");
    const Value* orders = own ? objectOf(*own, "orders") : nullptr;
    // Still a success: doc holds no orders, and kept() will build empty lists from it.
    if (!orders) return true;
    // The present value is the fallback, so a description that leaves the key out keeps the
    // default of 10 or whatever an earlier load set. waitSeconds below works the same way.
    playerLevel = intOf(*orders, "playerLevel", playerLevel);
    if (const Value* groups = objectOf(*orders, "levelAfterTutorialGroup")) {
        for (const auto& member : groups->GetObject()) {
            if (!member.value.IsObject()) continue;
            // JSON keys are text, so group "3" becomes the number 3. A group that gives no level
            // counts as level 1, with 0 experience and 0 gold.
            levelAfterTutorialGroup[std::atoi(member.name.GetString())] = {
                intOf(member.value, "level", 1), intOf(member.value, "exp"), intOf(member.value, "gold")};
        }
    }
    waitSeconds = intOf(*orders, "waitSeconds", waitSeconds);
    truckTicket = str(*orders, "truckTicket");
    return true;
}

void OrderScenario::forgetKept() {
    // Read again once installed, the description's orders become the server's.
    if (server) server->state().dropSection("orders");
}

// The caller must hold the state's lock and use the returned reference only under it. A section
// that exists is returned untouched; otherwise it is filled from doc under the mutex, so this must
// not be called with the mutex already held.
Value& OrderScenario::kept() const {
    ServerState& state = server->state();
    // Asked before section() is called, since afterwards there is a section either way and the
    // need to fill it could no longer be seen.
    const bool fresh = !state.hasSection("orders");
    Value& section = state.section("orders");
    if (!fresh) return section;
    std::lock_guard<std::mutex> lock(mutex);
    auto& a = state.alloc();
    const Value& orders = member(member(doc, "own"), "orders");
    for (int kind : {1, 2}) {
        // The object is made before the description is checked, so a kind it does not mention
        // still gets an empty list.
        Value& slots = object(section, kindName(kind), a);
        const Value& described = member(orders, kindName(kind));
        if (!described.IsObject()) continue;
        // Names and orders are deep-copied with the state's allocator. The state then does not
        // depend on doc, which a later load parses anew.
        for (const auto& m : described.GetObject())
            if (m.value.IsObject()) slots.AddMember(Value(m.name, a), Value(m.value, a), a);
    }
    const Value& truck = member(orders, "truck");
    Value& keptTruck = object(section, "truck", a);
    // Just the two base amounts come from the description. The percentages and extra shares appear
    // with the first board delivery and read as 0 until then.
    setNum(keptTruck, "gold", num(truck, "gold"), a);
    setNum(keptTruck, "exp", num(truck, "exp"), a);
    state.changed();
    return section;
}

// Finds an order by the slot number written as text, so 3 looks for "3". Null means an unknown
// kind, no such slot or a value that is not an object. The pointer leads into the state and may be
// used only while its lock is held.
Value* OrderScenario::slot(int kind, int number) const {
    const char* name = kindName(kind);
    if (!name) return nullptr;
    Value& slots = object(kept(), name, server->state().alloc());
    auto it = slots.FindMember(std::to_string(number).c_str());
    return it == slots.MemberEnd() || !it->value.IsObject() ? nullptr : &it->value;
}

// Takes the state's lock itself and copies each order through forClient. Before install, or for an
// unknown kind, it gives an empty object.
std::string OrderScenario::listJson(int kind) const {
    rapidjson::Document out(rapidjson::kObjectType);
    if (!server || !kindName(kind)) return "{}";
    ServerState::Lock lock = server->state().hold();
    for (const auto& m : object(kept(), kindName(kind), server->state().alloc()).GetObject())
        out.AddMember(Value(m.name, out.GetAllocator()), forClient(m.value, out.GetAllocator()),
                      out.GetAllocator());
    return toJson(out);
}

int OrderScenario::truckGold() const {
    if (!server) return 0;
    ServerState::Lock lock = server->state().hold();
    return static_cast<int>(num(member(kept(), "truck"), "gold"));
}

// The handlers capture this object and read the clock through the server pointer set here. Load
// the description first: the player level and tutorial progress are copied to the server's
// scenario now, and a later load does not copy them again.
void OrderScenario::install(GameServerStandin& s) {
    server = &s;
    {
        std::lock_guard<std::mutex> lock(mutex);
        s.scenario().newPlayerLevel = playerLevel;
        s.scenario().progressAfterTutorialGroup = levelAfterTutorialGroup;
    }
    s.on(10001, [this](FrameServer& fs, const Request& r) { onList(fs, r, server->now()); });
    s.on(10002, [this](FrameServer& fs, const Request& r) { onDeliver(fs, r, server->now()); });
    s.on(10003, [this](FrameServer& fs, const Request& r) { onDelete(fs, r, server->now()); });
    s.on(10009, [this](FrameServer& fs, const Request& r) { onNewOrder(fs, r, server->now()); });
    s.on(10010, [this](FrameServer& fs, const Request& r) { onTruck(fs, r); });
    s.on(10011, [this](FrameServer& fs, const Request& r) { onTruckCollected(fs, r); });
}

void OrderScenario::onList(FrameServer& s, const Request& r, long long now) {
    WireReader in(r.body);
    const int kind = in.u8();
    if (kindName(kind)) {
        // The first answer turns the description's relative waits into clock times.
        ServerState& state = server->state();
        ServerState::Lock lock = state.hold();
        // Changing members of an order here does not disturb the loop, which walks the slots
        // object around it.
        for (auto& m : object(kept(), kindName(kind), state.alloc()).GetObject()) {
            if (num(m.value, "renewIn") > 0)
                setNum(m.value, "renewAt", now + num(m.value, "renewIn"), state.alloc());
            // Erased once converted, or each listing would push the wait further away. With the
            // clock at 1000 and "renewIn" 60, "renewAt" becomes 1060 and stays there on the next
            // request.
            erase(m.value, "renewIn");
        }
        state.changed();
    }
    // listJson takes the lock again, after the block above has released it. An unknown kind skips
    // that block and is answered with an empty list, not with an error.
    s.reply(r, {10001, 0, WireWriter().text(listJson(kind)).u8(kind).bytes()});
}

// Checks the order, takes its goods, then pays a visitor's reward or loads the truck, all under
// one hold of the state's lock so that no other command sees a half-made delivery. The reply is
// sent after the lock is released.
void OrderScenario::onDeliver(FrameServer& s, const Request& r, long long now) {
    WireReader in(r.body);
    const int kind = in.u8();
    const int number = in.u8();
    const bool bought = in.u8() != 0;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    long long renewAt = 0;
    int extraGold = 0;
    int extraExp = 0;
    {
        ServerState::Lock lock = state.hold();
        auto& a = state.alloc();
        Value* order = in.ok() ? slot(kind, number) : nullptr;
        const std::map<std::string, int> require =
            order ? counts(member(*order, "require")) : std::map<std::string, int>{};
        // Missing goods are bought only for an order that is open, so a request for a waiting slot
        // costs nothing. The check of the goods below runs after the purchase and decides whether
        // the delivery goes through.
        if (order && intOf(*order, "avaiable") >= 1 && bought)
            ProductionScenario::buyShortfall(state, user, require);
        if (!order || intOf(*order, "avaiable") < 1 || !state.holds(user, require)) {
            lock.unlock();
            s.reply(r,
                    {10002, kRefused, WireWriter().u8(kind).u8(number).i64(0).u8(0).i32(0).i32(0).bytes()});
            return;
        }
        state.add(user, require, -1);
        const std::map<std::string, int> reward = counts(member(*order, "reward"));
        auto amount = [&](const char* item) {
            auto it = reward.find(item);
            return it == reward.end() ? 0 : it->second;
        };
        if (kind == 1) {
            // A visitor's whole reward is credited here, gold and experience included.
            state.add(user, reward);
            AchievementBook::count(state, AchievementBook::kVisitorOrders, 1);
            // Every delivery's answer tells what the truck brings on top, whatever it delivered.
            const Value& truck = member(kept(), "truck");
            extraGold = intOf(truck, "extraGold");
            extraExp = intOf(truck, "extraExp");
        } else {
            // The truck brings the order's gold and experience, and on top the share of them its note
            // advertises.
            extraGold = static_cast<int>(static_cast<long long>(amount("gold")) *
                                         intOf(*order, "curGoldPercent") / 100);
            extraExp = static_cast<int>(static_cast<long long>(amount("exp")) *
                                        intOf(*order, "curExpPercent") / 100);
            // Nothing is credited to the player on this path; onTruckCollected later pays the sum
            // of the base and extra amounts stored here.
            Value& truck = object(kept(), "truck", a);
            setNum(truck, "gold", amount("gold"), a);
            setNum(truck, "exp", amount("exp"), a);
            setNum(truck, "goldPercent", intOf(*order, "curGoldPercent"), a);
            setNum(truck, "expPercent", intOf(*order, "curExpPercent"), a);
            setNum(truck, "extraGold", extraGold, a);
            setNum(truck, "extraExp", extraExp, a);
            AchievementBook::count(state, AchievementBook::kBoardOrders, 1);
            AchievementBook::count(state, AchievementBook::kBoardOrdersInWindow, 1, now);
        }
        // The order stays in its slot, marked as not open, so the list can show its renewal time
        // until onNewOrder replaces it.
        setNum(*order, "avaiable", 0, a);
        renewAt = now + waitSeconds;
        setNum(*order, "renewAt", renewAt, a);
        state.changed();
    }
    s.reply(r, {10002, 0,
                WireWriter().u8(kind).u8(number).i64(renewAt).u8(0).i32(extraGold).i32(extraExp).bytes()});
}

// Starts the same wait as a delivery but moves no goods or reward. With the clock at 1000 and a
// wait of 120 seconds the slot renews at 1120.
void OrderScenario::onDelete(FrameServer& s, const Request& r, long long now) {
    WireReader in(r.body);
    const int kind = in.u8();
    const int number = in.u8();
    ServerState& state = server->state();
    ServerState::Lock lock = state.hold();
    Value* order = in.ok() ? slot(kind, number) : nullptr;
    if (!order) {
        lock.unlock();
        s.reply(r, {10003, kRefused, WireWriter().u8(kind).u8(number).i64(0).u8(0).bytes()});
        return;
    }
    setNum(*order, "avaiable", 0, state.alloc());
    setNum(*order, "renewAt", now + waitSeconds, state.alloc());
    state.changed();
    // Read before unlocking, because the order pointer leads into the shared state.
    const long long renewAt = num(*order, "renewAt");
    lock.unlock();
    s.reply(r, {10003, 0, WireWriter().u8(kind).u8(number).i64(renewAt).u8(0).bytes()});
}

// Refills a slot once its wait is over or rubies are paid. The payment and the new order happen
// under one hold of the lock, and the refusals come before anything is changed.
void OrderScenario::onNewOrder(FrameServer& s, const Request& r, long long now) {
    WireReader in(r.body);
    const int kind = in.u8();
    const int number = in.u8();
    const bool paid = in.u8() != 0;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    ServerState::Lock lock = state.hold();
    auto& a = state.alloc();
    Value* order = in.ok() ? slot(kind, number) : nullptr;
    // Releases the lock before replying, so it must be called with the lock held and the handler
    // must return at once afterwards.
    auto refuse = [&](int error) {
        lock.unlock();
        s.reply(r, {10009, error, WireWriter().text("").u8(kind).u8(number).bytes()});
    };
    if (!order) return refuse(kRefused);
    // The client asks once its clock, which counts fractions of a second, has passed the renewal
    // time; this clock counts whole seconds, so a request within the renewal second is on time.
    if (!paid && now < num(*order, "renewAt")) return refuse(kTooEarly);
    if (paid) {
        // The balance is tested before it is reduced: 2 rubies are refused, 3 leave 0.
        if (state.count(user, "ruby") < kSpeedUpRubies) return refuse(kRefused);
        state.add(user, "ruby", -kSpeedUpRubies);
    }
    // Fetched before the mutex is taken below, since kept() may lock that same mutex, which is not
    // recursive.
    Value& section = kept();
    {
        std::lock_guard<std::mutex> own(mutex);
        const Value& next = list(member(member(doc, "own"), "orders"), "next");
        if (!next.Empty()) {
            const long long at = num(section, "nextOrder");
            // The counter is shared by both kinds and wraps around the list: with 3 orders and a
            // counter of 4, entry 1 is taken and 5 is stored. An empty list leaves the slot's
            // former order to be offered again.
            order->CopyFrom(next[static_cast<rapidjson::SizeType>(at % next.Size())], a);
            setNum(section, "nextOrder", at + 1, a);
        }
    }
    // Set after the copy, which replaces the whole order and would overwrite these two values.
    setNum(*order, "avaiable", 1, a);
    setNum(*order, "renewAt", 0, a);
    state.changed();
    Value fresh = forClient(*order, a);
    set(fresh, "timeRenew", Value(0), a);
    const std::string json = toJson(fresh);
    lock.unlock();
    s.reply(r, {10009, 0, WireWriter().text(json).u8(kind).u8(number).bytes()});
}

// Only reports the load; the truck keeps it until the collect command. The body is built under the
// lock and sent after it.
void OrderScenario::onTruck(FrameServer& s, const Request& r) {
    ServerState::Lock lock = server->state().hold();
    const Value& truck = member(kept(), "truck");
    const Bytes body = WireWriter()
                           .i32(intOf(truck, "gold"))
                           .i32(intOf(truck, "exp"))
                           .i32(intOf(truck, "goldPercent"))
                           .i32(intOf(truck, "expPercent"))
                           .i32(0)
                           .i32(intOf(truck, "extraGold"))
                           .i32(intOf(truck, "extraExp"))
                           .bytes();
    lock.unlock();
    s.reply(r, {10010, 0, body});
}

void OrderScenario::onTruckCollected(FrameServer& s, const Request& r) {
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    std::string ticket;
    {
        ServerState::Lock lock = state.hold();
        Value& truck = object(kept(), "truck", state.alloc());
        // Base and extra are added here, so 250 gold with 37 extra pays 287.
        const long long gold = num(truck, "gold") + num(truck, "extraGold");
        const long long exp = num(truck, "exp") + num(truck, "extraExp");
        // An empty truck pays nothing and the ticket stays an empty text, so a repeated collect
        // request brings no second ticket.
        if (gold > 0 || exp > 0) {
            state.add(user, "exp", exp);
            state.add(user, "gold", gold);
            ticket = truckTicket;
            // The ticket the answer names is the player's too.
            if (!ticket.empty()) state.add(user, ticket, 1);
        }
        // Drops the percentages and extra shares along with the load, so they cannot be added to a
        // later collection.
        truck.SetObject();
        setNum(truck, "gold", 0, state.alloc());
        setNum(truck, "exp", 0, state.alloc());
        state.changed();
    }
    s.reply(r, {10011, 0, WireWriter().text(ticket).bytes()});
}

}  // namespace standin
