/*
 * Serves the event's draw, purchase, exchange and stock query through one handler under one mutex.
 * The stock, the ruby balance and the turn of the draws are members of the scenario, not kept per
 * player, so every connection shares them. Each changing command checks everything before it
 * touches the stock, and the setters let a test fix the starting point.
 */
#include "server/standin/LuckyMoneyScenario.h"

#include "server/standin/Wire.h"

namespace standin {

namespace {
constexpr int kDraw = 22008;
constexpr int kBuy = 22009;
constexpr int kExchange = 22010;
constexpr int kGetData = 22011;
}  // namespace

// The recipes and prices of the shipped event table.
LuckyMoneyScenario::LuckyMoneyScenario()
    : recipes{{"ei_lucky", {{"ei_a", 1}}}, {"ei_vip", {{"ei_a", 3}}}},
      prices{{"ei_a", 1}, {"ei_lucky", 5}, {"ei_vip", 10}},
      drawResults{{{"gold", 200}, {"ruby", 3}, {"ei_group_1", 1}, {"exp", 20}, {"crop_corn", 5}}} {}

Bytes LuckyMoneyScenario::itemsBody(const Items& items) {
    WireWriter w;
    w.i16(static_cast<int>(items.size()));
    for (const auto& [item, count] : items) w.text(item).i32(count);
    return w.bytes();
}

Bytes LuckyMoneyScenario::itemBody(const std::string& item, int count) {
    return WireWriter().text(item).i32(count).bytes();
}

void LuckyMoneyScenario::install(GameServerStandin& server) {
    // The loop relies on the four command numbers being consecutive, from kDraw to kGetData.
    for (int command = kDraw; command <= kGetData; ++command)
        server.on(command, [this](FrameServer& s, const Request& r) { handle(s, r); });
}

void LuckyMoneyScenario::handle(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    std::lock_guard<std::mutex> lock(mutex);
    const int command = r.commandId;
    auto refuseWith = [&](int code) { s.reply(r, {command, code, {}}); };
    auto forced = refusals.find(command);
    // A forced refusal comes before the body is read, so it leaves stock, rubies and draw turn as
    // they were.
    if (forced != refusals.end()) return refuseWith(forced->second);
    switch (command) {
        case kGetData: {
            in.text();
            // The map's order lists the items by name. An item used up stays listed with count 0.
            Items all(held.begin(), held.end());
            s.reply(r, {command, 0, itemsBody(all)});
            return;
        }
        case kDraw: {
            const std::string envelope = in.text();
            if (!in.ok() || held[envelope] < 1 || drawResults.empty()) return refuseWith(kRefused);
            --held[envelope];
            ++drawn;
            // The index wraps around: with two results the draws give 0, 1, 0, 1. The result is
            // reported but not added to held.
            s.reply(r, {command, 0, itemsBody(drawResults[nextDraw++ % drawResults.size()])});
            return;
        }
        case kExchange: {
            const std::string envelope = in.text();
            auto recipe = recipes.find(envelope);
            if (!in.ok() || recipe == recipes.end()) return refuseWith(kRefused);
            // All materials are checked before the first is taken, so a refusal costs nothing.
            // "ei_vip" needs 3 "ei_a": 2 are refused, 4 leave 1 and give one envelope.
            for (const auto& [item, count] : recipe->second)
                if (held[item] < count) return refuseWith(kRefused);
            for (const auto& [item, count] : recipe->second) held[item] -= count;
            ++held[envelope];
            s.reply(r, {command, 0, itemBody(envelope, 1)});
            return;
        }
        case kBuy: {
            const std::string item = in.text();
            const int count = in.i32();
            auto price = prices.find(item);
            // A count of zero or less is refused, as a negative cost would raise the balance. At
            // price 5 and a balance of 100, 20 pieces pass and 21 do not.
            if (!in.ok() || count <= 0 || price == prices.end() || price->second * count > rubyBalance)
                return refuseWith(kRefused);
            rubyBalance -= price->second * count;
            held[item] += count;
            s.reply(r, {command, 0, itemBody(item, count)});
            return;
        }
        default:
            return;
    }
}

void LuckyMoneyScenario::setStock(const std::map<std::string, int>& items) {
    std::lock_guard<std::mutex> lock(mutex);
    held = items;
}

void LuckyMoneyScenario::setRuby(int value) {
    std::lock_guard<std::mutex> lock(mutex);
    rubyBalance = value;
}

void LuckyMoneyScenario::setDraws(const std::vector<Items>& results) {
    std::lock_guard<std::mutex> lock(mutex);
    drawResults = results;
    // A new list starts from its first result, wherever the old one stood.
    nextDraw = 0;
}

void LuckyMoneyScenario::refuse(int command, int code) {
    std::lock_guard<std::mutex> lock(mutex);
    if (code == 0)
        refusals.erase(command);
    else
        refusals[command] = code;
}

int LuckyMoneyScenario::stock(const std::string& item) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = held.find(item);
    // Uses find, because operator[] would insert an entry and is not available on a const map.
    return it == held.end() ? 0 : it->second;
}

int LuckyMoneyScenario::ruby() const {
    std::lock_guard<std::mutex> lock(mutex);
    return rubyBalance;
}

int LuckyMoneyScenario::draws() const {
    std::lock_guard<std::mutex> lock(mutex);
    return drawn;
}

}  // namespace standin
