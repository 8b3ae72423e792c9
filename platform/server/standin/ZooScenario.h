#pragma once
// The stand-in game server's zoo event: the gate's state, the keys and the event animals of the own
// farm, and the state of the farms visited. It answers the event data (24001), a feed (24002: the
// scenario's rewards and the next food), a key pack (24004), the unlock (24005, the build starts at
// the server clock), the quick unlock (24006), the opening (24007) and a visited farm's state (24008).
// A command can be refused with an error code; a refused command changes nothing. The food eaten, the
// feed's rewards, the key pack's rubies and the unlock's gold go through the server state, where the
// zoo is kept too; the quick unlock's rubies are priced by the client's progress bar and not taken.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

struct ZooAnimal {
    std::string id;
    std::string food;
    int count = 0;
};

struct ZooRecord {
    int state = 1;  // 1 locked, 2 building, 3 built, 4 open
    long long buildStart = 0;
    int keys = 0;
    long long lastKeyTime = 0;
    std::vector<ZooAnimal> animals;
    // What each feed gives and the food asked for next.
    std::map<std::string, int> rewards = {{"gold", 50}, {"exp", 5}};
    std::string nextFood = "crop_corn";
    int nextCount = 2;
    // The state a visited farm's gate shows.
    int friendState = 4;
};

class ZooScenario {
  public:
    // The zoo of a new player: locked, with the two animals of the event table asking for wheat.
    ZooScenario();
    // Registers the event's commands; the scenario must outlive the server.
    void install(GameServerStandin& server);
    // The event switched on: the gate open with these keys, the key clock at the server's time.
    void open(int keys, long long lastKeyTime);
    // The next requests of the command are refused with the error code (0 accepts again).
    void refuse(int command, int errorCode);

    ZooRecord state() const;
    void setState(const ZooRecord& value);

  private:
    Bytes dataBody() const;
    // The error to answer for the command, or 0.
    int refusal(int command) const;

    mutable std::mutex mutex;
    ZooRecord zoo;
    std::map<int, int> refusals;
    GameServerStandin* server = nullptr;
};

}  // namespace standin
