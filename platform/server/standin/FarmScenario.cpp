#include "server/standin/FarmScenario.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "server/standin/HoneyScenario.h"

namespace standin {

namespace {

using rapidjson::Value;

const Value& emptyArray() {
    static const Value empty(rapidjson::kArrayType);
    return empty;
}

const Value& emptyObject() {
    static const Value empty(rapidjson::kObjectType);
    return empty;
}

const Value& member(const Value& v, const char* key) {
    if (!v.IsObject()) return emptyObject();
    auto it = v.FindMember(key);
    return it == v.MemberEnd() ? emptyObject() : it->value;
}

const Value& list(const Value& v, const char* key) {
    const Value& m = member(v, key);
    return m.IsArray() ? m : emptyArray();
}

bool has(const Value& v, const char* key) {
    return v.IsObject() && v.HasMember(key);
}

long long num(const Value& v, const char* key, long long fallback = 0) {
    const Value& m = member(v, key);
    if (m.IsBool()) return m.GetBool() ? 1 : 0;
    return m.IsNumber() ? m.GetInt64() : fallback;
}

std::string str(const Value& v, const char* key) {
    const Value& m = member(v, key);
    return m.IsString() ? std::string(m.GetString(), m.GetStringLength()) : std::string();
}

// A time given as seconds before now; absent gives `none`.
long long ago(const Value& v, const char* key, long long now, long long none = 0) {
    return has(v, key) ? now - num(v, key) : none;
}

std::string toJson(const Value& v) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    v.Accept(w);
    return out.GetString();
}

void texts(WireWriter& w, const Value& v, const char* key) {
    const Value& items = list(v, key);
    w.i16(static_cast<int>(items.Size()));
    for (const Value& item : items.GetArray()) w.text(item.IsString() ? item.GetString() : "");
}

Bytes fields(const Value& farm, long long now) {
    WireWriter w;
    const Value& items = list(farm, "fields");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& f : items.GetArray()) {
        const std::string crop = str(f, "crop");
        w.text("").i32(num(f, "x")).i32(num(f, "y")).i32(num(f, "rotated")).i32(num(f, "autoId")).text(crop);
        w.i64(crop.empty() ? 0 : ago(f, "sownAgo", now));
    }
    return w.bytes();
}

Bytes coops(const Value& farm) {
    WireWriter w;
    const Value& items = list(farm, "coops");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& c : items.GetArray())
        w.text(str(c, "type")).i32(num(c, "x")).i32(num(c, "y")).i32(num(c, "autoId")).i32(num(c, "extra"));
    return w.bytes();
}

Bytes animals(const Value& farm, long long now) {
    WireWriter w;
    const Value& items = list(farm, "animals");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& a : items.GetArray())
        w.i32(num(a, "autoId")).i32(num(a, "coop")).text(str(a, "type")).i64(ago(a, "fedAgo", now));
    return w.bytes();
}

Bytes machines(const Value& farm, long long now) {
    WireWriter w;
    const Value& items = list(farm, "machines");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& m : items.GetArray()) {
        w.text(str(m, "type")).i32(num(m, "x")).i32(num(m, "y")).i32(num(m, "rotated")).i32(num(m, "autoId"));
        w.i64(ago(m, "headStartedAgo", now)).i32(num(m, "slots", 2)).i64(ago(m, "builtAgo", now));
        texts(w, m, "queue");
        texts(w, m, "completed");
    }
    for (const Value& m : items.GetArray()) w.i64(ago(m, "lastQueuedAgo", now)).text(str(m, "lastProduct"));
    for (const Value& m : items.GetArray()) w.i32(num(m, "level", 1));
    return w.bytes();
}

Bytes fruitTrees(const Value& farm, long long now) {
    WireWriter w;
    const Value& items = list(farm, "fruitTrees");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& t : items.GetArray()) {
        w.text(str(t, "type")).i32(num(t, "x")).i32(num(t, "y")).i32(num(t, "rotated")).i32(num(t, "autoId"));
        const long long grownAgo = num(t, "grownAgo", -1);
        w.i64(grownAgo < 0 ? -1 : now - grownAgo).i32(num(t, "stage", 1)).text(str(t, "cutTool"));
        w.i32(num(t, "extra"));
        const Value& groups = list(t, "groups");
        w.i16(static_cast<int>(groups.Size()));
        for (const Value& g : groups.GetArray())
            w.i32(num(g, "harvested")).i32(num(g, "flag")).i16(static_cast<int>(num(g, "value")));
    }
    for (const Value& t : items.GetArray()) w.u8(num(t, "revived") ? 1 : 0);
    return w.bytes();
}

Bytes mapItems(const Value& farm) {
    WireWriter w;
    const Value& items = list(farm, "mapItems");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& m : items.GetArray())
        w.text(str(m, "type")).i32(num(m, "x")).i32(num(m, "y")).i32(num(m, "rotated")).i32(num(m, "autoId"));
    return w.bytes();
}

Bytes decorations(const Value& farm) {
    WireWriter w;
    const Value& decos = member(farm, "decorations");
    const Value& stored = list(decos, "stored");
    w.i16(static_cast<int>(stored.Size()));
    for (const Value& d : stored.GetArray()) w.text(str(d, "type")).i16(static_cast<int>(num(d, "count")));
    const Value& placed = list(decos, "placed");
    w.i16(static_cast<int>(placed.Size()));
    for (const Value& d : placed.GetArray())
        w.text(str(d, "type"))
            .i32(num(d, "autoId"))
            .i32(num(d, "x"))
            .i32(num(d, "y"))
            .u8(num(d, "rotated") ? 1 : 0);
    return w.bytes();
}

// The start of each placed decoration's running product period, for those that give one.
Bytes decorationStarts(const Value& farm, long long now) {
    WireWriter entries;
    int count = 0;
    for (const Value& d : list(member(farm, "decorations"), "placed").GetArray()) {
        if (!has(d, "startedAgo")) continue;
        entries.i32(static_cast<int>(num(d, "autoId"))).i32(static_cast<int>(now - num(d, "startedAgo")));
        ++count;
    }
    return WireWriter().i32(count).raw(entries.bytes()).bytes();
}

Bytes petHouses(const Value& farm) {
    WireWriter w;
    const Value& items = list(farm, "petHouses");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& h : items.GetArray()) {
        w.text(str(h, "type")).i32(num(h, "x")).i32(num(h, "y")).i32(num(h, "autoId")).i32(num(h, "extra"));
        w.i32(num(h, "food")).u8(num(h, "rotated") ? 1 : 0);
    }
    return w.bytes();
}

Bytes pets(const Value& farm) {
    WireWriter w;
    const Value& items = list(farm, "pets");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& p : items.GetArray()) {
        w.i32(num(p, "autoId")).i32(num(p, "house")).text(str(p, "type")).i64(num(p, "harvestTime"));
        w.u8(num(p, "fed") ? 1 : 0);
    }
    return w.bytes();
}

Bytes storagePositions(const Value& farm) {
    const Value& pos = member(farm, "storagePositions");
    WireWriter w;
    for (const char* store : {"silo", "wareHouse"}) {
        const Value& xy = list(pos, store);
        for (rapidjson::SizeType i = 0; i < 2; ++i)
            w.i32(i < xy.Size() && xy[i].IsInt() ? xy[i].GetInt() : 0);
    }
    return w.bytes();
}

// The storage JSON of one store (1 silo, 2 warehouse), with that store's level and total.
Bytes storage(const Value& farm, int store) {
    const Value& all = member(farm, "storage");
    const std::string name = store == 1 ? "silo" : "wareHouse";
    rapidjson::Document out(rapidjson::kObjectType);
    for (const std::string& key : {name, name + "Level", name + "Total"}) {
        if (!has(all, key.c_str())) continue;
        Value k(key.c_str(), out.GetAllocator());
        out.AddMember(k, Value(all[key.c_str()], out.GetAllocator()), out.GetAllocator());
    }
    return WireWriter().text(toJson(out)).bytes();
}

Bytes expansion(const Value& farm) {
    WireWriter w;
    texts(w, farm, "expansion");
    return w.bytes();
}

Bytes achievements(const Value& farm) {
    WireWriter w;
    const Value& items = list(farm, "achievements");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& a : items.GetArray())
        w.u8(static_cast<int>(num(a, "id"))).u8(static_cast<int>(num(a, "claimed"))).i32(num(a, "progress"));
    return w.bytes();
}

// The friend data sets of a visit and the command their answer travels under.
int friendDataCommand(const std::string& dataSet) {
    static const std::pair<const char*, int> sets[] = {
        {"FieldModel", 2001},     {"FruitTreeModel", 8001}, {"DecoModel", 15001}, {"CoopModel", 3001},
        {"PetHouseModel", 16001}, {"AnimalModel", 3002},    {"PetModel", 16002},  {"MapItemModel", 7001},
        {"MachineModel", 5001},   {"Storage", 9007}};
    for (const auto& set : sets)
        if (dataSet == set.first) return set.second;
    return 0;
}

// The farm list that a placement of this model type code joins.
const char* listForType(int typeCode) {
    switch (typeCode) {
        case 2:
            return "fields";
        case 3:
            return "coops";
        case 5:
            return "machines";
        case 8:
            return "fruitTrees";
        case 12:
            return "mapItems";
        case 13:
            return "petHouses";
        default:
            return "placed";
    }
}

long long clockNow(GameServerStandin& server) {
    const long long fixed = server.scenario().serverTime;
    return fixed ? fixed : static_cast<long long>(std::time(nullptr));
}

}  // namespace

void FarmScenario::editOwnFarm(const FarmEdit& edit) {
    std::lock_guard<std::mutex> lock(mutex);
    if (doc.IsObject() && doc.HasMember("own")) edit(doc["own"], doc.GetAllocator());
}

std::string FarmScenario::newPlayerFileBeside(const std::string& farmFile) {
    const size_t slash = farmFile.find_last_of('/');
    return (slash == std::string::npos ? "" : farmFile.substr(0, slash + 1)) + kNewPlayerFile;
}

bool FarmScenario::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::lock_guard<std::mutex> lock(mutex);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    doc.Parse(text.str().c_str());
    if (doc.HasParseError() || !doc.IsObject() || !member(doc, "own").IsObject() ||
        !member(doc, "own").HasMember("fields")) {
        if (error) *error = path + " is not a farm description";
        doc.SetObject();
        return false;
    }
    friends.loadBeside(path);
    return true;
}

const Value& FarmScenario::farm(const std::string& friendId) const {
    return friendId.empty() ? member(doc, "own") : member(member(doc, "friends"), friendId.c_str());
}

Bytes FarmScenario::body(int command, long long now, const std::string& friendId) const {
    std::lock_guard<std::mutex> lock(mutex);
    const Value& f = farm(friendId);
    switch (command) {
        case 2001:
            return fields(f, now);
        case 3001:
            return coops(f);
        case 3002:
            return animals(f, now);
        case 5001:
            return machines(f, now);
        case 7001:
            return mapItems(f);
        case 7004:
            return expansion(f);
        case 8001:
            return fruitTrees(f, now);
        case 9007:
            return storagePositions(f);
        case 9023:
            return achievements(f);
        case 15001:
            return decorations(f);
        case 15004:
            return decorationStarts(f, now);
        case 16001:
            return petHouses(f);
        case 16002:
            return pets(f);
        case 20010:
            return honeyTreeBody(f, now);
        case 20011:
            return honeyFlowersBody(f);
        default:
            return {};
    }
}

bool FarmScenario::hasHoney(const std::string& friendId) const {
    std::lock_guard<std::mutex> lock(mutex);
    return farm(friendId).IsObject() && farm(friendId).HasMember("honey");
}

bool FarmScenario::openPart(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex);
    auto& alloc = doc.GetAllocator();
    Value& own = doc["own"];
    if (!own.HasMember("expansion")) own.AddMember("expansion", Value(rapidjson::kArrayType), alloc);
    if (!own["expansion"].IsArray()) own["expansion"].SetArray();
    Value& opened = own["expansion"];
    for (const Value& part : opened.GetArray())
        if (part.IsString() && name == part.GetString()) return false;
    opened.PushBack(Value(name.c_str(), alloc), alloc);
    return true;
}

std::string FarmScenario::ownFarmJson() const {
    std::lock_guard<std::mutex> lock(mutex);
    return toJson(member(doc, "own"));
}

void FarmScenario::install(GameServerStandin& server) {
    // Load replies that only depend on the farm.
    for (int command : {2001, 3001, 3002, 5001, 7001, 8001, 9007, 9023, 15001, 15004, 16001, 16002}) {
        server.on(command, [this, command, &server](FrameServer& s, const Request& r) {
            s.reply(r, {command, 0, body(command, clockNow(server))});
        });
    }
    // 7004 names the shown farm's owner; the own farm's parts are the only ones described.
    server.on(7004, [this](FrameServer& s, const Request& r) { s.reply(r, {7004, 0, body(7004, 0)}); });
    server.on(9003, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int store = in.u8();
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r, {9003, 0, storage(farm(""), store)});
    });
    // Feature data of the load whose features have nothing on the stand-in farm.
    server.on(9008, [](FrameServer& s, const Request& r) {
        s.reply(r, {9008, 0, WireWriter().i64(0).i16(0).bytes()});
    });
    server.on(11002, [](FrameServer& s, const Request& r) {
        s.reply(r, {11002, 0, WireWriter().i32(0).i16(0).bytes()});
    });
    server.on(10001, [](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int kind = in.u8();
        s.reply(r, {10001, 0, WireWriter().text("{}").u8(kind).bytes()});
    });
    server.on(1023, [](FrameServer& s, const Request& r) {
        s.reply(r, {1023, 0, WireWriter().u8(0).i64(0).u8(0).i32(0).bytes()});
    });
    server.on(1002, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r, {1002, 0, WireWriter().i64(num(farm(""), "ruby", 20)).bytes()});
    });
    server.on(1027, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r, {1027, 0, WireWriter().i64(num(farm(""), "gold", 500)).bytes()});
    });
    // Actions.
    server.on(9001, [this](FrameServer& s, const Request& r) { onPlace(s, r); });
    server.on(9002, [this](FrameServer&, const Request& r) { onMove(r); });
    server.on(3003, [this](FrameServer& s, const Request& r) { onPutAnimal(s, r); });
    server.on(1009, [this](FrameServer& s, const Request& r) { onBuyMissItem(s, r); });
    server.on(2003, [this](FrameServer& s, const Request& r) { onHarvestFields(s, r); });
    // A visit.
    server.on(12001,
              [this, &server](FrameServer& s, const Request& r) { onFriendData(s, r, clockNow(server)); });
    server.on(1015, [this](FrameServer& s, const Request& r) { onFriendInfo(s, r); });
    friends.install(server, *this);
}

void FarmScenario::onPlace(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int typeCode = in.u8();
    const std::string typeId = in.text();
    const int x = in.i32();
    const int y = in.i32();
    in.u8();  // bought with ruby
    if (!in.ok()) {
        s.reply(r, {9001, 1, {}});
        return;
    }
    int id = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        id = nextId++;
        auto& alloc = doc.GetAllocator();
        Value& own = doc["own"];
        Value* target = &own;
        const char* key = listForType(typeCode);
        if (typeCode == 6) {
            if (!own.HasMember("decorations"))
                own.AddMember("decorations", Value(rapidjson::kObjectType), alloc);
            target = &own["decorations"];
        }
        if (!target->HasMember(key))
            target->AddMember(Value(key, alloc), Value(rapidjson::kArrayType), alloc);
        Value record(rapidjson::kObjectType);
        record.AddMember("type", Value(typeId.c_str(), alloc), alloc);
        if (typeCode == 2) record.AddMember("crop", "", alloc);
        record.AddMember("typeCode", typeCode, alloc).AddMember("x", x, alloc).AddMember("y", y, alloc);
        record.AddMember("autoId", id, alloc);
        if (typeCode == 5) record.AddMember("builtAgo", 1, alloc);  // a new machine starts building now
        (*target)[key].PushBack(record, alloc);
    }
    s.reply(r, {9001, 0, WireWriter().i32(id).i32(x).i32(y).bytes()});
}

void FarmScenario::onMove(const Request& r) {
    WireReader in(r.body);
    const int typeCode = in.u8();
    const int id = in.i32();
    const int x = in.i32();
    const int y = in.i32();
    const bool rotated = in.u8() != 0;
    if (!in.ok()) return;
    std::lock_guard<std::mutex> lock(mutex);
    Value& own = doc["own"];
    Value& holder = typeCode == 6 && own.HasMember("decorations") ? own["decorations"] : own;
    const char* key = listForType(typeCode);
    if (!holder.HasMember(key) || !holder[key].IsArray()) return;
    for (Value& record : holder[key].GetArray()) {
        if (num(record, "autoId", -1) != id) continue;
        record.EraseMember("x");
        record.EraseMember("y");
        record.AddMember("x", x, doc.GetAllocator()).AddMember("y", y, doc.GetAllocator());
        if (rotated) {
            const int turned = num(record, "rotated") ? 0 : 1;
            record.EraseMember("rotated");
            record.AddMember("rotated", turned, doc.GetAllocator());
        }
        return;
    }
}

void FarmScenario::onPutAnimal(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const std::string type = in.text();
    const int coopId = in.i32();
    in.u8();  // bought with ruby
    int id = 0;
    int x = 0;
    int y = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const Value* coop = nullptr;
        for (const Value& c : list(farm(""), "coops").GetArray())
            if (num(c, "autoId", -1) == coopId) coop = &c;
        if (!in.ok() || !coop) {
            s.reply(r, {3003, 1, {}});
            return;
        }
        x = static_cast<int>(num(*coop, "x"));
        y = static_cast<int>(num(*coop, "y"));
        id = nextId++;
        auto& alloc = doc.GetAllocator();
        Value& own = doc["own"];
        if (!own.HasMember("animals")) own.AddMember("animals", Value(rapidjson::kArrayType), alloc);
        Value animal(rapidjson::kObjectType);
        animal.AddMember("autoId", id, alloc).AddMember("coop", coopId, alloc);
        animal.AddMember("type", Value(type.c_str(), alloc), alloc);
        own["animals"].PushBack(animal, alloc);
    }
    s.reply(r, {3003, 0, WireWriter().i32(id).i32(x).i32(y).bytes()});
}

void FarmScenario::onBuyMissItem(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const std::string itemId = in.text();
    const int count = in.i32();
    // A purchase the server cannot make is refused without a body.
    if (!in.ok() || itemId.empty() || count <= 0) {
        s.reply(r, {1009, kPurchaseRefused, {}});
        return;
    }
    s.reply(r, {1009, 0, WireWriter().text(itemId).i32(count).bytes()});
}

void FarmScenario::onHarvestFields(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int count = in.i16();
    std::vector<int> ids;
    for (int i = 0; i < count && in.ok(); ++i) ids.push_back(in.i32());
    if (!in.ok() || ids.empty()) return;
    int x = 0;
    int y = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        Value& own = doc["own"];
        if (!own.HasMember("fields") || !own["fields"].IsArray()) return;
        bool found = false;
        for (Value& f : own["fields"].GetArray()) {
            const int id = static_cast<int>(num(f, "autoId", -1));
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
            if (!found) {
                x = static_cast<int>(num(f, "x"));
                y = static_cast<int>(num(f, "y"));
                found = true;
            }
            // Harvested: the field is empty again.
            f.EraseMember("crop");
            f.EraseMember("sownAgo");
        }
        if (!found) return;
    }
    s.push({9006, 0, WireWriter().text(kHarvestDrop).i32(1).i32(x).i32(y).bytes()}, {}, r.connection);
}

void FarmScenario::onFriendData(FrameServer& s, const Request& r, long long now) {
    WireReader in(r.body);
    const std::string owner = in.text();
    const std::string dataSet = in.text();
    const int command = friendDataCommand(dataSet);
    if (!in.ok() || command == 0) return;  // data sets of features the stand-in farm does not describe
    s.reply(r, {command, 0, body(command, now, owner)});
}

void FarmScenario::onFriendInfo(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int userId = in.i32();
    std::lock_guard<std::mutex> lock(mutex);
    const Value& f = farm(std::to_string(userId));
    WireWriter w;
    w.i32(userId).text(str(f, "name")).i32(num(f, "level", 1)).text("").text(str(f, "name")).u8(1).text("");
    s.reply(r, {1015, 0, w.bytes()});
}

void FarmScenario::pushDrop(GameServerStandin& server, const std::string& itemId, int count, int x, int y) {
    server.push({9006, 0, WireWriter().text(itemId).i32(count).i32(x).i32(y).bytes()});
}

void FarmScenario::pushRuby(GameServerStandin& server, long long amount) {
    server.push({1002, 0, WireWriter().i64(amount).bytes()});
}

void FarmScenario::pushGold(GameServerStandin& server, long long amount) {
    server.push({1027, 0, WireWriter().i64(amount).bytes()});
}

}  // namespace standin
