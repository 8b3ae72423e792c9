#pragma once
// The stand-in game server's auto play: the dog care's and the UFO's end times and activation, the
// UFO's order counts (kept from 20022, returned in 20020), the packs it sells (20021) and the first
// activation of each helper (20023, 20024), which grants a trial period. A pack takes its rubies from
// the server state, where the helpers' times and orders are kept too.
//
// An unknown kind or pack is refused (error kRefused, no body); a test can make it refuse every later
// request of a command.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

struct AutoPlayPack {
    int id = 0;
    int ruby = 0;
    int seconds = 0;
};

struct AutoPlayState {
    long long dogCareEnd = 0;
    long long ufoEnd = 0;
    bool dogCareActive = false;
    bool ufoActive = false;
    // Item id to count, as the last 20022 reported them.
    std::map<std::string, int> orders;
};

class AutoPlayScenario {
  public:
    static constexpr int kRefused = 1;
    static constexpr int kDogCare = 1;
    static constexpr int kUfo = 2;

    // The packs of the app package's settings: ids 1-3 at 5, 10, 20 ruby for 1 h, 3 h, 24 h.
    AutoPlayScenario();
    // Registers the auto-play commands; the scenario must outlive the server.
    void install(GameServerStandin& server);

    AutoPlayState state() const;
    void setState(const AutoPlayState& value);
    // How many order lists (20022) arrived.
    int orderReports() const;
    void setTrialSeconds(int seconds);
    void refuse(int command, int code = kRefused);

    static Bytes stateBody(const AutoPlayState& s);

  private:
    void onBuy(FrameServer& s, const Request& r);
    void onOrders(const Request& r);
    void onActivate(FrameServer& s, const Request& r, int command);
    int forced(int command) const;

    mutable std::mutex mutex;
    GameServerStandin* server = nullptr;
    AutoPlayState autoPlay;
    std::map<int, std::vector<AutoPlayPack>> packs;
    int trialSeconds = 3600;
    int reports = 0;
    std::map<int, int> refusals;
};

}  // namespace standin
