#pragma once
// The stand-in game server's decoration actions on the own farm of a FarmScenario: a placed
// decoration put back into the store (15002), the collection of a producing decoration's product
// (15003) and the start times of the decorations' product periods (15004). A placed decoration of the
// farm description may carry "startedAgo" (seconds before the server clock at which its running
// period began) and "reward" (the item its collection gives); the load itself (15001) is the farm's.
#include "server/standin/FarmScenario.h"
#include "server/standin/GameServerStandin.h"

namespace standin {

class DecoScenario {
public:
    // Error code of a collection from a decoration that does not stand on the farm or makes nothing.
    static constexpr int kNothingToCollect = 1;

    explicit DecoScenario(FarmScenario& farm) : farm(farm) {}
    // Registers 15002 to 15004 (after the farm's own answers, which it replaces); the scenario and the
    // farm must outlive the server.
    void install(GameServerStandin& server);

private:
    void onStore(const Request& r);
    void onCollect(FrameServer& s, const Request& r);
    void onStartTimes(FrameServer& s, const Request& r, long long now);

    FarmScenario& farm;
};

}  // namespace standin
