#include "server/standin/OrderBoatScenario.h"

#include <ctime>

namespace standin {

namespace {

long long clockNow(GameServerStandin& server) {
    const long long fixed = server.scenario().serverTime;
    return fixed ? fixed : static_cast<long long>(std::time(nullptr));
}

std::vector<std::string> itemsOf(const std::vector<BoatCrate>& crates) {
    std::vector<std::string> items;
    for (const BoatCrate& c : crates) items.push_back(c.item);
    return items;
}

BoatCrate crateOf(const char* item, int count, int gold, int exp) {
    BoatCrate c;
    c.item = item;
    c.count = count;
    c.gold = gold;
    c.exp = exp;
    return c;
}

}  // namespace

OrderBoatScenario::OrderBoatScenario()
    : nextCrates{crateOf("crop_wheat", 4, 40, 8), crateOf("crop_corn", 3, 60, 10),
                 crateOf("food_chicken", 2, 90, 15)} {}

BoatRecord& OrderBoatScenario::recordOf(int owner) {
    auto it = records.find(owner);
    if (it != records.end()) return it->second;
    return records.emplace(owner, freshRecord()).first->second;
}

BoatRecord OrderBoatScenario::freshRecord() const {
    BoatRecord fresh;
    fresh.arrival = 1;
    fresh.nextItems = itemsOf(nextCrates);
    return fresh;
}

BoatRecord OrderBoatScenario::record(int owner) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = records.find(owner);
    return it != records.end() ? it->second : freshRecord();
}

void OrderBoatScenario::setRecord(int owner, const BoatRecord& r) {
    std::lock_guard<std::mutex> lock(mutex);
    records[owner] = r;
}

void OrderBoatScenario::setNextCrates(const std::vector<BoatCrate>& crates) {
    std::lock_guard<std::mutex> lock(mutex);
    nextCrates = crates;
}

void OrderBoatScenario::bringNextBoat(BoatRecord& boat, long long now) const {
    boat.crates = nextCrates;
    boat.nextItems = itemsOf(nextCrates);
    boat.arrival = 0;
    boat.departure = now + kStaySeconds;
    boat.planeArrives = true;
}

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

Bytes OrderBoatScenario::nextBoatBody(const BoatRecord& r) {
    WireWriter w;
    w.i64(r.arrival).i16(static_cast<int>(r.nextItems.size()));
    for (const std::string& item : r.nextItems) w.text(item);
    return w.bytes();
}

void OrderBoatScenario::install(GameServerStandin& server) {
    GameServerStandin* game = &server;
    // The crate commands act on the boat of the owner the connection last loaded.
    server.on(6001, [this, game](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int owner = in.i32();
        const int renew = in.i8();
        const int paid = in.i8();
        if (!in.ok() || (paid && paidCallsRefused)) return s.reply(r, {6001, kRefused, {}});
        std::lock_guard<std::mutex> lock(mutex);
        ownerByConnection[r.connection] = owner;
        BoatRecord& boat = recordOf(owner);
        const long long now = clockNow(*game);
        boat.planeArrives = false;
        if (renew && boat.dockBuildStart == 0) {
            const bool due =
                (boat.arrival > 0 && boat.arrival <= now) || (boat.departure > 0 && boat.departure <= now);
            if (paid) ++boat.callNowCount;
            if (paid || due || boat.crates.empty()) bringNextBoat(boat, now);
        }
        s.reply(r, {6001, 0, recordBody(boat)});
    });
    auto crateCommand = [this](int command) {
        return [this, command](FrameServer& s, const Request& r) {
            WireReader in(r.body);
            const int owner = command == 6004 ? in.i32() : 0;
            const int index = in.i8();
            const int bought = command == 6003 ? 0 : in.i8();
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
                for (const BoatCrate& c : boat.crates) asked += c.helpAsked ? 1 : 0;
                error = crate.filled || crate.helpAsked || asked >= kMaxHelp ? kRefused : 0;
                if (!error) crate.helpAsked = true;
            } else if (crate.filled) {
                error = kAlreadyFilled;
            } else if (command == 6004 && !crate.helpAsked) {
                error = kRefused;
            } else {
                crate.filled = true;
                if (command == 6004) crate.friendId = ownerByConnection[r.connection];
            }
            s.reply(r, {command, error, out.bytes()});
        };
    };
    for (int command : {6002, 6003, 6004}) server.on(command, crateCommand(command));
    auto leave = [this, game](int command) {
        return [this, game, command](FrameServer& s, const Request& r) {
            std::lock_guard<std::mutex> lock(mutex);
            BoatRecord& boat = recordOf(ownerByConnection[r.connection]);
            boat.departure = 0;
            boat.arrival = clockNow(*game) + kWaitSeconds;
            boat.nextItems = itemsOf(nextCrates);
            s.reply(r, {command, 0, nextBoatBody(boat)});
        };
    };
    server.on(6005, leave(6005));
    server.on(6006, leave(6006));
    server.on(6007, [this, game](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        BoatRecord& boat = recordOf(ownerByConnection[r.connection]);
        if (boat.dockBuildStart >= 0) return s.reply(r, {6007, kRefused, {}});
        boat.dockBuildStart = clockNow(*game);
        s.reply(r, {6007, 0, {}});
    });
    server.on(6008, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        BoatRecord& boat = recordOf(ownerByConnection[r.connection]);
        if (boat.dockBuildStart <= 0) return s.reply(r, {6008, kRefused, {}});
        boat.dockBuildStart = 0;
        boat.crates.clear();
        s.reply(r, {6008, 0, {}});
    });
}

}  // namespace standin
