#pragma once
// The stand-in game server's lucky spin car: the wheel's state (9020), spins (9021) whose results come
// from a list the test or the host sets, and bought spins (9022) whose price grows by a step. The car
// arrives with the first state of a day; a command can be refused with an error code, and a refused
// command changes nothing.
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

struct SpinCarRecord {
    bool spinFree = true;
    int rubiNeed = 5;
    int priceStep = 5;
    int jackpots = 0;
    int goldJack = 500;
    // The next state reply says the car arrives.
    bool carArrives = true;
    std::vector<std::string> items = {"gold", "crop_wheat", "exp", "crop_corn", "ruby", "respin",
                                      "gold", "crop_wheat", "exp", "crop_corn", "ruby", "jack"};
    // What the next spins win, in order; when empty a spin wins 100 gold.
    std::deque<std::pair<std::string, int>> results;
    int spins = 0;
    int bought = 0;
};

class SpinCarScenario {
  public:
    // Registers the commands; the scenario must outlive the server.
    void install(GameServerStandin& server);
    // The next requests of the command are refused with the error code (0 accepts again).
    void refuse(int command, int errorCode);
    void addResult(const std::string& item, int count);

    SpinCarRecord state() const;
    void setState(const SpinCarRecord& value);

  private:
    Bytes stateBody();
    int refusal(int command) const;

    mutable std::mutex mutex;
    SpinCarRecord car;
    std::map<int, int> refusals;
};

}  // namespace standin
