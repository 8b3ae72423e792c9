#include "server/standin/PayRubiScenario.h"

namespace standin {

void PayRubiScenario::setTotalPaid(int ruby) {
    std::lock_guard<std::mutex> lock(mutex);
    totalPaid = ruby;
}

void PayRubiScenario::addPaid(int ruby) {
    std::lock_guard<std::mutex> lock(mutex);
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
    server.on(1029, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        WireWriter out;
        out.i32(totalPaid).i16(static_cast<int>(boxesTaken.size()));
        for (int number : boxesTaken) out.i32(number);
        s.reply(r, {1029, 0, out.bytes()});
    });
    server.on(1030, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int number = in.u8();
        std::lock_guard<std::mutex> lock(mutex);
        auto threshold = thresholds.find(number);
        const bool granted = in.ok() && threshold != thresholds.end() && !boxesTaken.count(number) &&
                             totalPaid >= threshold->second;
        if (granted) boxesTaken.insert(number);
        s.reply(r, {1030, granted ? 0 : kClaimRefused, WireWriter().u8(number).bytes()});
    });
}

}  // namespace standin
