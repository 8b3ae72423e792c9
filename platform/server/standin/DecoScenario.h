#pragma once
// The stand-in game server's decoration actions on the own farm of a FarmScenario: a placed
// decoration put back into the store (15002) and the collection of a producing decoration's product
// (15003), which gives the player the "reward" item of its record in the farm description and takes
// one product off what its period has made. The decorations' load (15001) and their start times
// (15004, from each record's "startedAgo") are the farm's.
#include "server/standin/FarmScenario.h"
#include "server/standin/GameServerStandin.h"

namespace standin {

class DecoScenario {
  public:
    // Error code of a collection from a decoration that does not stand on the farm or makes nothing.
    static constexpr int kNothingToCollect = 1;

    explicit DecoScenario(FarmScenario& farm) : farm(farm) {}
    // Registers 15002 and 15003; the scenario and the farm must outlive the server.
    void install(GameServerStandin& server);

  private:
    void onStore(const Request& r);
    void onCollect(FrameServer& s, const Request& r);

    FarmScenario& farm;
    GameServerStandin* server = nullptr;
};

}  // namespace standin
