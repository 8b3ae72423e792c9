/*
 * Answers the wheel's two commands from one gift table, so the slots the client is shown and the
 * gift a spin grants come from the same list. The scenario's mutex is taken before the state's
 * lock, and spins() needs the mutex alone.
 */
#include "server/standin/HelpGiftScenario.h"

#include "server/standin/Wire.h"

namespace standin {

void HelpGiftScenario::install(GameServerStandin& server) {
    server.on(20001, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        WireWriter out;
        out.i32(static_cast<int>(gifts.size()));
        for (const auto& [item, count] : gifts) out.text(item).i32(count);
        s.reply(r, {20001, 0, out.bytes()});
    });
    server.on(20002, [this, &server](FrameServer& s, const Request& r) {
        ServerState& state = server.state();
        const int user = server.userOf(r.connection);
        std::lock_guard<std::mutex> lock(mutex);
        ServerState::Lock held = state.hold();
        PlayerRecord* p = state.player(state.userOr(user));
        if (gifts.empty() || !p || p->friendlyPoint < kSpinPoints) {
            s.reply(r, {20002, 1, {}});
            return;
        }
        // The spin takes its points, and its gift is the player's.
        p->friendlyPoint -= kSpinPoints;
        // Refused spins do not move the counter. The first paid spin lands on slot 0, and with ten
        // gifts the eleventh is there again (10 % 10).
        const auto& [item, count] = gifts[static_cast<size_t>(spun++) % gifts.size()];
        state.add(user, item, count);
        s.reply(r, {20002, 0, WireWriter().text(item).i32(count).bytes()});
    });
}

int HelpGiftScenario::spins() const {
    std::lock_guard<std::mutex> lock(mutex);
    return spun;
}

}  // namespace standin
