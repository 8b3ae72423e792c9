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
    server.on(20002, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        if (gifts.empty()) {
            s.reply(r, {20002, 1, {}});
            return;
        }
        const auto& [item, count] = gifts[static_cast<size_t>(spun++) % gifts.size()];
        s.reply(r, {20002, 0, WireWriter().text(item).i32(count).bytes()});
    });
}

int HelpGiftScenario::spins() const {
    std::lock_guard<std::mutex> lock(mutex);
    return spun;
}

}  // namespace standin
