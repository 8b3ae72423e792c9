#include "server/standin/OrderScenario.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>

namespace standin {

namespace {

using rapidjson::Value;

int intOf(const Value& v, const char* key, int fallback = 0) {
    if (!v.IsObject()) return fallback;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : fallback;
}

const Value* objectOf(const Value& v, const char* key) {
    if (!v.IsObject()) return nullptr;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() && it->value.IsObject() ? &it->value : nullptr;
}

void setMember(Value& object, const char* key, Value value, rapidjson::Document::AllocatorType& alloc) {
    object.EraseMember(key);
    object.AddMember(Value(key, alloc), value, alloc);
}

std::string toJson(const Value& v) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    v.Accept(w);
    return out.GetString();
}

}  // namespace

bool OrderScenario::load(const std::string& path, std::string* error) {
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
    visitors.clear();
    board.clear();
    levelAfterTutorialGroup.clear();
    const Value* own = objectOf(doc, "own");
    const Value* orders = own ? objectOf(*own, "orders") : nullptr;
    if (!orders) return true;
    playerLevel = intOf(*orders, "playerLevel", playerLevel);
    if (const Value* groups = objectOf(*orders, "levelAfterTutorialGroup")) {
        for (const auto& member : groups->GetObject()) {
            if (!member.value.IsObject()) continue;
            levelAfterTutorialGroup[std::atoi(member.name.GetString())] = {
                intOf(member.value, "level", 1), intOf(member.value, "exp"), intOf(member.value, "gold")};
        }
    }
    waitSeconds = intOf(*orders, "waitSeconds", waitSeconds);
    if (const Value* extra = objectOf(*orders, "deliveryExtra")) {
        extraGold = intOf(*extra, "gold");
        extraExp = intOf(*extra, "exp");
    }
    if (const Value* truck = objectOf(*orders, "truck")) {
        truckGoldNow = intOf(*truck, "gold");
        truckExpNow = intOf(*truck, "exp");
    }
    auto ticket = orders->FindMember("truckTicket");
    if (ticket != orders->MemberEnd() && ticket->value.IsString()) truckTicket = ticket->value.GetString();
    auto& alloc = doc.GetAllocator();
    for (auto [key, target] : {std::pair<const char*, Slots*>{"visitors", &visitors}, {"board", &board}}) {
        const Value* list = objectOf(*orders, key);
        if (!list) continue;
        for (const auto& member : list->GetObject()) {
            if (!member.value.IsObject()) continue;
            Slot slot;
            slot.order.CopyFrom(member.value, alloc);
            slot.renewIn = intOf(member.value, "renewIn");
            slot.order.EraseMember("renewIn");
            (*target)[std::atoi(member.name.GetString())] = std::move(slot);
        }
    }
    return true;
}

OrderScenario::Slots* OrderScenario::slots(int kind) {
    return kind == 1 ? &visitors : kind == 2 ? &board : nullptr;
}

const OrderScenario::Slots* OrderScenario::slots(int kind) const {
    return kind == 1 ? &visitors : kind == 2 ? &board : nullptr;
}

void OrderScenario::setAvailable(Slot& slot, bool available) {
    setMember(slot.order, "avaiable", Value(available ? 1 : 0), doc.GetAllocator());
}

std::string OrderScenario::listJson(int kind) const {
    std::lock_guard<std::mutex> lock(mutex);
    rapidjson::Document out(rapidjson::kObjectType);
    auto& alloc = out.GetAllocator();
    if (const Slots* list = slots(kind)) {
        for (const auto& [number, slot] : *list) {
            Value order(slot.order, alloc);
            setMember(order, "timeRenew", Value(static_cast<int64_t>(slot.renewAt)), alloc);
            out.AddMember(Value(std::to_string(number).c_str(), alloc), order, alloc);
        }
    }
    return toJson(out);
}

int OrderScenario::truckGold() const {
    std::lock_guard<std::mutex> lock(mutex);
    return truckGoldNow;
}

void OrderScenario::install(GameServerStandin& server) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        server.scenario().newPlayerLevel = playerLevel;
        server.scenario().progressAfterTutorialGroup = levelAfterTutorialGroup;
    }
    server.on(10001, [this, &server](FrameServer& s, const Request& r) { onList(s, r, server.now()); });
    server.on(10002, [this, &server](FrameServer& s, const Request& r) { onDeliver(s, r, server.now()); });
    server.on(10003, [this, &server](FrameServer& s, const Request& r) { onDelete(s, r, server.now()); });
    server.on(10009, [this, &server](FrameServer& s, const Request& r) { onNewOrder(s, r, server.now()); });
    server.on(10010, [this](FrameServer& s, const Request& r) { onTruck(s, r); });
    server.on(10011, [this](FrameServer& s, const Request& r) { onTruckCollected(s, r); });
}

void OrderScenario::onList(FrameServer& s, const Request& r, long long now) {
    WireReader in(r.body);
    const int kind = in.u8();
    {
        // The first answer turns the description's relative waits into clock times.
        std::lock_guard<std::mutex> lock(mutex);
        if (Slots* list = slots(kind)) {
            for (auto& [number, slot] : *list) {
                if (slot.renewIn > 0) slot.renewAt = now + slot.renewIn;
                slot.renewIn = 0;
            }
        }
    }
    s.reply(r, {10001, 0, WireWriter().text(listJson(kind)).u8(kind).bytes()});
}

void OrderScenario::onDeliver(FrameServer& s, const Request& r, long long now) {
    WireReader in(r.body);
    const int kind = in.u8();
    const int number = in.u8();
    in.u8();  // bought with ruby
    std::lock_guard<std::mutex> lock(mutex);
    Slots* list = slots(kind);
    auto it = list ? list->find(number) : Slots::iterator();
    if (!in.ok() || !list || it == list->end() || intOf(it->second.order, "avaiable") < 1) {
        s.reply(r, {10002, 1, WireWriter().u8(kind).u8(number).i64(0).u8(0).i32(0).i32(0).bytes()});
        return;
    }
    Slot& slot = it->second;
    if (kind == 2) {
        const Value* reward = objectOf(slot.order, "reward");
        truckGoldNow = reward ? intOf(*reward, "gold") : 0;
        truckExpNow = reward ? intOf(*reward, "exp") : 0;
    }
    setAvailable(slot, false);
    slot.renewAt = now + waitSeconds;
    const bool board = kind == 2;
    s.reply(r, {10002, 0,
                WireWriter()
                    .u8(kind)
                    .u8(number)
                    .i64(slot.renewAt)
                    .u8(0)
                    .i32(board ? extraGold : 0)
                    .i32(board ? extraExp : 0)
                    .bytes()});
}

void OrderScenario::onDelete(FrameServer& s, const Request& r, long long now) {
    WireReader in(r.body);
    const int kind = in.u8();
    const int number = in.u8();
    std::lock_guard<std::mutex> lock(mutex);
    Slots* list = slots(kind);
    auto it = list ? list->find(number) : Slots::iterator();
    if (!in.ok() || !list || it == list->end()) {
        s.reply(r, {10003, 1, WireWriter().u8(kind).u8(number).i64(0).u8(0).bytes()});
        return;
    }
    setAvailable(it->second, false);
    it->second.renewAt = now + waitSeconds;
    s.reply(r, {10003, 0, WireWriter().u8(kind).u8(number).i64(it->second.renewAt).u8(0).bytes()});
}

void OrderScenario::onNewOrder(FrameServer& s, const Request& r, long long now) {
    WireReader in(r.body);
    const int kind = in.u8();
    const int number = in.u8();
    const bool paid = in.u8() != 0;
    std::lock_guard<std::mutex> lock(mutex);
    Slots* list = slots(kind);
    auto it = list ? list->find(number) : Slots::iterator();
    if (!in.ok() || !list || it == list->end()) {
        s.reply(r, {10009, 1, WireWriter().text("").u8(kind).u8(number).bytes()});
        return;
    }
    Slot& slot = it->second;
    // The client asks once its clock, which counts fractions of a second, has passed the renewal
    // time; this clock counts whole seconds, so a request within the renewal second is on time.
    if (!paid && now < slot.renewAt) {
        s.reply(r, {10009, kTooEarly, WireWriter().text("").u8(kind).u8(number).bytes()});
        return;
    }
    auto next = doc["own"]["orders"].FindMember("next");
    if (next != doc["own"]["orders"].MemberEnd() && next->value.IsArray() && !next->value.Empty()) {
        const Value& fresh = next->value[static_cast<rapidjson::SizeType>(nextOrder++ % next->value.Size())];
        slot.order.CopyFrom(fresh, doc.GetAllocator());
    }
    setAvailable(slot, true);
    slot.renewAt = 0;
    Value order(slot.order, doc.GetAllocator());
    setMember(order, "timeRenew", Value(0), doc.GetAllocator());
    s.reply(r, {10009, 0, WireWriter().text(toJson(order)).u8(kind).u8(number).bytes()});
}

void OrderScenario::onTruck(FrameServer& s, const Request& r) {
    std::lock_guard<std::mutex> lock(mutex);
    s.reply(r, {10010, 0,
                WireWriter().i32(truckGoldNow).i32(truckExpNow).i32(0).i32(0).i32(0).i32(0).i32(0).bytes()});
}

void OrderScenario::onTruckCollected(FrameServer& s, const Request& r) {
    std::lock_guard<std::mutex> lock(mutex);
    truckGoldNow = 0;
    truckExpNow = 0;
    s.reply(r, {10011, 0, WireWriter().text(truckTicket).bytes()});
}

}  // namespace standin
