/*
 * One mutex guards the paid total and the set of taken boxes, which the setters, the two callbacks
 * kept with the server's state and both request handlers share. A claim is decided and marked
 * under that lock; its gifts are then read from the package's table and added to the player's
 * state once the lock is released.
 */
#include "server/standin/PayRubiScenario.h"

#include <map>

#include "server/standin/StateJson.h"

namespace standin {

void PayRubiScenario::setTotalPaid(int ruby) {
    std::lock_guard<std::mutex> lock(mutex);
    totalPaid = ruby;
}

void PayRubiScenario::addPaid(int ruby) {
    std::lock_guard<std::mutex> lock(mutex);
    // Zero and negative amounts are ignored, so this path can only raise the total, while
    // setTotalPaid() replaces it outright.
    if (ruby > 0) totalPaid += ruby;
}

void PayRubiScenario::setTaken(const std::set<int>& boxNumbers) {
    std::lock_guard<std::mutex> lock(mutex);
    boxesTaken = boxNumbers;
}

std::set<int> PayRubiScenario::taken() const {
    std::lock_guard<std::mutex> lock(mutex);
    return boxesTaken;
}

void PayRubiScenario::install(GameServerStandin& server) {
    // The rubies paid and the boxes taken, kept with the rest of the state.
    server.state().keep("payRubi",
                        {[this](rapidjson::Value& out, ServerState::Alloc& a) {
                             std::lock_guard<std::mutex> lock(mutex);
                             out.SetObject();
                             json::setNum(out, "totalPaid", totalPaid, a);
                             rapidjson::Value taken(rapidjson::kArrayType);
                             for (int number : boxesTaken) taken.PushBack(number, a);
                             out.AddMember("taken", taken, a);
                         },
                         [this](const rapidjson::Value& saved) {
                             std::lock_guard<std::mutex> lock(mutex);
                             totalPaid = static_cast<int>(json::num(saved, "totalPaid", totalPaid));
                             // Saved boxes join those already in the set, and entries that are not
                             // integers are skipped.
                             for (const rapidjson::Value& n : json::list(saved, "taken").GetArray())
                                 if (n.IsInt()) boxesTaken.insert(n.GetInt());
                         }});
    server.on(1029, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        WireWriter out;
        out.i32(totalPaid).i16(static_cast<int>(boxesTaken.size()));
        for (int number : boxesTaken) out.i32(number);
        s.reply(r, {1029, 0, out.bytes()});
    });
    server.on(1030, [this, &server](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int number = in.u8();
        bool granted = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto threshold = thresholds.find(number);
            // With 650 rubies paid, box 3 (600) is granted and box 4 (1000) refused.
            granted = in.ok() && threshold != thresholds.end() && !boxesTaken.count(number) &&
                      totalPaid >= threshold->second;
            // Marking the box under the same lock as the check keeps two claims of one box from
            // both passing.
            if (granted) boxesTaken.insert(number);
        }
        // The box's gifts, as the package's table (which the client reads) names them.
        if (granted) {
            // Box numbers start at 1 but the table's keys at 0, so box 1 reads key "0".
            const rapidjson::Value& box = json::member(server.state().tables().json("payed_rubi_gift.json"),
                                                       std::to_string(number - 1).c_str());
            for (const auto& m : json::member(box, "gift").GetObject())
                if (m.value.IsInt())
                    server.state().add(server.userOf(r.connection), m.name.GetString(), m.value.GetInt());
        }
        s.reply(r, {1030, granted ? 0 : kClaimRefused, WireWriter().u8(number).bytes()});
    });
}

}  // namespace standin
