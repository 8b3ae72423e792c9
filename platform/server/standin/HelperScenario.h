#pragma once
// The stand-in game server's helper: the hire, the find and its buy offers, the bought item on the
// tray and the free hire of one player, answered on commands 11011-11016.
//
// The server refuses (error kRefused, no body) a hire offer it does not have, a find while the
// helper is neither hired nor free to hire or still waiting for its find-ready time, a buy without a
// requested item or of an offer it does not have, and a collect with nothing bought; a test can make
// it refuse every later request of a command.
//
// The hire takes its discounted rubies, the buy its gold (what is short bought with rubies when
// chosen) and the collect puts the bought items in the storage, all through the server state, where
// the helper is kept too.
#include <map>
#include <mutex>
#include <string>

#include "server/standin/GameServerStandin.h"

namespace standin {

struct HelperHireOffer {
    int ruby = 0;
    int hours = 0;
    int discount = 0;
};

struct HelperState {
    long long hireEnd = 0;
    long long findReadyAt = 0;
    std::string requested;
    int counts[3] = {};
    int prices[3] = {};
    std::string bought;
    int boughtCount = 0;
    bool freeHire = true;
    HelperHireOffer hires[3] = {{10, 1, 0}, {30, 4, 20}, {60, 24, 33}};
};

class HelperScenario {
  public:
    static constexpr int kRefused = 1;

    // Registers the helper commands; the scenario must outlive the server.
    void install(GameServerStandin& server);

    // What the helper is now; tests set the start and read what the requests did.
    HelperState state() const;
    void setState(const HelperState& value);
    // The three buy offers (count, gold price) of every find, and the seconds until the next find.
    void setBuyOffers(const int (&counts)[3], const int (&prices)[3]);
    void setFindWait(int seconds);
    // Every later request of the command is refused with the code (0: answered again).
    void refuse(int command, int code = kRefused);

    static Bytes stateBody(const HelperState& s);

  private:
    void onHire(FrameServer& s, const Request& r);
    void onFind(FrameServer& s, const Request& r);
    void onBuy(FrameServer& s, const Request& r);
    void onCollect(FrameServer& s, const Request& r);
    void onCancel(FrameServer& s, const Request& r);
    void endWaitPastHire();
    // The forced refusal of the command, or 0.
    int forced(int command) const;

    mutable std::mutex mutex;
    GameServerStandin* server = nullptr;
    HelperState helper;
    int offerCounts[3] = {1, 3, 5};
    int offerPrices[3] = {100, 280, 450};
    int findWait = 600;
    std::map<int, int> refusals;
};

}  // namespace standin
