/*
 * Answers command 18001 by looking up the sent text in a table of codes filled through addCode,
 * and remembers each (user, code) pair that was granted. Only the pairs are saved with the server
 * state; the codes have to be added again in each run. One mutex guards both tables, and the items
 * are credited after it is released.
 */
#include "server/standin/GiftCodeScenario.h"

#include "server/standin/StateJson.h"

namespace standin {

// Adding a code again replaces its items and error, but players who already used it stay marked as
// used.
void GiftCodeScenario::addCode(const std::string& code, Items items, int error) {
    std::lock_guard<std::mutex> lock(mutex);
    codes[code] = Code{std::move(items), error};
}

void GiftCodeScenario::install(GameServerStandin& server) {
    // The codes each player used, kept with the rest of the state.
    server.state().keep("giftCodes",
                        {[this](rapidjson::Value& out, ServerState::Alloc& a) {
                             std::lock_guard<std::mutex> lock(mutex);
                             out.SetArray();
                             for (const auto& [user, code] : used) {
                                 rapidjson::Value v(rapidjson::kObjectType);
                                 json::setNum(v, "user", user, a);
                                 json::setStr(v, "code", code, a);
                                 out.PushBack(v, a);
                             }
                         },
                         [this](const rapidjson::Value& saved) {
                             std::lock_guard<std::mutex> lock(mutex);
                             if (!saved.IsArray()) return;
                             for (const rapidjson::Value& v : saved.GetArray())
                                 used.insert({static_cast<int>(json::num(v, "user")), json::str(v, "code")});
                         }});
    server.on(18001, [this, &server](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const std::string code = in.text();
        const int user = server.userOf(r.connection);
        WireWriter w;
        Items granted;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto it = in.ok() ? codes.find(code) : codes.end();
            if (it == codes.end()) {
                w.i32(kUnknown);
            } else if (it->second.error != 0) {
                // The code's own error is answered before the pair is recorded, so such a try does
                // not use the code up.
                w.i32(it->second.error);
            } else if (!used.insert({user, code}).second) {
                // The insert both tests and marks the pair: user 7's first try with a code stores
                // it and is granted, the second finds it there and gets 72.
                w.i32(kUsed);
            } else {
                w.i32(0).i32(static_cast<int>(it->second.items.size()));
                for (const auto& [item, count] : it->second.items) w.text(item).i32(count);
                // The code's items are the player's, as the client credits them.
                granted = it->second.items;
            }
        }
        // Credited outside the lock, because the saver registered above takes the same
        // non-recursive mutex.
        for (const auto& [item, count] : granted) server.state().add(user, item, count);
        s.reply(r, {18001, 0, w.bytes()});
    });
}

}  // namespace standin
