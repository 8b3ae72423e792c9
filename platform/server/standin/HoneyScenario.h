#pragma once
// The stand-in game server's bees and honey, from the farm description's "honey":
//
//   "honey": {"tree": {"level": 0, "nectarTotal": 12, "x": 12, "y": 21, "autoId": 900,
//                      "beehives": [{"nectar": 4, "bees": [{"working": 1, "flower": 910, "busyIn": 20}]}]},
//             "flowers": [{"autoId": 910, "nectar": 8, "x": 34, "y": 24}]}
//
// A bee's "busyIn" is seconds after the server clock. The own farm's data request (20003) and a visit's
// "HoneyBeeDataModel" are answered with the tree (20010) and the flowers (20011); a placed bee, a
// collect, an upgrade and a ruby fill are confirmed; a cut removes the flower.
//
// With a farm in the server state the honey lives there (seeded from this description when the farm
// has none, bee times made absolute), so it is kept with the rest; the bee's gold, the honey and its
// experience, the fill's and the upgrade's rubies and the cut's scythe go through the state. The
// server does not follow the bees' trips: a fill or an upgrade is priced from the nectar it holds.
#include <rapidjson/document.h>

#include <mutex>
#include <string>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

// The reply bodies of a farm description's "honey" (an empty tree and no flowers without one).
Bytes honeyTreeBody(const rapidjson::Value& farm, long long now);
Bytes honeyFlowersBody(const rapidjson::Value& farm);

class HoneyScenario {
  public:
    // Reads the own farm's "honey"; false (with the reason) when the file is unusable.
    bool load(const std::string& path, std::string* error = nullptr);
    // Registers the honey commands; the scenario must outlive the server.
    void install(GameServerStandin& server);

    int beehiveCount();
    int flowerCount();

  private:
    rapidjson::Value& own();
    // The honey the commands change: the state farm's when there is one (under its lock), else own's.
    rapidjson::Value& honey();
    rapidjson::Document::AllocatorType& alloc();
    void onPutBee(FrameServer& s, const Request& r);
    void onIndexReply(FrameServer& s, const Request& r, int command);
    void onUpgrade(FrameServer& s, const Request& r);
    void onCut(FrameServer& s, const Request& r);

    GameServerStandin* server = nullptr;
    mutable std::mutex mutex;
    rapidjson::Document doc;
};

}  // namespace standin
