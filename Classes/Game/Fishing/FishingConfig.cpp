/*
 * Loads the fishing settings from a JSON file and a CSV table when share is first called, and
 * answers lookups from memory afterwards. The helpers turn missing or mistyped members into 0, an
 * empty map or a null value, so init needs no error path for them. Lookups treat unknown keys
 * alike, answering 0, an empty map, a null pointer or the point (0, 0).
 */
#include "Game/Fishing/FishingConfig.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "Utility/BoundedJson.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

FishingConfig* FishingConfig::instance = nullptr;

namespace {

using rapidjson::Value;

int intOf(const Value& object, const char* key) {
    if (!object.IsObject()) return 0;
    auto it = object.FindMember(key);
    // IsInt is strict: 2.5, the text "5" and numbers beyond the int range all give 0.
    return it != object.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 0;
}

// Member name to integer of an object; members that are not integers are skipped.
std::map<std::string, int> countsOf(const Value& object) {
    std::map<std::string, int> counts;
    if (!object.IsObject()) return counts;
    for (const auto& m : object.GetObject())
        if (m.value.IsInt()) counts[m.name.GetString()] = m.value.GetInt();
    return counts;
}

const Value& memberOf(const Value& object, const char* key) {
    // The null value is static because a reference to it is returned and must outlive the call.
    static const Value none;
    if (!object.IsObject()) return none;
    auto it = object.FindMember(key);
    return it != object.MemberEnd() ? it->value : none;
}

}  // namespace

FishingConfig* FishingConfig::share() {
    if (!instance) {
        instance = new FishingConfig();
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

// Clearing the pointer lets a later share load everything afresh. Pointers obtained earlier from
// share or getRequireUpgradeLobster are dead after this.
void FishingConfig::destroy() {
    delete instance;
    instance = nullptr;
}

void FishingConfig::init() {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string text =
        Utility::readFileJsonToString(files.fullPathForFilename("config/fishingConfig.json").c_str());
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, text) || !doc.IsObject()) {
        eng::log("Failed to parse file!- %s", "config/fishingConfig.json");
        // An empty object takes the place of the broken document, so the code below runs as usual
        // and reads zeros and empty maps.
        doc.SetObject();
    }
    unlockTime = intOf(doc, "unlockTime");
    unlockPrice = intOf(doc, "unlockPrice");
    unlockRubyPrice = intOf(doc, "unlockRubyPrice");
    levelRequire = intOf(doc, "levelRequire");
    bonusOnUnlock = countsOf(memberOf(doc, "bonusOnUnlock"));
    const Value& expands = memberOf(doc, "expand");
    if (expands.IsObject())
        for (const auto& m : expands.GetObject()) expand[m.name.GetString()] = countsOf(m.value);
    const Value& levels = memberOf(doc, "lobsterLevel");
    if (levels.IsObject())
        for (const auto& m : levels.GetObject()) {
            LobsterLevelConfig entry;
            // The level is the member's name, so "3" becomes 3; a name that does not begin with a
            // number becomes 0.
            entry.level = std::atoi(m.name.GetString());
            entry.price = intOf(m.value, "price");
            entry.time = intOf(m.value, "time");
            lobsterLevels[entry.level] = entry;
        }
    const Value& poolValue = memberOf(doc, "lobsterPool");
    // This is remembered apart from the values, since a missing pool and one full of zeros would
    // read the same.
    hasPool = poolValue.IsObject();
    pool.price = intOf(poolValue, "price");
    pool.level = intOf(poolValue, "level");
    pool.ruby = intOf(poolValue, "ruby");
    pool.time = intOf(poolValue, "time");
    pool.width = intOf(poolValue, "width");
    pool.height = intOf(poolValue, "height");
    tools = Utility::readFileCSVToMap(files.fullPathForFilename("config/toolFishConfig.csv"));
    const float ys[] = {3, 5, 7, 9, -5, -7, -9, -11};
    // Berths count from 1 and share column 35: berth 1 lies at (35, 3), berth 4 at (35, 9), berth
    // 5 at (35, -5) and berth 8 at (35, -11).
    for (int i = 0; i < 8; ++i) berths[i + 1] = eng::Point(35, ys[i]);
}

// The remaining time is not used: the price is flat, as it is for the lobster pool below.
int FishingConfig::getRubiQuickFinishFishing(long) const {
    return unlockRubyPrice;
}

int FishingConfig::getRubiQuickLobtser(long) const {
    return hasPool ? pool.ruby : 0;
}

std::map<std::string, int> FishingConfig::getItemExpandBoat(int index) const {
    // The keys are the decimal text of the index, so 3 looks up "3".
    auto it = expand.find(std::to_string(index));
    return it != expand.end() ? it->second : std::map<std::string, int>{};
}

int FishingConfig::getGoldRequireExpandBoat(int index) const {
    const std::map<std::string, int> items = getItemExpandBoat(index);
    auto it = items.find("gold");
    return it != items.end() ? it->second : 0;
}

const LobsterLevelConfig* FishingConfig::getRequireUpgradeLobster(int level) const {
    auto it = lobsterLevels.find(level);
    return it != lobsterLevels.end() ? &it->second : nullptr;
}

// Cells stay text until asked for. A missing row or column gives 0, and atoi also gives 0 for a
// cell without a leading number.
int FishingConfig::toolValue(const std::string& tool, const char* column) const {
    auto row = tools.find(tool);
    if (row == tools.end()) return 0;
    auto cell = row->second.find(column);
    return cell != row->second.end() ? std::atoi(cell->second.c_str()) : 0;
}

int FishingConfig::getTimeFishing(const std::string& tool) const {
    return toolValue(tool, "time");
}

int FishingConfig::getRubiQuickSailIn(const std::string& tool) const {
    return toolValue(tool, "instancePrice");
}

int FishingConfig::getExpCollectFishing(const std::string& tool) const {
    return toolValue(tool, "expCollect");
}

std::vector<std::string> FishingConfig::getListToolFish() const {
    std::vector<std::string> ids;
    for (const auto& row : tools) ids.push_back(row.first);  // the map keeps them in byte order
    return ids;
}

eng::Point FishingConfig::getPosModelConfig(int index) const {
    auto it = berths.find(index);
    return it != berths.end() ? it->second : eng::Point(0, 0);
}

bool FishingConfig::isToolNetFish(const std::string& tool) {
    return isNetVip(tool) || isTrapLobster(tool) || tool == "toolfish_fishing_net";
}
