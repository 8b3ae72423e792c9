#include "server/standin/HoneyScenario.h"

#include <fstream>
#include <sstream>

#include "server/standin/Wire.h"

namespace standin {

namespace {

using rapidjson::Value;

const Value& emptyValue() {
    static const Value none(rapidjson::kObjectType);
    return none;
}

const Value& memberOf(const Value& v, const char* key) {
    if (!v.IsObject()) return emptyValue();
    auto it = v.FindMember(key);
    return it == v.MemberEnd() ? emptyValue() : it->value;
}

long long numberOf(const Value& v, const char* key, long long fallback = 0) {
    const Value& m = memberOf(v, key);
    return m.IsInt64() ? m.GetInt64() : fallback;
}

// The array under the key, or none.
const Value* arrayOf(const Value& v, const char* key) {
    const Value& m = memberOf(v, key);
    return m.IsArray() ? &m : nullptr;
}

Value* mutableArray(Value& v, const char* key) {
    if (!v.IsObject()) return nullptr;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() && it->value.IsArray() ? &it->value : nullptr;
}

}  // namespace

Bytes honeyTreeBody(const Value& farm, long long now) {
    const Value& tree = memberOf(memberOf(farm, "honey"), "tree");
    WireWriter w;
    w.i16(static_cast<int>(numberOf(tree, "level")))
        .i32(static_cast<int>(numberOf(tree, "nectarTotal")))
        .i32(static_cast<int>(numberOf(tree, "x")))
        .i32(static_cast<int>(numberOf(tree, "y")))
        .i32(static_cast<int>(numberOf(tree, "autoId")));
    const Value* hives = arrayOf(tree, "beehives");
    w.i32(hives ? static_cast<int>(hives->Size()) : 0);
    if (!hives) return w.bytes();
    for (const Value& hive : hives->GetArray()) {
        w.i32(static_cast<int>(numberOf(hive, "nectar")));
        const Value* bees = arrayOf(hive, "bees");
        w.i32(bees ? static_cast<int>(bees->Size()) : 0);
        if (!bees) continue;
        for (const Value& bee : bees->GetArray()) {
            const long long busyIn = numberOf(bee, "busyIn");
            w.u8(static_cast<int>(numberOf(bee, "working")))
                .i32(static_cast<int>(numberOf(bee, "flower", -1)))
                .i64(busyIn > 0 ? now + busyIn : 0);
        }
    }
    return w.bytes();
}

Bytes honeyFlowersBody(const Value& farm) {
    const Value* flowers = arrayOf(memberOf(farm, "honey"), "flowers");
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

bool HoneyScenario::load(const std::string& path, std::string* error) {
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
    return true;
}

Value& HoneyScenario::own() {
    static Value none(rapidjson::kObjectType);
    auto it = doc.IsObject() ? doc.FindMember("own") : doc.MemberEnd();
    return doc.IsObject() && it != doc.MemberEnd() ? it->value : none;
}

int HoneyScenario::beehiveCount() const {
    std::lock_guard<std::mutex> lock(mutex);
    const Value* hives = arrayOf(memberOf(memberOf(memberOf(doc, "own"), "honey"), "tree"), "beehives");
    return hives ? static_cast<int>(hives->Size()) : 0;
}

int HoneyScenario::flowerCount() const {
    std::lock_guard<std::mutex> lock(mutex);
    const Value* flowers = arrayOf(memberOf(memberOf(doc, "own"), "honey"), "flowers");
    return flowers ? static_cast<int>(flowers->Size()) : 0;
}

void HoneyScenario::install(GameServerStandin& server) {
    server.on(20003, [this, &server](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r, {20010, 0, honeyTreeBody(own(), server.now())});
        s.reply(r, {20011, 0, honeyFlowersBody(own())});
    });
    server.on(20004, [this](FrameServer& s, const Request& r) { onPutBee(s, r); });
    server.on(20005, [this](FrameServer& s, const Request& r) { onIndexReply(s, r, 20005); });
    server.on(20006, [this](FrameServer& s, const Request& r) { onUpgrade(s, r); });
    server.on(20007, [this](FrameServer& s, const Request& r) { onCut(s, r); });
    server.on(20012, [this](FrameServer& s, const Request& r) { onIndexReply(s, r, 20012); });
}

// The collect and the ruby fill: the beehive index back with the tree's id.
void HoneyScenario::onIndexReply(FrameServer& s, const Request& r, int command) {
    WireReader in(r.body);
    const int index = in.i32();
    if (!in.ok()) return;
    std::lock_guard<std::mutex> lock(mutex);
    const int tree = static_cast<int>(numberOf(memberOf(memberOf(own(), "honey"), "tree"), "autoId"));
    s.reply(r, {command, 0, WireWriter().i32(index).i32(tree).bytes()});
}

// The bee joins the beehive as its next bee.
void HoneyScenario::onPutBee(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int index = in.i32();
    in.u8();
    if (!in.ok()) return;
    std::lock_guard<std::mutex> lock(mutex);
    Value& tree = const_cast<Value&>(memberOf(memberOf(own(), "honey"), "tree"));
    Value* hives = mutableArray(tree, "beehives");
    if (!hives || index < 0 || index >= static_cast<int>(hives->Size())) {
        s.reply(r, {20004, 1, {}});
        return;
    }
    Value& hive = (*hives)[static_cast<rapidjson::SizeType>(index)];
    if (!mutableArray(hive, "bees")) hive.AddMember("bees", Value(rapidjson::kArrayType), doc.GetAllocator());
    Value* bees = mutableArray(hive, "bees");
    const int beeIndex = static_cast<int>(bees->Size());
    Value bee(rapidjson::kObjectType);
    bee.AddMember("working", 0, doc.GetAllocator());
    bees->PushBack(bee, doc.GetAllocator());
    s.reply(r,
            {20004, 0,
             WireWriter().i32(beeIndex).i32(index).i32(static_cast<int>(numberOf(tree, "autoId"))).bytes()});
}

// The tree gains a level and a new empty beehive; its nectar total is spent.
void HoneyScenario::onUpgrade(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    in.u8();
    if (!in.ok()) return;
    std::lock_guard<std::mutex> lock(mutex);
    Value& tree = const_cast<Value&>(memberOf(memberOf(own(), "honey"), "tree"));
    Value* hives = mutableArray(tree, "beehives");
    if (!tree.IsObject() || !hives) {
        s.reply(r, {20006, 1, {}});
        return;
    }
    auto& alloc = doc.GetAllocator();
    const int newIndex = static_cast<int>(hives->Size());
    Value hive(rapidjson::kObjectType);
    hive.AddMember("nectar", 0, alloc);
    hives->PushBack(hive, alloc);
    const int level = static_cast<int>(numberOf(tree, "level")) + 1;
    tree.EraseMember("level");
    tree.AddMember("level", Value(level), alloc);
    tree.EraseMember("nectarTotal");
    tree.AddMember("nectarTotal", 0, alloc);
    s.reply(r,
            {20006, 0, WireWriter().i32(static_cast<int>(numberOf(tree, "autoId"))).i32(newIndex).bytes()});
}

// The flower leaves the farm; a flower the farm does not have is refused.
void HoneyScenario::onCut(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int flowerId = in.i32();
    in.u8();
    if (!in.ok()) return;
    std::lock_guard<std::mutex> lock(mutex);
    Value& honey = const_cast<Value&>(memberOf(own(), "honey"));
    Value* flowers = mutableArray(honey, "flowers");
    if (flowers)
        for (auto it = flowers->Begin(); it != flowers->End(); ++it) {
            if (numberOf(*it, "autoId") == flowerId) {
                flowers->Erase(it);
                s.reply(r, {20007, 0, {}});
                return;
            }
        }
    s.reply(r, {20007, 1, {}});
}

}  // namespace standin
