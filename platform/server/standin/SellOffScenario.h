#pragma once
// The stand-in game server's sell-off deal: the running deal (18003) with its type, its JSON text and
// its end on the server clock (none for a player below the server's offers' level,
// GameScenario::offersFromLevel), and the ruby purchase of an item pack (18004), accepted once while the
// pack runs and the wallet holds its price, refused otherwise.
#include <mutex>
#include <string>

#include "server/standin/GameServerStandin.h"

namespace standin {

class PaymentScenario;

struct SellOffDeal {
    int type = 0;  // 0: no deal
    std::string json = "{}";
    long long endsAt = 0;
    int rubyPrice = 0;  // what a purchase takes from the wallet
};

class SellOffScenario {
  public:
    // Error code of a refused purchase.
    static constexpr int kBuyRefused = 1;

    // The wallet whose ruby a purchase takes; none: purchases take nothing.
    explicit SellOffScenario(PaymentScenario* wallet = nullptr) : wallet(wallet) {}

    void setDeal(const SellOffDeal& deal);
    // Refuses every purchase from now on (the server's own reasons).
    void setRefuseBuy(bool refuse);
    int purchases() const;

    // Registers 18003 and 18004 on the server; the scenario must outlive it.
    void install(GameServerStandin& server);

  private:
    PaymentScenario* wallet;
    mutable std::mutex mutex;
    SellOffDeal deal;
    bool refuseBuy = false;
    int bought = 0;
};

}  // namespace standin
