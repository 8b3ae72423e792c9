#pragma once
// The stand-in game server's fishing: the dock, the boats and their catches, and the lobster pool of
// the farm description ("own" → "fishing"), answering every fishing command as the server would.
//
//   "fishing": {"dockBuildTime": 0, "boats": [{"index": 1, "tool": "toolfish_fishing_net", "startedAgo":
//   60}],
//               "catch": {"toolfish_fishing_net": [["seafood_fish_fillet", 3]], ...},
//               "pool": {"buildTime": 0, "level": 2, "x": 40, "y": 20, "flip": 0, "slotsStartedAgo": [700,
//               -1]}}
//
// A build time of -1 is never built, 0 built; a boat without a tool is idle; a slot started -1 ago is empty.
// What the player pays and gets (nets, boats, catches, lobsters, the dock's and pool's prices) is the
// server state's, priced by the package's fishing tables.
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

class FishingScenario {
  public:
    // Reads the "fishing" of the farm description; false (with the reason) when the file is unusable. A
    // description without fishing gives a ruined dock, no boats and no pool.
    bool load(const std::string& path, std::string* error = nullptr);
    // Registers the fishing commands; the scenario must outlive the server.
    void install(GameServerStandin& server);

    // The body of the 17001 reply as the server would send it now.
    Bytes dataBody() const;

  private:
    using Catch = std::vector<std::pair<std::string, int>>;
    struct Boat {
        std::string tool;
        long long start = 0;
    };

    void onCommand(FrameServer& s, const Request& r, long long now);
    Bytes catchBody(int index) const;

    mutable std::mutex mutex;
    GameServerStandin* game = nullptr;
    bool restored = false;  // from the state file: its times are clock times already
    long long dockBuildTime = -1;
    std::map<int, Boat> boats;
    std::map<std::string, Catch> catches;
    long long poolBuildTime = -1;
    int poolLevel = 1;
    int poolX = 0;
    int poolY = 0;
    int poolFlip = 0;
    std::vector<long long> slots;
};

}  // namespace standin
