/*
 * Answers the zoo commands from one ZooRecord, which the handlers, the setters and the saved
 * state's callbacks share under one mutex. The gate goes from state 1 to 2 with 24005, to 3 with
 * 24006 or once the build time has passed, and to 4 with 24007; each of these handlers checks the
 * state it starts from. Keys and animals live in the record, while food, rubies, gold and rewards
 * are counted in the server state. Handlers that need both lock the record first and the server
 * state second.
 */
#include "server/standin/ZooScenario.h"

#include "server/standin/ProductionScenario.h"
#include "server/standin/ServerState.h"
#include "server/standin/StateJson.h"

namespace standin {

namespace {

constexpr int kUnlockGold = 2200;
constexpr int kKeyPackRubies = 10;

// Writes the gate, the keys and the animals only. The feed rewards, the next food and friendState
// are not saved, so a restore leaves them as they are in memory.
void saveZoo(rapidjson::Value& out, const ZooRecord& z, json::Alloc& a) {
    out.SetObject();
    json::setNum(out, "state", z.state, a);
    json::setNum(out, "buildStart", z.buildStart, a);
    json::setNum(out, "keys", z.keys, a);
    json::setNum(out, "lastKeyTime", z.lastKeyTime, a);
    rapidjson::Value animals(rapidjson::kArrayType);
    for (const ZooAnimal& animal : z.animals) {
        rapidjson::Value v(rapidjson::kObjectType);
        json::setStr(v, "id", animal.id, a);
        json::setStr(v, "food", animal.food, a);
        json::setNum(v, "count", animal.count, a);
        animals.PushBack(v, a);
    }
    out.AddMember("animals", animals, a);
}

// A saved value that is not an object leaves the record untouched.
void restoreZoo(const rapidjson::Value& v, ZooRecord& z) {
    if (!v.IsObject()) return;
    z.state = static_cast<int>(json::num(v, "state", z.state));
    z.buildStart = json::num(v, "buildStart");
    z.keys = static_cast<int>(json::num(v, "keys"));
    z.lastKeyTime = json::num(v, "lastKeyTime");
    // Without this the saved animals would be added behind those the constructor put in.
    z.animals.clear();
    for (const rapidjson::Value& animal : json::list(v, "animals").GetArray())
        z.animals.push_back({json::str(animal, "id"), json::str(animal, "food"),
                             static_cast<int>(json::num(animal, "count"))});
}

}  // namespace

ZooScenario::ZooScenario() {
    zoo.animals = {{"cute_fox", "crop_wheat", 2}, {"cute_panda", "crop_wheat", 3}};
}

ZooRecord ZooScenario::state() const {
    std::lock_guard<std::mutex> lock(mutex);
    return zoo;
}

void ZooScenario::setState(const ZooRecord& value) {
    std::lock_guard<std::mutex> lock(mutex);
    zoo = value;
}

// Jumps straight to the open state without the build steps; the animals stay as they were.
void ZooScenario::open(int keys, long long lastKeyTime) {
    std::lock_guard<std::mutex> lock(mutex);
    zoo.state = 4;
    zoo.keys = keys;
    zoo.lastKeyTime = lastKeyTime;
}

void ZooScenario::refuse(int command, int errorCode) {
    std::lock_guard<std::mutex> lock(mutex);
    refusals[command] = errorCode;
}

// Takes no lock, so the caller must hold the mutex; locking it again here would break the
// handlers, as std::mutex is not recursive. A stored 0 counts the same as no entry.
int ZooScenario::refusal(int command) const {
    auto it = refusals.find(command);
    return it == refusals.end() ? 0 : it->second;
}

// The length depends on the state: 1 and 3 send the state alone, 2 adds the build start, and 4
// adds the keys, the key time and the animals. The caller holds the mutex.
Bytes ZooScenario::dataBody() const {
    WireWriter w;
    w.i32(zoo.state);
    if (zoo.state == 2) w.i32(static_cast<int>(zoo.buildStart));
    if (zoo.state != 4) return w.bytes();
    w.i32(zoo.keys).i32(static_cast<int>(zoo.lastKeyTime)).i32(static_cast<int>(zoo.animals.size()));
    for (const ZooAnimal& a : zoo.animals) w.text(a.id).text(a.food).i32(a.count);
    return w.bytes();
}

void ZooScenario::install(GameServerStandin& s) {
    server = &s;
    s.state().keep("zoo", {[this](rapidjson::Value& out, ServerState::Alloc& a) {
                               std::lock_guard<std::mutex> lock(mutex);
                               saveZoo(out, zoo, a);
                           },
                           [this](const rapidjson::Value& saved) {
                               std::lock_guard<std::mutex> lock(mutex);
                               restoreZoo(saved, zoo);
                           }});
    s.on(24001, [this](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        const int error = refusal(24001);
        f.reply(r, {24001, error, error ? Bytes{} : dataBody()});
    });
    s.on(24002, [this](FrameServer& f, const Request& r) {
        WireReader in(r.body);
        const bool bought = in.i32() != 0;
        const std::string animal = in.text();
        std::lock_guard<std::mutex> lock(mutex);
        ZooAnimal* fed = nullptr;
        for (ZooAnimal& a : zoo.animals)
            if (a.id == animal) fed = &a;
        ServerState& state = server->state();
        const int user = server->userOf(r.connection);
        // Held to the end of the handler, so that the food check, the deduction and the rewards
        // are made as one step.
        ServerState::Lock held = state.hold();
        // The food asked for is eaten, what is short bought with rubies when the player chose so.
        if (fed && bought) ProductionScenario::buyShortfall(state, user, {{fed->food, fed->count}});
        // The whole chain of || is the condition: a broken request, an unknown animal or too few
        // keys answers 1 before a set refusal code is looked at. With 9 keys a feed is refused;
        // with 10 it leaves 0.
        int error = !in.ok() || !fed || zoo.keys < 10 ? 1 : refusal(24002);
        if (!error && state.count(user, fed->food) < fed->count) error = 1;
        if (error) {
            // A refusal keeps the layout of a granted reply: the animal, no rewards, an empty food
            // and a count of 0.
            f.reply(r, {24002, error, WireWriter().text(animal).i32(0).text("").i32(0).bytes()});
            return;
        }
        // Must come before the animal's food and count are replaced below. A new player's cute_fox
        // eats 2 crop_wheat here and then asks for 2 crop_corn.
        state.add(user, fed->food, -fed->count);
        for (const auto& [item, count] : zoo.rewards) state.add(user, item, count);
        zoo.keys -= 10;
        fed->food = zoo.nextFood;
        fed->count = zoo.nextCount;
        WireWriter w;
        w.text(animal).i32(static_cast<int>(zoo.rewards.size()));
        for (const auto& [item, count] : zoo.rewards) w.text(item).i32(count);
        w.text(zoo.nextFood).i32(zoo.nextCount);
        f.reply(r, {24002, 0, w.bytes()});
    });
    s.on(24004, [this](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        ServerState& state = server->state();
        const int user = server->userOf(r.connection);
        ServerState::Lock held = state.hold();
        int error = refusal(24004);
        // A set refusal code wins over the ruby check. With exactly 10 rubies the pack is granted,
        // leaving 0 rubies and 30 more keys, enough for three feeds.
        if (!error && state.count(user, "ruby") < kKeyPackRubies) error = 1;
        if (!error) {
            state.add(user, "ruby", -kKeyPackRubies);
            zoo.keys += 30;
        }
        f.reply(r, {24004, error, {}});
    });
    s.on(24005, [this](FrameServer& f, const Request& r) {
        WireReader in(r.body);
        // The flag is a single byte here, while 24002 sends its flag as 32 bits.
        const bool bought = in.u8() != 0;
        std::lock_guard<std::mutex> lock(mutex);
        // The state and the refusal are checked before payBuilding, so that a request refused here
        // is never charged.
        int error = zoo.state != 1 ? 1 : refusal(24005);
        // The unlock costs its gold, what is short bought with rubies when the player chose so.
        if (!error && !ProductionScenario::payBuilding(server->state(), server->userOf(r.connection),
                                                       kUnlockGold, bought))
            error = 1;
        if (!error) {
            zoo.state = 2;
            zoo.buildStart = server->now();
        }
        f.reply(r, {24005, error, {}});
    });
    s.on(24006, [this](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        // Only a gate being built can be finished early; the time left does not matter.
        const int error = zoo.state != 2 ? 1 : refusal(24006);
        if (!error) zoo.state = 3;
        server->state().changed();
        f.reply(r, {24006, error, {}});
    });
    s.on(24007, [this](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        // A gate whose build time is over is built, whether or not the client was told.
        if (zoo.state == 2 && server->now() >= zoo.buildStart + 43200) zoo.state = 3;
        // An opening request is enough once the 43200 seconds (12 hours) are over, with no 24006
        // before it: a build begun at 1000 can be opened from 44200 on.
        const int error = zoo.state != 3 ? 1 : refusal(24007);
        if (!error) {
            zoo.state = 4;
            zoo.lastKeyTime = server->now();
        }
        server->state().changed();
        f.reply(r, {24007, error, {}});
    });
    // The visited gate's state is friendState, independent of the own gate, and the byte is sent
    // with a refusal too.
    s.on(24008, [this](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        const int error = refusal(24008);
        f.reply(r, {24008, error, WireWriter().u8(zoo.friendState).bytes()});
    });
}

}  // namespace standin
