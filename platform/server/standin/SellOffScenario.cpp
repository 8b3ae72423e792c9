#include "server/standin/SellOffScenario.h"

#include "server/standin/PaymentScenario.h"

namespace standin {

void SellOffScenario::setDeal(const SellOffDeal& d) {
    std::lock_guard<std::mutex> lock(mutex);
    deal = d;
}

void SellOffScenario::setRefuseBuy(bool refuse) {
    std::lock_guard<std::mutex> lock(mutex);
    refuseBuy = refuse;
}

int SellOffScenario::purchases() const {
    std::lock_guard<std::mutex> lock(mutex);
    return bought;
}

void SellOffScenario::install(GameServerStandin& server) {
    server.on(18003, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        // The end goes as two parts that add up to it.
        const long long half = deal.endsAt / 2;
        s.reply(r, {18003, 0,
                    WireWriter()
                        .text("sell_off")
                        .u8(deal.type)
                        .text(deal.json)
                        .i32(static_cast<int>(half))
                        .i32(static_cast<int>(deal.endsAt - half))
                        .bytes()});
    });
    server.on(18004, [this, &server](FrameServer& s, const Request& r) {
        std::unique_lock<std::mutex> lock(mutex);
        const bool pack = deal.type == 2 && server.now() < deal.endsAt;
        const bool affordable = !wallet || wallet->ruby() >= deal.rubyPrice;
        if (refuseBuy || !pack || !affordable) {
            lock.unlock();
            s.reply(r, {18004, kBuyRefused, {}});
            return;
        }
        ++bought;
        deal.endsAt = 0;  // one purchase per deal
        if (wallet) wallet->setBalance(wallet->gold(), wallet->ruby() - deal.rubyPrice);
        lock.unlock();
        s.reply(r, {18004, 0, {}});
    });
}

}  // namespace standin
