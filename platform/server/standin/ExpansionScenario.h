#pragma once
// The stand-in game server's land expansion: a part opened on the client (9016, which has no answer)
// joins the own farm's opened parts, so that the next farm load's 7004 answer lists it, and costs the
// player its gold and items as the part table prices them. Only parts of the package's part table are
// opened, each once; any other name changes nothing.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

class FarmScenario;

class ExpansionScenario {
  public:
    // The part table, in the package the game is given (the client reads the same file).
    static constexpr const char* kPartTable = "common/config/ext/part.csv";

    // Reads the part names of a part table; false (with the reason in error) when it cannot be read.
    bool load(const std::string& partTable, std::string* error = nullptr);
    // Reads the part table of the package in that folder (the app package, e.g. assets/), wherever
    // the farm description lies.
    bool loadPackage(const std::string& packageFolder, std::string* error = nullptr);
    // Registers 9016; the farm and this scenario must outlive the server.
    void install(GameServerStandin& server, FarmScenario& farm);

    bool isPart(const std::string& name) const;

  private:
    struct Price {
        int count = 0;  // of each of the items
        int gold = 0;
        std::vector<std::string> items;
    };
    mutable std::mutex mutex;
    std::set<std::string> parts;
    std::map<std::string, Price> prices;
};

}  // namespace standin
