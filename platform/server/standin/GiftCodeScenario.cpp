#include "server/standin/GiftCodeScenario.h"

namespace standin {

void GiftCodeScenario::addCode(const std::string& code, Items items, int error) {
    std::lock_guard<std::mutex> lock(mutex);
    codes[code] = Code{std::move(items), error};
}

void GiftCodeScenario::install(GameServerStandin& server) {
    server.on(18001, [this, &server](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const std::string code = in.text();
        const int user = server.userOf(r.connection);
        WireWriter w;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto it = in.ok() ? codes.find(code) : codes.end();
            if (it == codes.end()) {
                w.i32(kUnknown);
            } else if (it->second.error != 0) {
                w.i32(it->second.error);
            } else if (!used.insert({user, code}).second) {
                w.i32(kUsed);
            } else {
                w.i32(0).i32(static_cast<int>(it->second.items.size()));
                for (const auto& [item, count] : it->second.items) w.text(item).i32(count);
            }
        }
        s.reply(r, {18001, 0, w.bytes()});
    });
}

}  // namespace standin
