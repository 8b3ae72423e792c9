/*
 * Plays the server side of the order boat: one record per owner, changed by commands 6001 to 6008
 * and kept with the server's saved state. 6001 loads an owner's boat and notes that owner for the
 * connection, so it has to come before the commands that carry no owner of their own. From there
 * crates are filled or offered for help, the boat leaves, and a later 6001 with renew set brings
 * the next one. The dock gates this: it is repaired by 6007 and finished by 6008 before any boat
 * comes. Handlers and accessors share the records under one mutex.
 */
#include "server/standin/OrderBoatScenario.h"

#include <ctime>

#include "server/standin/AchievementBook.h"
#include "server/standin/ProductionScenario.h"
#include "server/standin/StateJson.h"

namespace standin {

namespace {

// A scenario time of 0 means no fixed clock, so the real time is used; any other value freezes the
// clock for every deadline here.
long long clockNow(GameServerStandin& server) {
    const long long fixed = server.scenario().serverTime;
    return fixed ? fixed : static_cast<long long>(std::time(nullptr));
}

// Keeps crate order and repeats, so two crates of the same good give two entries.
std::vector<std::string> itemsOf(const std::vector<BoatCrate>& crates) {
    std::vector<std::string> items;
    for (const BoatCrate& c : crates) items.push_back(c.item);
    return items;
}

// The friendly points a help with another player's crate earns, as the client counts them.
constexpr int kHelpFriendlyPoints = 5;

// planeArrives is left out on purpose of the format: it matters only to the 6001 answer that
// brings a boat. Every other field written here is read back by name in restoreBoat, so the two
// change together.
void saveBoat(rapidjson::Value& out, const BoatRecord& b, json::Alloc& a) {
    out.SetObject();
    json::setStr(out, "bonusTicket", b.bonusTicket, a);
    json::setNum(out, "bonusExp", b.bonusExp, a);
    json::setNum(out, "arrival", b.arrival, a);
    json::setNum(out, "departure", b.departure, a);
    json::setNum(out, "dockBuildStart", b.dockBuildStart, a);
    json::setNum(out, "callNowCount", b.callNowCount, a);
    json::setStr(out, "bonusItem", b.bonusItem, a);
    json::setNum(out, "bonusItemCount", b.bonusItemCount, a);
    rapidjson::Value crates(rapidjson::kArrayType);
    for (const BoatCrate& c : b.crates) {
        rapidjson::Value v(rapidjson::kObjectType);
        json::setStr(v, "item", c.item, a);
        json::setNum(v, "count", c.count, a);
        json::setNum(v, "gold", c.gold, a);
        json::setNum(v, "exp", c.exp, a);
        json::setNum(v, "filled", c.filled, a);
        json::setNum(v, "helpAsked", c.helpAsked, a);
        json::setNum(v, "friendId", c.friendId, a);
        json::setStr(v, "friendName", c.friendName, a);
        crates.PushBack(v, a);
    }
    // AddMember and PushBack move their value, leaving the local one null, so crates can't be used
    // after this line.
    out.AddMember("crates", crates, a);
    rapidjson::Value next(rapidjson::kArrayType);
    for (const std::string& item : b.nextItems) next.PushBack(rapidjson::Value(item.c_str(), a), a);
    out.AddMember("nextItems", next, a);
}

// Rebuilds a record from what saveBoat wrote. A missing bonusExp or bonusItemCount falls back to
// the record's own default, and a missing crate count to 1.
BoatRecord restoreBoat(const rapidjson::Value& v) {
    BoatRecord b;
    b.bonusTicket = json::str(v, "bonusTicket");
    b.bonusExp = static_cast<int>(json::num(v, "bonusExp", b.bonusExp));
    b.arrival = json::num(v, "arrival");
    b.departure = json::num(v, "departure");
    b.dockBuildStart = json::num(v, "dockBuildStart");
    b.callNowCount = static_cast<int>(json::num(v, "callNowCount"));
    b.bonusItem = json::str(v, "bonusItem");
    b.bonusItemCount = static_cast<int>(json::num(v, "bonusItemCount", b.bonusItemCount));
    for (const rapidjson::Value& c : json::list(v, "crates").GetArray()) {
        BoatCrate crate;
        crate.item = json::str(c, "item");
        crate.count = static_cast<int>(json::num(c, "count", 1));
        crate.gold = static_cast<int>(json::num(c, "gold"));
        crate.exp = static_cast<int>(json::num(c, "exp"));
        crate.filled = json::num(c, "filled") != 0;
        crate.helpAsked = json::num(c, "helpAsked") != 0;
        crate.friendId = static_cast<int>(json::num(c, "friendId"));
        crate.friendName = json::str(c, "friendName");
        b.crates.push_back(crate);
    }
    for (const rapidjson::Value& item : json::list(v, "nextItems").GetArray())
        if (item.IsString()) b.nextItems.push_back(item.GetString());
    return b;
}

// The fill, help and friend fields stay at their defaults, so the crate starts out untouched.
BoatCrate crateOf(const char* item, int count, int gold, int exp) {
    BoatCrate c;
    c.item = item;
    c.count = count;
    c.gold = gold;
    c.exp = exp;
    return c;
}

}  // namespace

// The load each new boat gets until setNextCrates replaces it. Filling the first crate, for
// example, takes 4 crop_wheat and pays 40 gold and 8 experience.
OrderBoatScenario::OrderBoatScenario()
    : nextCrates{crateOf("crop_wheat", 4, 40, 8), crateOf("crop_corn", 3, 60, 10),
                 crateOf("food_chicken", 2, 90, 15)} {}

// Finds the owner's boat or creates a fresh one. It takes no lock itself, so the caller must
// already hold the mutex and keep it for as long as the reference is used.
BoatRecord& OrderBoatScenario::recordOf(int owner) {
    auto it = records.find(owner);
    if (it != records.end()) return it->second;
    return records.emplace(owner, freshRecord()).first->second;
}

// An arrival of 1 lies in the past for any real clock, so with the dock finished the first
// renewing 6001 finds the boat due at once.
BoatRecord OrderBoatScenario::freshRecord() const {
    BoatRecord fresh;
    fresh.arrival = 1;
    fresh.nextItems = itemsOf(nextCrates);
    return fresh;
}

// Returns a copy and stores nothing: an owner without a boat gets a fresh record built on the
// spot, which follows the nextCrates of that moment.
BoatRecord OrderBoatScenario::record(int owner) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = records.find(owner);
    return it != records.end() ? it->second : freshRecord();
}

void OrderBoatScenario::setRecord(int owner, const BoatRecord& r) {
    std::lock_guard<std::mutex> lock(mutex);
    records[owner] = r;
}

// Boats already docked keep their crates. A boat still awaited keeps the item names announced
// earlier but brings these crates when it comes.
void OrderBoatScenario::setNextCrates(const std::vector<BoatCrate>& crates) {
    std::lock_guard<std::mutex> lock(mutex);
    nextCrates = crates;
}

// Switches the record from waiting to docked: arrival becomes 0 and departure is set. Exactly one
// of the two is meant to be running, since the due test in 6001 reads 0 as no deadline. The crates
// are replaced whole, which also drops earlier fills and help requests. The caller holds the
// mutex.
void OrderBoatScenario::bringNextBoat(BoatRecord& boat, long long now) const {
    boat.crates = nextCrates;
    boat.nextItems = itemsOf(nextCrates);
    boat.arrival = 0;
    boat.departure = now + kStaySeconds;
    boat.planeArrives = true;
}

// The body has no field names, so the order and widths are the format itself. Each list is
// preceded by its 16-bit length, and bonusItemCount has to fit in one byte.
Bytes OrderBoatScenario::recordBody(const BoatRecord& r) {
    WireWriter w;
    w.text(r.bonusTicket).i16(r.bonusExp).i64(r.arrival).i64(r.departure).i64(r.dockBuildStart);
    w.i32(r.callNowCount).u8(r.planeArrives ? 1 : 0).i16(static_cast<int>(r.crates.size()));
    for (const BoatCrate& c : r.crates) {
        w.text(c.item).i16(c.count).i16(c.gold).i16(c.exp).u8(c.filled ? 1 : 0).u8(c.helpAsked ? 1 : 0);
        w.i32(c.friendId).text(c.friendName);
    }
    w.i16(static_cast<int>(r.nextItems.size()));
    for (const std::string& item : r.nextItems) w.text(item);
    w.text(r.bonusItem).u8(r.bonusItemCount);
    return w.bytes();
}

// The answer to a departure: when the next boat comes and which goods it will ask for, without
// counts or rewards.
Bytes OrderBoatScenario::nextBoatBody(const BoatRecord& r) {
    WireWriter w;
    w.i64(r.arrival).i16(static_cast<int>(r.nextItems.size()));
    for (const std::string& item : r.nextItems) w.text(item);
    return w.bytes();
}

// The handlers and the state callbacks keep pointers to this scenario and to the server, so both
// must outlive them.
void OrderBoatScenario::install(GameServerStandin& server) {
    GameServerStandin* game = &server;
    // Every owner's boat and dock, kept with the rest of the state.
    server.state().keep("orderBoat", {[this](rapidjson::Value& out, ServerState::Alloc& a) {
                                          std::lock_guard<std::mutex> lock(mutex);
                                          out.SetObject();
                                          for (const auto& [owner, boat] : records) {
                                              rapidjson::Value v;
                                              saveBoat(v, boat, a);
                                              out.AddMember(
                                                  rapidjson::Value(std::to_string(owner).c_str(), a), v, a);
                                          }
                                      },
                                      [this](const rapidjson::Value& saved) {
                                          // JSON member names are strings, so owner ids are
                                          // written as text and parsed back here. Saved owners
                                          // overwrite their records; others already present stay.
                                          std::lock_guard<std::mutex> lock(mutex);
                                          if (!saved.IsObject()) return;
                                          for (const auto& m : saved.GetObject())
                                              records[std::atoi(m.name.GetString())] = restoreBoat(m.value);
                                      }});
    // The crate commands act on the boat of the owner the connection last loaded.
    server.on(6001, [this, game](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int owner = in.i32();
        const int renew = in.i8();
        const int paid = in.i8();
        // Refused before the connection's owner is noted, so a malformed request leaves later
        // crate commands on the boat loaded before.
        if (!in.ok() || (paid && paidCallsRefused)) return s.reply(r, {6001, kRefused, {}});
        std::lock_guard<std::mutex> lock(mutex);
        ownerByConnection[r.connection] = owner;
        BoatRecord& boat = recordOf(owner);
        const long long now = clockNow(*game);
        ServerState& state = game->state();
        const int user = game->userOf(r.connection);
        // A boat called at once costs the dock's call price once more for each call before.
        const long long price =
            static_cast<long long>(state.tables().number("dockBoatConfig", "dock_boat", "rubyQuickCall")) *
            (boat.callNowCount + 1);
        // Checked before anything on the boat changes. With a base price of 10 and two earlier
        // calls the price is 10 * 3 = 30, so 29 rubies are refused. A paid request without renew
        // is refused too.
        if (paid && (!renew || state.count(user, "ruby") < price)) return s.reply(r, {6001, kRefused, {}});
        // Cleared ahead of the renewal, so only the answer that brings a boat reports its arrival
        // and the next plain load doesn't repeat it.
        boat.planeArrives = false;
        if (renew && boat.dockBuildStart == 0) {
            // The > 0 tests matter: 0 means no deadline, and without them a docked boat (arrival
            // 0) would always count as due. A docked boat whose departure has passed is replaced
            // directly, with no waiting time between.
            const bool due =
                (boat.arrival > 0 && boat.arrival <= now) || (boat.departure > 0 && boat.departure <= now);
            if (paid) {
                state.add(user, "ruby", -price);
                ++boat.callNowCount;
            }
            // An empty crate list also brings a boat, which is what makes one come right after
            // 6008 clears the crates.
            if (paid || due || boat.crates.empty()) bringNextBoat(boat, now);
        }
        s.reply(r, {6001, 0, recordBody(boat)});
    });
    // Builds one handler per command. The inner lambda copies its captures because it lives on in
    // the server after install and its locals are gone.
    auto crateCommand = [this, game](int command) {
        return [this, game, command](FrameServer& s, const Request& r) {
            WireReader in(r.body);
            // The bodies differ: 6004 starts with the owner being helped, 6002 and 6003 use the
            // connection's loaded owner, and 6003 has no bought flag.
            const int owner = command == 6004 ? in.i32() : 0;
            const int index = in.i8();
            const int bought = command == 6003 ? 0 : in.i8();
            // Index and flag are echoed in refusals as well, so the answer's body has the same
            // shape whatever the error.
            WireWriter out;
            out.u8(index);
            if (command != 6003) out.u8(bought);
            std::lock_guard<std::mutex> lock(mutex);
            BoatRecord& boat = recordOf(command == 6004 ? owner : ownerByConnection[r.connection]);
            const bool known = in.ok() && index >= 0 && index < static_cast<int>(boat.crates.size());
            if (!known) return s.reply(r, {command, kRefused, out.bytes()});
            BoatCrate& crate = boat.crates[index];
            int error = 0;
            if (command == 6003) {
                int asked = 0;
                // A crate filled through help keeps helpAsked, so it goes on counting towards
                // kMaxHelp until the next boat replaces the crates.
                for (const BoatCrate& c : boat.crates) asked += c.helpAsked ? 1 : 0;
                error = crate.filled || crate.helpAsked || asked >= kMaxHelp ? kRefused : 0;
                if (!error) crate.helpAsked = true;
            } else if (crate.filled) {
                // Tested before the help check, so a helper who comes too late learns that the
                // crate is already filled.
                error = kAlreadyFilled;
            } else if (command == 6004 && !crate.helpAsked) {
                error = kRefused;
            } else {
                // The crate takes its goods (the shortfall bought with rubies first) and pays its gold
                // and experience to whoever filled it; a help earns friendly points too.
                ServerState& state = game->state();
                const int user = game->userOf(r.connection);
                // Held across purchase, check and removal, so the goods counted as present are
                // still there when they are taken.
                ServerState::Lock held = state.hold();
                if (bought) ProductionScenario::buyShortfall(state, user, {{crate.item, crate.count}});
                // This check, not the purchase, decides: if the goods are still short after
                // buying, the crate stays unfilled and pays nothing.
                if (!state.holds(user, {{crate.item, crate.count}})) {
                    error = kRefused;
                } else {
                    crate.filled = true;
                    if (command == 6004) crate.friendId = ownerByConnection[r.connection];
                    state.add(user, crate.item, -crate.count);
                    state.add(user, "gold", crate.gold);
                    state.add(user, "exp", crate.exp);
                    AchievementBook::count(state, AchievementBook::kBoatCrateGold, crate.gold);
                    if (command == 6004) {
                        if (PlayerRecord* p = state.player(state.userOr(user)))
                            p->friendlyPoint += kHelpFriendlyPoints;
                        // Filling a crate on one's own boat through 6004 doesn't count as a help.
                        if (owner != user) AchievementBook::count(state, AchievementBook::kBoatHelp, 1);
                    }
                }
            }
            s.reply(r, {command, error, out.bytes()});
        };
    };
    for (int command : {6002, 6003, 6004}) server.on(command, crateCommand(command));
    // 6006 sends the boat off and counts it, even when it isn't full; 6005 resets that count and
    // pays no bonus. Both then start the same wait for the next boat.
    auto leave = [this, game](int command) {
        return [this, game, command](FrameServer& s, const Request& r) {
            std::lock_guard<std::mutex> lock(mutex);
            BoatRecord& boat = recordOf(ownerByConnection[r.connection]);
            ServerState& state = game->state();
            const int user = game->userOf(r.connection);
            // A boat without crates is not full, though the loop alone would leave it so.
            bool full = !boat.crates.empty();
            for (const BoatCrate& c : boat.crates) full = full && c.filled;
            if (command == 6006) {
                // A boat sent off full pays its bonus: experience, a ticket and the bonus item.
                if (full) {
                    state.add(user, "exp", boat.bonusExp);
                    state.add(user, boat.bonusTicket, 1);
                    if (boat.bonusItemCount > 0) state.add(user, boat.bonusItem, boat.bonusItemCount);
                }
                AchievementBook::count(state, AchievementBook::kBoatsSent, 1);
            } else {
                AchievementBook::reset(state, AchievementBook::kBoatsSent);
            }
            // Back to waiting: with departure at 0 only the new arrival can make a boat due in
            // 6001.
            boat.departure = 0;
            boat.arrival = clockNow(*game) + kWaitSeconds;
            boat.nextItems = itemsOf(nextCrates);
            s.reply(r, {command, 0, nextBoatBody(boat)});
        };
    };
    server.on(6005, leave(6005));
    server.on(6006, leave(6006));
    server.on(6007, [this, game](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const bool bought = in.u8() != 0;
        std::lock_guard<std::mutex> lock(mutex);
        // dockBuildStart carries the dock's state: negative before the repair, the start time
        // while building, 0 once finished. The sign is tested ahead of payBuilding, so a dock
        // already paid for isn't charged again.
        BoatRecord& boat = recordOf(ownerByConnection[r.connection]);
        // The repair costs the dock's gold, what is short of it bought with rubies when the player chose.
        const bool repaired =
            boat.dockBuildStart < 0 &&
            ProductionScenario::payBuilding(
                game->state(), game->userOf(r.connection),
                game->state().tables().number("dockBoatConfig", "dock_boat", "price"), bought);
        if (!repaired) return s.reply(r, {6007, kRefused, {}});
        boat.dockBuildStart = clockNow(*game);
        s.reply(r, {6007, 0, {}});
    });
    server.on(6008, [this, game](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const bool withRuby = in.u8() != 0;
        std::lock_guard<std::mutex> lock(mutex);
        BoatRecord& boat = recordOf(ownerByConnection[r.connection]);
        // Only a dock under construction can be finished; one not yet repaired (negative) or
        // already done (0) is refused before finishBuilding is called.
        if (boat.dockBuildStart <= 0) return s.reply(r, {6008, kRefused, {}});
        const PackageTables& t = game->state().tables();
        if (!ProductionScenario::finishBuilding(
                game->state(), game->userOf(r.connection), withRuby,
                t.number("dockBoatConfig", "dock_boat", "rubyQuickFinishPlaneDock"),
                t.number("dockBoatConfig", "dock_boat", "secondsBuildPlaneDock"),
                clockNow(*game) - boat.dockBuildStart,
                t.number("dockBoatConfig", "dock_boat", "expFinishPlaneDock")))
            return s.reply(r, {6008, kRefused, {}});
        // 0 opens the dock to boats, and the emptied crates make the next renewing 6001 bring one
        // whatever the arrival time says.
        boat.dockBuildStart = 0;
        boat.crates.clear();
        s.reply(r, {6008, 0, {}});
    });
}

}  // namespace standin
