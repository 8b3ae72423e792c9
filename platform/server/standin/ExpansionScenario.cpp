#include "server/standin/ExpansionScenario.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "server/standin/AchievementBook.h"
#include "server/standin/FarmScenario.h"

namespace standin {

bool ExpansionScenario::load(const std::string& partTable, std::string* error) {
    std::ifstream in(partTable, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + partTable;
        return false;
    }
    std::set<std::string> names;
    std::map<std::string, Price> read;
    std::vector<std::string> items;
    std::string line;
    std::string current;
    // The header row and the type row come first; a part's name, count and gold stand in its first
    // row only, and the first three rows name the items every part asks for.
    for (int row = 0; std::getline(in, line); ++row) {
        if (row < 2) continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
        if (cells.size() < 6) cells.resize(6);
        if (row < 5 && !cells[5].empty()) items.push_back(cells[5]);
        if (cells[0].empty()) continue;
        names.insert(cells[0]);
        read[cells[0]] = {std::atoi(cells[1].c_str()), std::atoi(cells[2].c_str()), {}};
    }
    for (auto& [name, price] : read) price.items = items;
    std::lock_guard<std::mutex> lock(mutex);
    parts = std::move(names);
    prices = std::move(read);
    return true;
}

bool ExpansionScenario::loadPackage(const std::string& packageFolder, std::string* error) {
    std::string folder = packageFolder.empty() ? "." : packageFolder;
    if (folder.back() != '/') folder += '/';
    return load(folder + kPartTable, error);
}

bool ExpansionScenario::isPart(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex);
    return parts.count(name) != 0;
}

void ExpansionScenario::install(GameServerStandin& server, FarmScenario& farm) {
    server.on(9016, [this, &farm, &server](FrameServer&, const Request& r) {
        WireReader in(r.body);
        const std::string name = in.text();
        if (!in.ok() || !isPart(name) || !farm.openPart(name)) return;
        // The part's gold and its count of every item the part table asks for, as the client takes them.
        ServerState& state = server.state();
        const int user = server.userOf(r.connection);
        Price price;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto it = prices.find(name);
            if (it != prices.end()) price = it->second;
        }
        state.add(user, "gold", -price.gold);
        for (const std::string& item : price.items) state.add(user, item, -price.count);
        AchievementBook::count(state, AchievementBook::kLandParts, 1);
    });
}

}  // namespace standin
