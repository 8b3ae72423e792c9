#pragma once
// The stand-in game server's lucky box: the box each farm offers (the own farm and visited farms
// apart, none for a player below the server's offers' level, GameScenario::offersFromLevel), answered
// on 9017; 9018 opens the box the server offered last and consumes it, 9019 gives it
// up. What a box gives comes from the server's offer, never from the request: an opening of a box
// that was not offered, or offered on the other kind of farm, or whose rubies the player lacks, is
// refused (error kRefused); an opened box takes its rubies and gives the player its item.
#include <map>
#include <mutex>
#include <string>

#include "server/standin/GameServerStandin.h"

namespace standin {

struct LuckyBoxOffer {
    std::string item;
    int count = 0;
    bool needRuby = false;
    int rubyPrice = 0;
};

class LuckyBoxScenario {
  public:
    static constexpr int kRefused = 1;

    // Registers the lucky-box commands; the scenario must outlive the server.
    void install(GameServerStandin& server);

    // The box the next 9017 of the own farm (friendFarm false) or of a visited farm offers.
    void setOffer(bool friendFarm, const LuckyBoxOffer& offer);
    LuckyBoxOffer offer(bool friendFarm) const;
    int opened() const;
    int cancelled() const;
    void refuse(int command, int code = kRefused);

    static Bytes offerBody(const LuckyBoxOffer& offer);

  private:
    void onOpen(GameServerStandin& server, FrameServer& s, const Request& r);
    void onCancel(const Request& r);

    mutable std::mutex mutex;
    std::map<bool, LuckyBoxOffer> offers;
    // The farm kind of the box offered last and not yet answered; -1 for none.
    int offeredOn = -1;
    int openedCount = 0;
    int cancelledCount = 0;
    std::map<int, int> refusals;
};

}  // namespace standin
