#include "server/standin/FishingScenario.h"

#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

namespace standin {

namespace {

using rapidjson::Value;

long long numberOf(const Value& v, const char* key, long long fallback = 0) {
    if (!v.IsObject()) return fallback;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() && it->value.IsInt64() ? it->value.GetInt64() : fallback;
}

const Value* memberOf(const Value& v, const char* key) {
    if (!v.IsObject()) return nullptr;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() ? &it->value : nullptr;
}

// A description's "started N seconds ago" as a time of the server clock; 0 keeps "never".
long long startFrom(long long ago, long long now) {
    return ago < 0 ? 0 : now - ago;
}

}  // namespace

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
    if (!fishing || !fishing->IsObject()) return true;
    // Times "ago" stay relative until install() sets them against the server clock.
    dockBuildTime = numberOf(*fishing, "dockBuildTime", -1);
    if (const Value* list = memberOf(*fishing, "boats"); list && list->IsArray())
        for (const Value& b : list->GetArray()) {
            if (!b.IsObject()) continue;
            Boat boat;
            if (const Value* tool = memberOf(b, "tool"); tool && tool->IsString())
                boat.tool = tool->GetString();
            boat.start = boat.tool.empty() ? -1 : numberOf(b, "startedAgo", 0);
            boats[static_cast<int>(numberOf(b, "index", 1))] = boat;
        }
    if (const Value* list = memberOf(*fishing, "catch"); list && list->IsObject())
        for (const auto& m : list->GetObject()) {
            if (!m.value.IsArray()) continue;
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
        if (const Value* list = memberOf(*pool, "slotsStartedAgo"); list && list->IsArray())
            for (const Value& s : list->GetArray()) slots.push_back(s.IsInt64() ? s.GetInt64() : -1);
    }
    return true;
}

void FishingScenario::install(GameServerStandin& server) {
    {
        // The description's relative times count from the moment the server is set up.
        std::lock_guard<std::mutex> lock(mutex);
        const long long now = server.now();
        for (auto& [index, boat] : boats) boat.start = startFrom(boat.start, now);
        for (long long& s : slots) s = startFrom(s, now);
    }
    for (int command = 17001; command <= 17016; ++command)
        server.on(command,
                  [this, &server](FrameServer& s, const Request& r) { onCommand(s, r, server.now()); });
}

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

void FishingScenario::onCommand(FrameServer& s, const Request& r, long long now) {
    const int command = r.commandId;
    if (command == 17001) {
        s.reply(r, {command, 0, dataBody()});
        return;
    }
    WireReader in(r.body);
    Bytes body;
    {
        std::lock_guard<std::mutex> lock(mutex);
        switch (command) {
            case 17002:
                dockBuildTime = now;
                break;
            case 17003:
                dockBuildTime = 0;
                boats[1] = Boat{};
                break;
            case 17008:
                dockBuildTime = 1;  // long over
                break;
            case 17004: {
                const int index = in.i8();
                boats[index] = Boat{};
                body = WireWriter().u8(index).bytes();
                break;
            }
            case 17005: {
                const int index = in.i8();
                const std::string tool = in.text();
                boats[index] = Boat{tool, now};
                body = WireWriter().u8(index).text(tool).bytes();
                break;
            }
            case 17006: {
                const int index = in.i8();
                boats[index] = Boat{};
                body = WireWriter().u8(index).bytes();
                break;
            }
            case 17009:
            case 17010:
                body = catchBody(in.i8());
                break;
            case 17007:
                body = WireWriter().u8(++poolLevel).bytes();
                break;
            case 17011:
                poolX = in.i32();
                poolY = in.i32();
                poolFlip = in.u8();
                poolBuildTime = now;
                break;
            case 17012:
                poolBuildTime = 1;  // long over
                break;
            case 17013:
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
                if (slot >= 0 && static_cast<size_t>(slot) < slots.size())
                    slots[slot] = command == 17015 ? 1 : 0;
                body = WireWriter().u8(slot).bytes();
                break;
            }
            default:
                return;
        }
    }
    s.reply(r, {command, 0, body});
}

}  // namespace standin
