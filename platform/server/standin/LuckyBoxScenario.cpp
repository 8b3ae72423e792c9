/*
 * Answers the lucky-box commands from a table with one offer per farm kind, under one mutex. A
 * query notes in offeredOn which kind it showed, and an opening or a cancel has to name that same
 * kind, so the query must come first. Either one empties the offer and resets offeredOn, so
 * repeating it has no box to act on until a new offer is set and queried.
 */
#include "server/standin/LuckyBoxScenario.h"

#include "server/standin/Wire.h"

namespace standin {

namespace {
constexpr int kGetBox = 9017;
constexpr int kOpenBox = 9018;
constexpr int kCancelBox = 9019;
}  // namespace

// The price is written even when needRuby is false; onOpen charges nothing in that case.
Bytes LuckyBoxScenario::offerBody(const LuckyBoxOffer& offer) {
    return WireWriter()
        .text(offer.item)
        .i16(offer.count)
        .u8(offer.needRuby ? 1 : 0)
        .i32(offer.rubyPrice)
        .bytes();
}

void LuckyBoxScenario::install(GameServerStandin& server) {
    server.on(kGetBox, [this, &server](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const bool friendFarm = in.u8() != 0;
        // A player below the offers' level is offered no box, on any farm.
        const bool reaches = server.offersReach(r.connection);
        std::lock_guard<std::mutex> lock(mutex);
        auto it = refusals.find(kGetBox);
        // A forced code wins over kRefused. This path leaves offeredOn alone, so a box shown
        // earlier can still be opened.
        if (!in.ok() || it != refusals.end()) {
            s.reply(r, {kGetBox, it != refusals.end() ? it->second : kRefused, {}});
            return;
        }
        const LuckyBoxOffer offered = reaches ? offers[friendFarm] : LuckyBoxOffer();
        // An empty offer is still answered with code 0, but recorded as -1 so that no opening can
        // match it.
        offeredOn = offered.item.empty() ? -1 : (friendFarm ? 1 : 0);
        s.reply(r, {kGetBox, 0, offerBody(offered)});
    });
    server.on(kOpenBox, [this, &server](FrameServer& s, const Request& r) { onOpen(server, s, r); });
    server.on(kCancelBox, [this](FrameServer&, const Request& r) { onCancel(r); });
}

void LuckyBoxScenario::setOffer(bool friendFarm, const LuckyBoxOffer& value) {
    std::lock_guard<std::mutex> lock(mutex);
    offers[friendFarm] = value;
}

LuckyBoxOffer LuckyBoxScenario::offer(bool friendFarm) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = offers.find(friendFarm);
    return it == offers.end() ? LuckyBoxOffer() : it->second;
}

int LuckyBoxScenario::opened() const {
    std::lock_guard<std::mutex> lock(mutex);
    return openedCount;
}

int LuckyBoxScenario::cancelled() const {
    std::lock_guard<std::mutex> lock(mutex);
    return cancelledCount;
}

// Code 0 lifts a forced refusal instead of storing it.
void LuckyBoxScenario::refuse(int command, int code) {
    std::lock_guard<std::mutex> lock(mutex);
    if (code == 0) {
        refusals.erase(command);
    } else {
        refusals[command] = code;
    }
}

void LuckyBoxScenario::onOpen(GameServerStandin& server, FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int friendFarm = in.u8() != 0 ? 1 : 0;
    ServerState& state = server.state();
    const int user = server.userOf(r.connection);
    std::lock_guard<std::mutex> lock(mutex);
    auto forced = refusals.find(kOpenBox);
    // A copy, since the stored offer is emptied below.
    const LuckyBoxOffer box = offers[friendFarm != 0];
    const int price = box.needRuby ? box.rubyPrice : 0;
    // With a ruby price of 5, a player holding 4 is refused and one holding 5 is left with 0.
    if (!in.ok() || forced != refusals.end() || offeredOn < 0 || offeredOn != friendFarm ||
        state.count(user, "ruby") < price) {
        s.reply(r, {kOpenBox, forced != refusals.end() ? forced->second : kRefused, {}});
        return;
    }
    // A paid box takes its rubies; what it holds is the player's.
    state.add(user, "ruby", -price);
    state.add(user, box.item, box.count);
    offers[friendFarm != 0] = LuckyBoxOffer();
    offeredOn = -1;
    ++openedCount;
    s.reply(r, {kOpenBox, 0, {}});
}

void LuckyBoxScenario::onCancel(const Request& r) {
    WireReader in(r.body);
    const int friendFarm = in.u8() != 0 ? 1 : 0;
    std::lock_guard<std::mutex> lock(mutex);
    // friendFarm is 0 or 1 here, so this also stops a cancel when offeredOn is -1.
    if (!in.ok() || offeredOn != friendFarm) return;
    offers[friendFarm != 0] = LuckyBoxOffer();
    offeredOn = -1;
    ++cancelledCount;
}

}  // namespace standin
