/*
 * Serves two decoration commands by editing the farm description of the FarmScenario in place, as
 * JSON. Both read an autoId and search the placed list for its record inside an editOwnFarm
 * callback. Storing sends no reply, while collecting answers with the product and the decoration's
 * position, or with an error. Collecting also reads the period and the product limit from the
 * server state's tables, so install must have set the server pointer first.
 */
#include "server/standin/DecoScenario.h"

#include <string>

#include "server/standin/StateJson.h"

namespace standin {

namespace {

using rapidjson::Value;

// Points into the farm's own JSON, so edits through it change the farm; null when either level is
// absent or of another type.
Value* placedList(Value& own) {
    if (!own.HasMember("decorations") || !own["decorations"].IsObject()) return nullptr;
    Value& decos = own["decorations"];
    if (!decos.HasMember("placed") || !decos["placed"].IsArray()) return nullptr;
    return &decos["placed"];
}

// A missing key and a value that is not an int both give the fallback.
int intOf(const Value& record, const char* key, int fallback = 0) {
    auto it = record.FindMember(key);
    return it != record.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : fallback;
}

std::string textOf(const Value& record, const char* key) {
    auto it = record.FindMember(key);
    return it != record.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

// The store count of the kind goes up by one, a new stored entry when the kind has none.
void addStored(Value& decos, const std::string& type, rapidjson::Document::AllocatorType& alloc) {
    if (!decos.HasMember("stored") || !decos["stored"].IsArray())
        decos.AddMember("stored", Value(rapidjson::kArrayType), alloc);
    for (Value& entry : decos["stored"].GetArray()) {
        if (!entry.IsObject() || textOf(entry, "type") != type) continue;
        const int count = intOf(entry, "count") + 1;
        // AddMember does not replace a member of the same name, so the old count goes first. An
        // entry without a count reads as 0 and becomes 1.
        entry.EraseMember("count");
        entry.AddMember("count", count, alloc);
        return;
    }
    Value entry(rapidjson::kObjectType);
    // The type is copied into the document's allocator, because the string it comes from does not
    // outlive the call.
    entry.AddMember("type", Value(type.c_str(), alloc), alloc).AddMember("count", 1, alloc);
    decos["stored"].PushBack(entry, alloc);
}

}  // namespace

void DecoScenario::install(GameServerStandin& installed) {
    server = &installed;
    GameServerStandin& server = installed;
    server.on(15002, [this](FrameServer&, const Request& r) { onStore(r); });
    server.on(15003, [this](FrameServer& s, const Request& r) { onCollect(s, r); });
}

void DecoScenario::onStore(const Request& r) {
    WireReader in(r.body);
    const int autoId = in.i32();
    if (!in.ok()) return;
    farm.editOwnFarm([autoId](Value& own, rapidjson::Document::AllocatorType& alloc) {
        Value* placed = placedList(own);
        if (!placed) return;
        for (Value* it = placed->Begin(); it != placed->End(); ++it) {
            if (!it->IsObject() || intOf(*it, "autoId", -1) != autoId) continue;
            addStored(own["decorations"], textOf(*it, "type"), alloc);
            placed->Erase(it);
            return;
        }
    });
}

void DecoScenario::onCollect(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int autoId = in.i32();
    bool found = false;
    std::string reward;
    int x = 0, y = 0;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    const long long now = server->now();
    if (in.ok()) {
        farm.editOwnFarm([&](Value& own, rapidjson::Document::AllocatorType& alloc) {
            Value* placed = placedList(own);
            if (!placed) return;
            for (Value& record : placed->GetArray()) {
                if (!record.IsObject() || intOf(record, "autoId", -1) != autoId) continue;
                const std::string type = textOf(record, "type");
                reward = textOf(record, "reward");
                x = intOf(record, "x");
                y = intOf(record, "y");
                // A record without a reward makes nothing: the callback ends before its start time
                // or the player's items change, and the request is refused.
                found = !reward.empty();
                if (!found) return;
                // One product of the period is taken: the start moves on a period, or, from a full
                // decoration, to where the products left stand made.
                const long long period = state.tables().number("deco_effect", type, "time");
                // With a period of 100, a limit of 3 and now at 1000, a start of 850 has made 1
                // and moves to 950, keeping the 50 seconds already run. A start of 100 has made 9,
                // so it moves to 800, which leaves 2.
                const long long most = state.tables().number("deco_effect", type, "maxItem");
                const long long start = json::timeOf(record, "started", now, now);
                // A type without a period would divide by zero below; its start stays as it is and
                // the reward is still given.
                if (period > 0) {
                    const long long made = (now - start) / period;
                    json::setTime(record, "started",
                                  made >= most ? now - (most - 1) * period : start + period, alloc);
                }
                state.add(user, reward, 1);
                return;
            }
        });
    }
    // An unreadable body, an unknown autoId and a record without a reward all end here with the
    // same code.
    if (!found) {
        s.reply(r, {15003, kNothingToCollect, {}});
        return;
    }
    s.reply(r, {15003, 0, WireWriter().text(reward).i32(x).i32(y).bytes()});
}

}  // namespace standin
