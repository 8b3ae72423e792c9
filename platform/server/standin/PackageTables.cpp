/*
 * Reads the game package's CSV and JSON configuration on first use and answers lookups of prices,
 * levels and item kinds from it. table() and json() parse a file once and cache the result under
 * the mutex, failures included; row(), text() and number() build on table(), and the price and
 * level methods on those. A missing file, row or column becomes an empty text or 0 instead of an
 * error. The returned references and pointers lead into the cache, so they last as long as this
 * object.
 */
#include "server/standin/PackageTables.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace standin {

namespace {

// One line of a CSV file as cells; a quoted cell may hold commas and doubled quotes.
std::vector<std::string> cells(const std::string& line) {
    // Starts with one cell, so an empty line gives one empty cell and out.back() is valid from the
    // first character. The line a,"b,""c""",d gives three cells: a, then b,"c", then d.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Tested before the closing quote: two quotes in a row stand for one character of the
            // cell, and the index skips the second.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                out.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                out.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// An environment variable that is set but empty counts as not set.
std::string defaultFolder() {
    const char* env = std::getenv("FARM_ASSETS");
    return env && *env ? env : "assets";
}

}  // namespace

PackageTables::PackageTables(std::string packageFolder)
    : folder(packageFolder.empty() ? defaultFolder() : std::move(packageFolder)) {
    // The paths below are made by plain joining, so the folder must end in a slash.
    if (!folder.empty() && folder.back() != '/') folder += '/';
}

// The lock covers the lookup and the parsing. The table may be read after it is released because a
// filled table is not changed again. The mutex is not recursive, so nothing called from here may
// ask for another table.
const PackageTables::Table& PackageTables::table(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = tables[name];
    if (slot) return *slot;
    // Stored before the file is opened, so an unreadable table stays cached as empty and its
    // message is printed once.
    slot = std::make_unique<Table>();
    const std::string path = folder + "common/config/" + name + ".csv";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "standin: the table %s cannot be read; its prices and rewards are 0\n",
                     path.c_str());
        return *slot;
    }
    std::vector<std::string> header;
    std::string line;
    // The header row, then the type row, then one row a record.
    for (int at = 0; std::getline(in, line); ++at) {
        // The file is opened as binary, so the carriage return of a Windows line end would
        // otherwise stay in the last cell and in the last column's name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (at == 0) header = cells(line);
        if (at < 2 || line.empty()) continue;
        const std::vector<std::string> values = cells(line);
        Row row;
        // Stops at the shorter of the two, so a short row lacks its last columns and text() gives
        // an empty string for them.
        for (size_t i = 0; i < header.size() && i < values.size(); ++i) row[header[i]] = values[i];
        // The first cell is the row's key. The first row with a key wins, and later ones with the
        // same key are ignored.
        if (values.empty() || slot->rows.count(values[0])) continue;
        // Keeps the order of the file, which expToReach depends on to find a level by position.
        slot->keys.push_back(values[0]);
        slot->rows[values[0]] = std::move(row);
    }
    return *slot;
}

const PackageTables::Row* PackageTables::row(const std::string& name, const std::string& key) const {
    const Table& t = table(name);
    auto it = t.rows.find(key);
    return it == t.rows.end() ? nullptr : &it->second;
}

std::string PackageTables::text(const std::string& name, const std::string& key,
                                const std::string& column) const {
    const Row* r = row(name, key);
    if (!r) return "";
    auto it = r->find(column);
    return it == r->end() ? "" : it->second;
}

// An absent or blank cell and one that does not start with a number give 0, so callers cannot tell
// these from a written 0.
int PackageTables::number(const std::string& name, const std::string& key, const std::string& column) const {
    return std::atoi(text(name, key, column).c_str());
}

// Takes the file name with its extension, unlike table(). A file that cannot be read or parsed is
// cached as a null value, so callers should check the type before looking up members.
const rapidjson::Value& PackageTables::json(const std::string& file) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = jsons[file];
    if (slot) return slot->doc;
    slot = std::make_unique<Json>();
    std::ifstream in(folder + "common/config/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    slot->doc.Parse(text.str().c_str());
    if (!in || slot->doc.HasParseError()) {
        std::fprintf(stderr, "standin: config/%s cannot be read\n", file.c_str());
        slot->doc.SetNull();
    }
    return slot->doc;
}

// Reads a list such as "gold:40;exp:5" into counts. Entries without a colon or without a name are
// skipped, and of two entries for the same item the first stays.
std::map<std::string, int> PackageTables::items(const std::string& cell) {
    std::map<std::string, int> out;
    std::stringstream entries(cell);
    for (std::string entry; std::getline(entries, entry, ';');) {
        const size_t colon = entry.find(':');
        if (colon == std::string::npos || colon == 0) continue;
        out.emplace(entry.substr(0, colon), std::atoi(entry.c_str() + colon + 1));
    }
    return out;
}

// Looks up the part before the first underscore: "tool_pickaxe" gives "tool" and so 8. An id
// without an underscore is looked up whole, and an unknown prefix gives -1.
int PackageTables::itemType(const std::string& id) {
    static const std::map<std::string, int> types{
        {"good", 1},  {"food", 2}, {"crop", 3},  {"product", 4},   {"ore", 5},     {"metal", 6},
        {"fruit", 7}, {"tool", 8}, {"jewel", 9}, {"toolfish", 10}, {"seafood", 11}};
    auto it = types.find(id.substr(0, id.find('_')));
    return it == types.end() ? -1 : it->second;
}

bool PackageTables::inSilo(const std::string& id) {
    const int type = itemType(id);
    return type == 3 || type == 7;
}

bool PackageTables::isAnimalTicket(const std::string& id) {
    return id.rfind("ticket_animal", 0) == 0;
}

// Animal tickets share the "ticket_" prefix, so they are ruled out explicitly.
bool PackageTables::isTicket(const std::string& id) {
    return !isAnimalTicket(id) && id.rfind("ticket_", 0) == 0;
}

bool PackageTables::isDecoration(const std::string& id) const {
    return row("decorations", id) || row("deco_fences", id);
}

// The kind of the item selects the table, and the row's "rPrice" times the count is the price.
int PackageTables::rubiesToBuy(const std::string& id, int count) const {
    if (id == "key") return 10;
    if (id == "tool_pickaxe" || id.empty()) return 0;
    std::string table;
    std::string key = id;
    switch (itemType(id)) {
        case 1:
            // A good is priced by the animal that produces it.
            table = "animalConfig";
            // Cleared so that a good no animal produces is not looked up under its own id. The
            // search follows the file's order and stops at the first match.
            key.clear();
            for (const std::string& animal : this->table(table).keys)
                if (text(table, animal, "good") == id) {
                    key = animal;
                    break;
                }
            break;
        case 3:
            table = "cropConfig";
            break;
        case 5:
        case 8:
            table = "toolsConfig";
            break;
        case 7:
            table = "fruitTreeConfig";
            break;
        case 11:
            table = "seafoodConfig";
            break;
        default:
            table = "productConfig";
            break;
    }
    // Multiplied in 64 bits and then held between 0 and the largest int, so a huge count cannot
    // wrap around to a small or negative price.
    const long long price = static_cast<long long>(number(table, key, "rPrice")) * count;
    return price < 0 ? 0 : static_cast<int>(std::min<long long>(price, 0x7fffffff));
}

// One less than the number of rows, so an unreadable table gives -1; expToReach then falls through
// to its lowest answer, 1.
int PackageTables::maxLevel() const {
    return static_cast<int>(table("levelConfig").keys.size()) - 1;
}

int PackageTables::expToReach(int level) const {
    const int top = maxLevel();
    if (level > top) level = top;
    if (level <= 1) return 1;
    // The row of level k-1 holds what level k asks.
    const Table& levels = table("levelConfig");
    // Rows are found by position, not by key: level 5 reads index 3, the fourth record. Level 2 is
    // the lowest to get here, so the index does not go below 0.
    const size_t at = static_cast<size_t>(level - 2);
    if (at >= levels.keys.size()) return 1;
    return std::atoi(text("levelConfig", levels.keys[at], "ExpToNextLevel").c_str());
}

// Looks the level up by its key, unlike expToReach. An absent level and the cell words "null" and
// "nul" all mean no bonus.
std::map<std::string, int> PackageTables::levelBonus(int level) const {
    const std::string bonus = text("levelConfig", std::to_string(level), "bonus");
    if (bonus.empty() || bonus == "null" || bonus == "nul") return {};
    return items(bonus);
}

}  // namespace standin
