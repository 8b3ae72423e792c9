#pragma once
// The stand-in game server's gift codes (18001): a code grants its items once to each player; a code
// used again, out of date, unknown or not for the player's level gets its error in the reply's body.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

class GiftCodeScenario {
  public:
    static constexpr int kUsed = 72;
    static constexpr int kExpired = 73;
    static constexpr int kUnknown = 74;
    static constexpr int kWrongLevel = 75;

    using Items = std::vector<std::pair<std::string, int>>;

    // A code and what it grants; `error` other than 0 makes the code answer that error instead.
    void addCode(const std::string& code, Items items, int error = 0);
    // Registers the command; the scenario must outlive the server.
    void install(GameServerStandin& server);

  private:
    struct Code {
        Items items;
        int error = 0;
    };
    mutable std::mutex mutex;
    std::map<std::string, Code> codes;
    std::set<std::pair<int, std::string>> used;  // (user id, code)
};

}  // namespace standin
