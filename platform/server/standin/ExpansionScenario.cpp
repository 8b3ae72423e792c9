#include "server/standin/ExpansionScenario.h"

#include <fstream>

#include "server/standin/FarmScenario.h"

namespace standin {

bool ExpansionScenario::load(const std::string& partTable, std::string* error) {
    std::ifstream in(partTable, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + partTable;
        return false;
    }
    std::set<std::string> names;
    std::string line;
    // The header row and the type row come first; a part's name stands in the first cell of its
    // first row only.
    for (int row = 0; std::getline(in, line); ++row) {
        if (row < 2) continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string name = line.substr(0, line.find(','));
        if (!name.empty()) names.insert(name);
    }
    std::lock_guard<std::mutex> lock(mutex);
    parts = std::move(names);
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
    server.on(9016, [this, &farm](FrameServer&, const Request& r) {
        WireReader in(r.body);
        const std::string name = in.text();
        if (in.ok() && isPart(name)) farm.openPart(name);
    });
}

}  // namespace standin
