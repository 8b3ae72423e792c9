#include "server/standin/ChatServerStandin.h"

#include <ctime>
#include <vector>

namespace standin {

ChatServerStandin::ChatServerStandin() {
    on(0, [](FrameServer& s, const Request& r) { s.reply(r, {0, 0, WireWriter().text("").bytes()}); });
    on(1, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int userId = in.i32();
        {
            std::lock_guard<std::mutex> lock(usersMutex);
            userByConnection[r.connection] = userId;
        }
        s.reply(r, {1, 0, {}});
    });
    on(23022, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const std::string message = in.text();
        std::vector<int> targets;
        int sender = 0;
        {
            std::lock_guard<std::mutex> lock(usersMutex);
            sender = userByConnection[r.connection];
            for (const auto& [connection, user] : userByConnection) targets.push_back(connection);
        }
        const Bytes body = WireWriter()
                               .i32(sender)
                               .u8(0)
                               .text("")
                               .text(message)
                               .i32(static_cast<int>(std::time(nullptr)))
                               .bytes();
        for (int connection : targets) s.push({23007, 0, body}, {}, connection);
    });
}

}  // namespace standin
