/*
 * Answers the client's fishing commands, 17001 to 17016, from a dock, boats, catches per net and a
 * lobster pool held in memory. load() comes first and reads them with start times as seconds ago;
 * install() then gives the fields to the server state for keeping and turns those starts into
 * clock times, unless a saved state has supplied them. After that onCommand() does the work: it
 * charges or credits the player in the server state, changes the fields under the mutex, and
 * replies once the mutex is free. The same start fields thus hold different units before and after
 * install().
 */
#include "server/standin/FishingScenario.h"

#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

#include "server/standin/ProductionScenario.h"
#include "server/standin/StateJson.h"

namespace standin {

namespace {

using rapidjson::Value;

// The fallback stands in for a missing key, a v that is no object, and a value that is no whole
// 64-bit number: 3.5 or a quoted 60 gives the fallback, not 3 or 60.
long long numberOf(const Value& v, const char* key, long long fallback = 0) {
    if (!v.IsObject()) return fallback;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() && it->value.IsInt64() ? it->value.GetInt64() : fallback;
}

// The pointer leads into v's own document and must not outlive it. Null covers both a missing key
// and a v that is no object, so callers test one result before going deeper.
const Value* memberOf(const Value& v, const char* key) {
    if (!v.IsObject()) return nullptr;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() ? &it->value : nullptr;
}

// A description's "started N seconds ago" as a time of the server clock; 0 keeps "never".
long long startFrom(long long ago, long long now) {
    // With the clock at 1000, 60 seconds ago becomes 940, and an idle boat's -1 becomes 0. An ago
    // of 0 is the present moment and gives 1000.
    return ago < 0 ? 0 : now - ago;
}

}  // namespace

// The text is parsed into a local document before the mutex is taken, so a file that can't be read
// or parsed leaves the fields untouched. Those are the two cases that return false; inside the
// fishing part a value of the wrong type is skipped or replaced by its default. Slots and catches
// are appended, so this is to be called once, before install().
bool FishingScenario::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    if (doc.HasParseError() || !doc.IsObject()) {
        if (error) *error = path + " is not a farm description";
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex);
    const Value* own = memberOf(doc, "own");
    const Value* fishing = own ? memberOf(*own, "fishing") : nullptr;
    // A description without fishing is no error: the fields keep their initial values.
    if (!fishing || !fishing->IsObject()) return true;
    // Times "ago" stay relative until install() sets them against the server clock.
    dockBuildTime = numberOf(*fishing, "dockBuildTime", -1);
    if (const Value* list = memberOf(*fishing, "boats"); list && list->IsArray())
        for (const Value& b : list->GetArray()) {
            if (!b.IsObject()) continue;
            Boat boat;
            if (const Value* tool = memberOf(b, "tool"); tool && tool->IsString())
                boat.tool = tool->GetString();
            // A boat with a net but no startedAgo counts as leaving at the moment of install().
            boat.start = boat.tool.empty() ? -1 : numberOf(b, "startedAgo", 0);
            // An entry without an index becomes boat 1, and a later entry with the same index
            // replaces the earlier one.
            boats[static_cast<int>(numberOf(b, "index", 1))] = boat;
        }
    if (const Value* list = memberOf(*fishing, "catch"); list && list->IsObject())
        for (const auto& m : list->GetObject()) {
            if (!m.value.IsArray()) continue;
            // Catches are listed by net, not by boat, so boats out with the same net bring the
            // same items. An entry that isn't exactly an item id and a whole number is left out.
            Catch& entries = catches[m.name.GetString()];
            for (const Value& e : m.value.GetArray())
                if (e.IsArray() && e.Size() == 2 && e[0].IsString() && e[1].IsInt())
                    entries.emplace_back(e[0].GetString(), e[1].GetInt());
        }
    if (const Value* pool = memberOf(*fishing, "pool"); pool && pool->IsObject()) {
        poolBuildTime = numberOf(*pool, "buildTime", -1);
        poolLevel = static_cast<int>(numberOf(*pool, "level", 1));
        poolX = static_cast<int>(numberOf(*pool, "x"));
        poolY = static_cast<int>(numberOf(*pool, "y"));
        poolFlip = static_cast<int>(numberOf(*pool, "flip"));
        // An entry's position is the slot number that 17015 and 17016 use, so one that is no whole
        // number still takes its place, as -1; skipping it would shift the slots behind it.
        if (const Value* list = memberOf(*pool, "slotsStartedAgo"); list && list->IsArray())
            for (const Value& s : list->GetArray()) slots.push_back(s.IsInt64() ? s.GetInt64() : -1);
    }
    return true;
}

// The order counts: game is set before the handlers that use it are registered, restored is tested
// after keep() because only the second callback sets it, and the description's times are converted
// before the handlers go in. The mutex isn't held around keep(), since both callbacks lock it
// themselves.
void FishingScenario::install(GameServerStandin& server) {
    game = &server;
    // The dock, the boats and the pool, kept with the rest of the state.
    server.state().keep("fishing", {[this](rapidjson::Value& out, ServerState::Alloc& a) {
                                        std::lock_guard<std::mutex> lock(mutex);
                                        out.SetObject();
                                        // The names written here are the ones the second callback
                                        // reads back, so the two must change together. Times go
                                        // out as stored. The catches are left out, as they come
                                        // from the description through load().
                                        json::setNum(out, "dockBuildTime", dockBuildTime, a);
                                        Value kept(rapidjson::kArrayType);
                                        for (const auto& [index, boat] : boats) {
                                            Value b(rapidjson::kObjectType);
                                            json::setNum(b, "index", index, a);
                                            json::setStr(b, "tool", boat.tool, a);
                                            json::setNum(b, "start", boat.start, a);
                                            kept.PushBack(b, a);
                                        }
                                        out.AddMember("boats", kept, a);
                                        json::setNum(out, "poolBuildTime", poolBuildTime, a);
                                        json::setNum(out, "poolLevel", poolLevel, a);
                                        json::setNum(out, "poolX", poolX, a);
                                        json::setNum(out, "poolY", poolY, a);
                                        json::setNum(out, "poolFlip", poolFlip, a);
                                        Value started(rapidjson::kArrayType);
                                        for (long long slot : slots)
                                            started.PushBack(static_cast<int64_t>(slot), a);
                                        out.AddMember("slots", started, a);
                                    },
                                    [this](const rapidjson::Value& saved) {
                                        std::lock_guard<std::mutex> lock(mutex);
                                        // The present value is the fallback, so a member absent
                                        // from the saved state keeps what load() read.
                                        dockBuildTime = json::num(saved, "dockBuildTime", dockBuildTime);
                                        // load() may have filled the boats already; without the
                                        // clearing, one that is only in the description would stay
                                        // among the saved ones.
                                        boats.clear();
                                        for (const Value& b : json::list(saved, "boats").GetArray())
                                            boats[static_cast<int>(json::num(b, "index"))] =
                                                Boat{json::str(b, "tool"), json::num(b, "start")};
                                        poolBuildTime = json::num(saved, "poolBuildTime", poolBuildTime);
                                        poolLevel =
                                            static_cast<int>(json::num(saved, "poolLevel", poolLevel));
                                        poolX = static_cast<int>(json::num(saved, "poolX", poolX));
                                        poolY = static_cast<int>(json::num(saved, "poolY", poolY));
                                        poolFlip = static_cast<int>(json::num(saved, "poolFlip", poolFlip));
                                        slots.clear();
                                        for (const Value& slot : json::list(saved, "slots").GetArray())
                                            slots.push_back(slot.IsInt64() ? slot.GetInt64() : -1);
                                        restored = true;
                                    }});
    // Converting a restored start once more would turn 940 at clock 1000 into 60, a trip begun
    // ages ago. This branch therefore registers the handlers and leaves before the conversion.
    if (restored) {
        for (int command = 17001; command <= 17016; ++command)
            server.on(command,
                      [this, &server](FrameServer& s, const Request& r) { onCommand(s, r, server.now()); });
        return;
    }
    {
        // The description's relative times count from the moment the server is set up.
        std::lock_guard<std::mutex> lock(mutex);
        // One clock reading serves all boats and slots, so starts described as equal stay equal.
        // The dock's and the pool's build times are not converted; they are used as the
        // description gives them.
        const long long now = server.now();
        for (auto& [index, boat] : boats) boat.start = startFrom(boat.start, now);
        for (long long& s : slots) s = startFrom(s, now);
    }
    for (int command = 17001; command <= 17016; ++command)
        server.on(command,
                  [this, &server](FrameServer& s, const Request& r) { onCommand(s, r, server.now()); });
}

// Locks the mutex itself, so the caller must not hold it. Nothing in the body names a field, which
// makes order and width the format: each boat's index follows its net and start, and slots take 32
// bits where the other times take 64. Boats go out by rising index, the map's order.
Bytes FishingScenario::dataBody() const {
    std::lock_guard<std::mutex> lock(mutex);
    WireWriter w;
    w.i64(dockBuildTime).i16(static_cast<int>(boats.size()));
    for (const auto& [index, boat] : boats) w.text(boat.tool).i64(boat.start).u8(index);
    w.i16(static_cast<int>(slots.size()));
    for (long long s : slots) w.i32(static_cast<int>(s));
    w.i64(poolBuildTime).u8(poolLevel).i32(poolX).i32(poolY).u8(poolFlip);
    return w.bytes();
}

// Doesn't lock; onCommand() calls it with the mutex held. An unknown boat, or a net without a
// listed catch, gives a count of 0 and then the index. If boat 1's net is listed with 3
// seafood_fish_fillet, the body is count 1, that id, 3 and the index 1.
Bytes FishingScenario::catchBody(int index) const {
    auto boat = boats.find(index);
    const Catch* entries = nullptr;
    if (boat != boats.end()) {
        auto found = catches.find(boat->second.tool);
        if (found != catches.end()) entries = &found->second;
    }
    WireWriter w;
    w.i16(entries ? static_cast<int>(entries->size()) : 0);
    if (entries)
        for (const auto& [item, count] : *entries) w.text(item).i32(count);
    w.u8(index);
    return w.bytes();
}

// Runs one command at server time now. Each case takes its arguments from the body in the order
// they were written, so the reads can't be swapped. A break leads to the reply with error code 0
// and the case's body, empty if it set none; a return sends nothing.
void FishingScenario::onCommand(FrameServer& s, const Request& r, long long now) {
    const int command = r.commandId;
    // Dealt with before the lock below, because dataBody() locks the same mutex and a thread can't
    // lock a std::mutex twice.
    if (command == 17001) {
        s.reply(r, {command, 0, dataBody()});
        return;
    }
    WireReader in(r.body);
    Bytes body;
    ServerState& state = game->state();
    const int user = game->userOf(r.connection);
    const PackageTables& t = state.tables();
    const Value& settings = t.json("fishingConfig.json");
    auto tool = [&](const std::string& id, const char* column) {
        return t.number("toolFishConfig", id, column);
    };
    {
        std::lock_guard<std::mutex> lock(mutex);
        switch (command) {
            case 17002:
                // The dock's repair costs its gold, what is short bought with rubies when chosen.
                ProductionScenario::payBuilding(
                    state, user, static_cast<int>(json::num(settings, "unlockPrice")), in.i8() != 0);
                // The repair is timed from here: 17008 sets now - dockBuildTime against the
                // settings' unlockTime.
                dockBuildTime = now;
                break;
            case 17003:
                // Its opening gives what the settings name (the experience among it).
                if (dockBuildTime != 0)
                    for (const auto& m : json::member(settings, "bonusOnUnlock").GetObject())
                        if (m.value.IsInt()) state.add(user, m.name.GetString(), m.value.GetInt());
                // 0 marks the dock as built. The bonus above is given only while the value isn't
                // 0, so a repeated 17003 pays no second one, and this line has to stay behind it.
                dockBuildTime = 0;
                boats[1] = Boat{};
                break;
            case 17008:
                // The time already spent goes in beside the full price and full time: a repair
                // begun at 900 has 100 seconds behind it at clock 1000. It must be worked out
                // before dockBuildTime is overwritten.
                state.add(user, "ruby",
                          -ProductionScenario::rubiesForRest(
                              static_cast<int>(json::num(settings, "unlockRubyPrice")),
                              json::num(settings, "unlockTime"), now - dockBuildTime));
                // Not 0, which would mean built and lose the player the bonus of the 17003 that
                // follows.
                dockBuildTime = 1;  // long over
                break;
            case 17004: {
                // The index doubles as the key in the settings' expand table, where it is text:
                // berth 2 is charged what stands under "2".
                const int index = in.i8();
                // A new boat takes the gold and items its berth asks for.
                for (const auto& m :
                     json::member(json::member(settings, "expand"), std::to_string(index).c_str())
                         .GetObject())
                    if (m.value.IsInt()) state.add(user, m.name.GetString(), -m.value.GetInt());
                boats[index] = Boat{};
                body = WireWriter().u8(index).bytes();
                break;
            }
            case 17005: {
                const int index = in.i8();
                const std::string net = in.text();
                // The net goes out with the boat, bought first with rubies when the player chose so.
                if (in.i8() != 0) ProductionScenario::buyShortfall(state, user, {{net, 1}});
                // Comes after the purchase, so a net just bought with rubies is there to be taken.
                state.add(user, net, -1);
                boats[index] = Boat{net, now};
                body = WireWriter().u8(index).text(net).bytes();
                break;
            }
            case 17006: {
                const int index = in.i8();
                // The catch is the player's: lobsters go into the pool's free slots, the rest into the
                // warehouse, with the net's experience.
                auto boat = boats.find(index);
                // A boat that is unknown or has no net brings nothing but is still answered. As
                // the boat is reset to no net below, a second 17006 for the same trip finds
                // nothing to pay out.
                if (boat != boats.end() && !boat->second.tool.empty()) {
                    auto found = catches.find(boat->second.tool);
                    if (found != catches.end())
                        for (const auto& [item, count] : found->second) {
                            if (item != "seafood_lobster") {
                                state.add(user, item, count);
                                continue;
                            }
                            int left = count;
                            for (long long& slot : slots)
                                if (left > 0 && slot < 0) {
                                    slot = now;
                                    --left;
                                }
                        }
                    state.add(user, "exp", tool(boat->second.tool, "expCollect"));
                }
                boats[index] = Boat{};
                body = WireWriter().u8(index).bytes();
                break;
            }
            case 17009: {
                const int index = in.i8();
                // Back at once for the rest of the trip's price; the catch is handed out as it lands.
                auto boat = boats.find(index);
                if (boat != boats.end() && !boat->second.tool.empty()) {
                    const std::string& net = boat->second.tool;
                    state.add(user, "ruby",
                              -ProductionScenario::rubiesForRest(
                                  tool(net, "instancePrice"), tool(net, "time"), now - boat->second.start));
                    // Moves the start back by a whole trip, so that the trip ends exactly now.
                    // With a net of 600 seconds at clock 1000, a boat that left at 800 is charged
                    // with 200 seconds done and then gets the start 400. The charge needs the old
                    // start, so it goes first.
                    boat->second.start = now - tool(net, "time");
                }
                body = catchBody(index);
                break;
            }
            case 17010:
                // Only a look at the catch: boat and warehouse stay as they are until 17006.
                body = catchBody(in.i8());
                break;
            case 17007: {
                // The next level's gold, what is short bought with rubies when chosen.
                const Value& next = json::member(json::member(settings, "lobsterLevel"),
                                                 std::to_string(poolLevel + 1).c_str());
                ProductionScenario::payBuilding(state, user, static_cast<int>(json::num(next, "price")),
                                                in.i8() != 0);
                // The level rises after the payment, and the reply carries the new one: at level 2
                // the price comes from entry "3" and the answer is 3.
                body = WireWriter().u8(++poolLevel).bytes();
                break;
            }
            case 17011:
                poolX = in.i32();
                poolY = in.i32();
                poolFlip = in.u8();
                // Placing the pool starts its building time, which 17012 can buy off; a later move
                // by 17014 leaves this time alone.
                poolBuildTime = now;
                break;
            case 17012: {
                const Value& pool = json::member(settings, "lobsterPool");
                state.add(user, "ruby",
                          -ProductionScenario::rubiesForRest(static_cast<int>(json::num(pool, "ruby")),
                                                             json::num(pool, "time"), now - poolBuildTime));
                poolBuildTime = 1;  // long over
                break;
            }
            case 17013:
                // 0 is the built mark and replaces the start from 17011 or the 1 from 17012.
                poolBuildTime = 0;
                break;
            case 17014:
                // A move is stored; the client expects no answer.
                poolX = in.i32();
                poolY = in.i32();
                poolFlip = in.u8();
                return;
            case 17015:
            case 17016: {
                const int slot = in.i8();
                // A slot number outside the list is still answered, but nothing is charged, paid
                // or changed for it.
                const bool known = slot >= 0 && static_cast<size_t>(slot) < slots.size();
                // A lobster cooked at once costs the rest of its time's price; a harvested one is the
                // player's, with its experience.
                if (known && command == 17015 && slots[slot] >= 0)
                    state.add(user, "ruby",
                              -ProductionScenario::rubiesForRest(
                                  t.number("productConfig", "product_lobster", "instantPrice"),
                                  t.number("productConfig", "product_lobster", "time"), now - slots[slot]));
                if (known && command == 17016 && slots[slot] >= 0) {
                    state.add(user, "product_lobster", 1);
                    state.add(user, "exp", t.number("productConfig", "product_lobster", "expCollect"));
                }
                if (known) slots[slot] = command == 17015 ? 1 : 0;
                body = WireWriter().u8(slot).bytes();
                break;
            }
            default:
                return;
        }
    }
    // Sent after the block has released the mutex, so no fishing lock is held while the frame is
    // encoded and queued.
    s.reply(r, {command, 0, body});
}

}  // namespace standin
