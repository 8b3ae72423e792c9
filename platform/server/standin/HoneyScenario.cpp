/*
 * Answers the bee tree's commands by editing JSON in place. load() reads a farm description,
 * install() ties the scenario to a server, and from then on the handlers reach the tree, beehives
 * and flowers through honey(), which copies the description's honey into the server's farm if that
 * has none. Prices and products come from honey_config.json. Handlers lock the state first and the
 * scenario's mutex second, and hold both for as long as they use references into the JSON.
 */
#include "server/standin/HoneyScenario.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "server/standin/ProductionScenario.h"
#include "server/standin/ServerState.h"
#include "server/standin/Wire.h"

namespace standin {

namespace {

using rapidjson::Value;

// One shared empty object is returned for whatever is missing, so lookups can be chained without
// null checks. It must never be written to: handlers that cast const away first make sure the
// beehives array exists, which this object cannot have.
const Value& emptyValue() {
    static const Value none(rapidjson::kObjectType);
    return none;
}

// The result points into the value passed in, so adding or erasing members there makes it stale.
const Value& memberOf(const Value& v, const char* key) {
    if (!v.IsObject()) return emptyValue();
    auto it = v.FindMember(key);
    return it == v.MemberEnd() ? emptyValue() : it->value;
}

long long numberOf(const Value& v, const char* key, long long fallback = 0) {
    const Value& m = memberOf(v, key);
    // Only whole numbers count: a missing key, a string or 1.5 gives the fallback.
    return m.IsInt64() ? m.GetInt64() : fallback;
}

// The array under the key, or none.
const Value* arrayOf(const Value& v, const char* key) {
    const Value& m = memberOf(v, key);
    return m.IsArray() ? &m : nullptr;
}

// Gives null where memberOf gives the shared empty object, so a caller about to write cannot reach
// that object by mistake.
Value* mutableArray(Value& v, const char* key) {
    if (!v.IsObject()) return nullptr;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() && it->value.IsArray() ? &it->value : nullptr;
}

// The bees' times as the server clock reads them: a farm description's "busyIn" counts from now, a kept
// farm's "busyAt" is the moment itself.
Bytes treeBody(const Value& honey, long long now) {
    const Value& tree = memberOf(honey, "tree");
    WireWriter w;
    w.i16(static_cast<int>(numberOf(tree, "level")))
        .i32(static_cast<int>(numberOf(tree, "nectarTotal")))
        .i32(static_cast<int>(numberOf(tree, "x")))
        .i32(static_cast<int>(numberOf(tree, "y")))
        .i32(static_cast<int>(numberOf(tree, "autoId")));
    const Value* hives = arrayOf(tree, "beehives");
    // The count goes out even when it is 0, because the reader needs it to know where the list
    // ends; the same holds for the bees of a beehive.
    w.i32(hives ? static_cast<int>(hives->Size()) : 0);
    if (!hives) return w.bytes();
    for (const Value& hive : hives->GetArray()) {
        w.i32(static_cast<int>(numberOf(hive, "nectar")));
        const Value* bees = arrayOf(hive, "bees");
        w.i32(bees ? static_cast<int>(bees->Size()) : 0);
        if (!bees) continue;
        for (const Value& bee : bees->GetArray()) {
            const long long busyIn = numberOf(bee, "busyIn");
            // A busyAt wins over a busyIn. At 1000, a busyIn of 90 is sent as 1090, a busyAt of
            // 1090 goes out unchanged, and a bee with neither gets 0.
            const long long busyAt = memberOf(bee, "busyAt").IsInt64() ? numberOf(bee, "busyAt")
                                     : busyIn > 0                      ? now + busyIn
                                                                       : 0;
            w.u8(static_cast<int>(numberOf(bee, "working")))
                .i32(static_cast<int>(numberOf(bee, "flower", -1)))
                .i64(busyAt);
        }
    }
    return w.bytes();
}

// The autoId closing each entry is the id that onCut later looks a flower up by.
Bytes flowersBody(const Value& honey) {
    const Value* flowers = arrayOf(honey, "flowers");
    WireWriter w;
    w.i32(flowers ? static_cast<int>(flowers->Size()) : 0);
    if (!flowers) return w.bytes();
    for (const Value& f : flowers->GetArray()) {
        w.i16(static_cast<int>(numberOf(f, "nectar")))
            .i32(0)
            .i32(static_cast<int>(numberOf(f, "x")))
            .i32(static_cast<int>(numberOf(f, "y")))
            .i32(static_cast<int>(numberOf(f, "autoId")));
    }
    return w.bytes();
}

// Erasing first lets this serve new and existing keys alike, without leaving the key twice. It
// shifts the members of the value, so pointers and references to them must not be used afterwards.
// The allocator has to be that of the document holding the value, which alloc() picks.
void setNumber(Value& v, const char* key, long long n, rapidjson::Document::AllocatorType& a) {
    v.EraseMember(key);
    v.AddMember(Value(key, a), Value(static_cast<int64_t>(n)), a);
}

// A fill's and an upgrade's rubies, as the client prices them from what is missing.
int rubiesFor(long long missing, long long perRuby) {
    // Nothing missing, or more than enough, costs nothing.
    if (missing <= 0) return 0;
    if (perRuby <= 0) return static_cast<int>(std::min<long long>(missing, 1 << 30));
    // A started part costs a whole ruby: at 10 per ruby, 20 missing cost 2 and 25 cost 3. The cap
    // keeps the result inside an int.
    return static_cast<int>(
        std::min<long long>(missing / perRuby + (missing % perRuby > 0 ? 1 : 0), 1 << 30));
}

}  // namespace

// Takes the whole farm, not its honey. A farm without honey gives a tree of zeros with no
// beehives.
Bytes honeyTreeBody(const Value& farm, long long now) {
    return treeBody(memberOf(farm, "honey"), now);
}

Bytes honeyFlowersBody(const Value& farm) {
    return flowersBody(memberOf(farm, "honey"));
}

bool HoneyScenario::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::lock_guard<std::mutex> lock(mutex);
    // Parsing can replace the whole document, so no reference from own() or honey() may be kept
    // across a load.
    doc.Parse(text.str().c_str());
    if (doc.HasParseError() || !doc.IsObject()) {
        if (error) *error = path + " is not a farm description";
        return false;
    }
    return true;
}

Value& HoneyScenario::own() {
    static Value none(rapidjson::kObjectType);
    auto it = doc.IsObject() ? doc.FindMember("own") : doc.MemberEnd();
    return doc.IsObject() && it != doc.MemberEnd() ? it->value : none;
}

int HoneyScenario::beehiveCount() {
    // Before install there is no state to lock, hence the optional. A mere count needs the lock
    // too, since honey() may copy or rewrite parts of the farm.
    std::optional<ServerState::Lock> held;
    if (server) held.emplace(server->state().hold());
    std::lock_guard<std::mutex> lock(mutex);
    const Value* hives = arrayOf(memberOf(honey(), "tree"), "beehives");
    return hives ? static_cast<int>(hives->Size()) : 0;
}

int HoneyScenario::flowerCount() {
    std::optional<ServerState::Lock> held;
    if (server) held.emplace(server->state().hold());
    std::lock_guard<std::mutex> lock(mutex);
    const Value* flowers = arrayOf(honey(), "flowers");
    return flowers ? static_cast<int>(flowers->Size()) : 0;
}

// The caller holds the mutex and, once a server is set, the state's lock as well. Until the state
// has a farm this is the description's own honey; after that it is the farm's, so changes are kept
// with it.
Value& HoneyScenario::honey() {
    if (!server || !server->state().hasFarm()) return const_cast<Value&>(memberOf(own(), "honey"));
    ServerState& state = server->state();
    Value& farm = state.farm();
    auto& a = state.alloc();
    // memberOf returns an empty object for a missing key, so the test for an empty one is what
    // catches a farm without honey.
    if (!memberOf(farm, "honey").IsObject() || memberOf(farm, "honey").ObjectEmpty()) {
        farm.EraseMember("honey");
        // Building the value with the farm's allocator makes a deep copy, which does not depend on
        // the description's memory.
        farm.AddMember("honey", Value(memberOf(own(), "honey"), a), a);
        state.changed();
    }
    Value& h = farm["honey"];
    // The description's bee times count from the moment the farm was taken on.
    if (Value* hives = mutableArray(const_cast<Value&>(memberOf(h, "tree")), "beehives"))
        for (Value& hive : hives->GetArray())
            if (Value* bees = mutableArray(hive, "bees"))
                for (Value& bee : bees->GetArray()) {
                    if (!bee.IsObject() || !bee.HasMember("busyIn")) continue;
                    const long long busyIn = numberOf(bee, "busyIn");
                    // The conversion happens once: at 1000, a busyIn of 90 becomes a busyAt of
                    // 1090. Were busyIn kept, treeBody would count it from the moment of each
                    // request and the bee would never finish.
                    bee.EraseMember("busyIn");
                    setNumber(bee, "busyAt", busyIn > 0 ? server->now() + busyIn : 0, a);
                    state.changed();
                }
    return h;
}

// Makes the same choice as honey(), because a value added to a document must come from that
// document's allocator.
rapidjson::Document::AllocatorType& HoneyScenario::alloc() {
    if (server && server->state().hasFarm()) return server->state().alloc();
    return doc.GetAllocator();
}

void HoneyScenario::install(GameServerStandin& s) {
    server = &s;
    s.on(20003, [this](FrameServer& fs, const Request& r) {
        ServerState::Lock held = server->state().hold();
        std::lock_guard<std::mutex> lock(mutex);
        // One request gets two replies, both under other command numbers than its own. They are
        // built under the same locks, so tree and flowers show the same moment.
        fs.reply(r, {20010, 0, treeBody(honey(), server->now())});
        fs.reply(r, {20011, 0, flowersBody(honey())});
    });
    s.on(20004, [this](FrameServer& fs, const Request& r) { onPutBee(fs, r); });
    s.on(20005, [this](FrameServer& fs, const Request& r) { onIndexReply(fs, r, 20005); });
    s.on(20006, [this](FrameServer& fs, const Request& r) { onUpgrade(fs, r); });
    s.on(20007, [this](FrameServer& fs, const Request& r) { onCut(fs, r); });
    s.on(20012, [this](FrameServer& fs, const Request& r) { onIndexReply(fs, r, 20012); });
}

// The collect (the honey and its experience, the beehive emptied) and the ruby fill (the beehive full,
// its nectar counted to the tree): the beehive index back with the tree's id.
void HoneyScenario::onIndexReply(FrameServer& s, const Request& r, int command) {
    WireReader in(r.body);
    const int index = in.i32();
    // A body too short to read gets no reply, while an index outside the beehives is answered with
    // error 1.
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    ServerState::Lock held = state.hold();
    std::lock_guard<std::mutex> lock(mutex);
    const Value& config = memberOf(state.tables().json("honey_config.json"), "beehive");
    Value& tree = const_cast<Value&>(memberOf(honey(), "tree"));
    Value* hives = mutableArray(tree, "beehives");
    if (!hives || index < 0 || index >= static_cast<int>(hives->Size())) {
        s.reply(r, {command, 1, {}});
        return;
    }
    Value& hive = (*hives)[static_cast<rapidjson::SizeType>(index)];
    const long long store = numberOf(config, "nectar_store");
    if (command == 20005) {
        const Value& product = memberOf(config, "product");
        if (product.IsString()) state.add(user, product.GetString(), 1);
        state.add(user, "exp", numberOf(config, "harvest_exp"));
        setNumber(hive, "nectar", 0, alloc());
    } else {
        // What is missing is worked out before the beehive is filled, as both the price and the
        // tree's total need it.
        const long long missing = std::max<long long>(0, store - numberOf(hive, "nectar"));
        // The client's rounding: a part of the store still missing adds a ruby.
        const long long rubies =
            store <= 0 || missing <= 0
                ? 0
                : missing * numberOf(config, "rubi_quick") / store + (missing % store > 0 ? 1 : 0);
        const int price = static_cast<int>(std::min<long long>(rubies, 1 << 30));
        if (state.count(user, "ruby") < price) {
            s.reply(r, {command, 1, {}});
            return;
        }
        state.add(user, "ruby", -price);
        // A beehive already above its store keeps what it has.
        setNumber(hive, "nectar", std::max(store, numberOf(hive, "nectar")), alloc());
        // Only the nectar added counts: with 60 missing, a total of 200 becomes 260.
        setNumber(tree, "nectarTotal", numberOf(tree, "nectarTotal") + missing, alloc());
    }
    state.changed();
    const int treeId = static_cast<int>(numberOf(tree, "autoId"));
    s.reply(r, {command, 0, WireWriter().i32(index).i32(treeId).bytes()});
}

// The bee, paid in gold (what is short bought with rubies when chosen), joins the beehive as its next bee.
void HoneyScenario::onPutBee(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int index = in.i32();
    const bool bought = in.u8() != 0;
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    ServerState::Lock held = state.hold();
    std::lock_guard<std::mutex> lock(mutex);
    Value& tree = const_cast<Value&>(memberOf(honey(), "tree"));
    Value* hives = mutableArray(tree, "beehives");
    const int price = static_cast<int>(
        numberOf(memberOf(memberOf(state.tables().json("honey_config.json"), "bee"), "price"), "1"));
    if (bought) ProductionScenario::buyShortfall(state, user, {{"gold", price}});
    if (!hives || index < 0 || index >= static_cast<int>(hives->Size()) ||
        state.count(user, "gold") < price) {
        s.reply(r, {20004, 1, {}});
        return;
    }
    state.add(user, "gold", -price);
    Value& hive = (*hives)[static_cast<rapidjson::SizeType>(index)];
    // Beehives made by onUpgrade have no bees array yet. The array is looked up again afterwards,
    // since adding a member may move the others.
    if (!mutableArray(hive, "bees")) hive.AddMember("bees", Value(rapidjson::kArrayType), alloc());
    Value* bees = mutableArray(hive, "bees");
    // Taken before the bee is added, the size is the new bee's index: with two bees there, it is
    // 2.
    const int beeIndex = static_cast<int>(bees->Size());
    Value bee(rapidjson::kObjectType);
    // With no flower or time set, treeBody sends this bee with flower -1 and time 0.
    bee.AddMember("working", 0, alloc());
    bees->PushBack(bee, alloc());
    state.changed();
    s.reply(r,
            {20004, 0,
             WireWriter().i32(beeIndex).i32(index).i32(static_cast<int>(numberOf(tree, "autoId"))).bytes()});
}

// The tree gains a level and a new empty beehive; its nectar total is spent. Nectar short of the next
// level's is paid in rubies when the player chose so, else the upgrade is refused.
void HoneyScenario::onUpgrade(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const bool withRuby = in.u8() != 0;
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    ServerState::Lock held = state.hold();
    std::lock_guard<std::mutex> lock(mutex);
    Value& tree = const_cast<Value&>(memberOf(honey(), "tree"));
    Value* hives = mutableArray(tree, "beehives");
    if (!tree.IsObject() || !hives) {
        s.reply(r, {20006, 1, {}});
        return;
    }
    const Value& config = memberOf(state.tables().json("honey_config.json"), "beehive_tree");
    // The price is that of the level to be reached: a tree at level 3 reads the entry "4".
    const int level = static_cast<int>(numberOf(tree, "level")) + 1;
    const long long unlock =
        numberOf(memberOf(memberOf(config, "info_level"), std::to_string(level).c_str()), "nectar_unlock");
    // With 500 to unlock, a total of 320 and 100 nectar per ruby, 180 are missing and cost 2
    // rubies. A total above 500 makes this negative, and the price 0.
    const long long missing = unlock - numberOf(tree, "nectarTotal");
    const int price = rubiesFor(missing, numberOf(config, "nectar_per_rubi"));
    // The player's choice matters only when something is missing; with enough nectar the upgrade
    // goes through either way.
    if ((price > 0 && !withRuby) || state.count(user, "ruby") < price) {
        s.reply(r, {20006, 1, {}});
        return;
    }
    state.add(user, "ruby", -price);
    auto& alloc = this->alloc();
    // The index is read and the beehive added before setNumber runs on the tree, because that
    // shifts the tree's members and leaves the hives pointer stale.
    const int newIndex = static_cast<int>(hives->Size());
    Value hive(rapidjson::kObjectType);
    hive.AddMember("nectar", 0, alloc);
    hives->PushBack(hive, alloc);
    setNumber(tree, "level", level, alloc);
    // Nectar beyond what the level asked for is not carried over.
    setNumber(tree, "nectarTotal", 0, alloc);
    state.changed();
    s.reply(r,
            {20006, 0, WireWriter().i32(static_cast<int>(numberOf(tree, "autoId"))).i32(newIndex).bytes()});
}

// The flower leaves the farm and the scythe is used up (bought first with rubies when chosen); a flower
// the farm does not have is refused.
void HoneyScenario::onCut(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int flowerId = in.i32();
    const bool bought = in.u8() != 0;
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    ServerState::Lock held = state.hold();
    std::lock_guard<std::mutex> lock(mutex);
    const Value& tool =
        memberOf(memberOf(state.tables().json("honey_config.json"), "bush_flower"), "tool_cut");
    const std::string scythe = tool.IsString() ? tool.GetString() : "";
    Value& honeyValue = honey();
    Value* flowers = mutableArray(honeyValue, "flowers");
    if (flowers)
        for (auto it = flowers->Begin(); it != flowers->End(); ++it) {
            if (numberOf(*it, "autoId") != flowerId) continue;
            // The scythe is bought only once the flower is found, so an unknown id costs no
            // rubies.
            if (bought && !scythe.empty()) ProductionScenario::buyShortfall(state, user, {{scythe, 1}});
            // Without a scythe the search ends here and falls through to the refusal below, with
            // the flower still standing.
            if (!scythe.empty() && state.count(user, scythe) < 1) break;
            if (!scythe.empty()) state.add(user, scythe, -1);
            // Erasing makes the iterator stale, so the loop must not go on after it; the return
            // below sees to that.
            flowers->Erase(it);
            state.changed();
            s.reply(r, {20007, 0, {}});
            return;
        }
    // Reached when there is no flowers array, no flower with the id, or no scythe to cut it with.
    s.reply(r, {20007, 1, {}});
}

}  // namespace standin
