/*
 * Loads a JSON table into memory and answers lookups on it. share() builds the single instance on
 * first use and runs init(), which hands the file's text to initWithText(), where the maps are
 * filled. The lookups insert nothing and report an unknown name as 0, nullptr or an empty map.
 */
#include "Game/HorseYearEvent/EventHorse2014Config.h"

#include <rapidjson/document.h>

#include "Utility/BoundedJson.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

EventHorse2014Config* EventHorse2014Config::_eventHorseConfig = nullptr;

namespace {
constexpr const char* kFile = "config/event/horse2014.json";

// Members in document order; a repeated key keeps its first value, a value that is not an int is skipped.
void readCounts(const rapidjson::Value& object, std::map<std::string, int>& out) {
    if (!object.IsObject()) return;
    for (const auto& member : object.GetObject())
        if (member.value.IsInt()) out.emplace(member.name.GetString(), member.value.GetInt());
}
}  // namespace

EventHorse2014Config* EventHorse2014Config::share() {
    if (!_eventHorseConfig) {
        _eventHorseConfig = new EventHorse2014Config();
        _eventHorseConfig->init();
        _eventHorseConfig->autoDestroy();
    }
    return _eventHorseConfig;
}

void EventHorse2014Config::destroy() {
    delete _eventHorseConfig;
    _eventHorseConfig = nullptr;
}

void EventHorse2014Config::init() {
    initWithText(Utility::readFileJsonToString(
        eng::FileUtils::getInstance().fullPathForFilename(ScreenUtils::fileCommon(kFile)).c_str()));
}

// Resets all members before parsing, so a text that fails to parse leaves an empty table and not
// the previous one.
void EventHorse2014Config::initWithText(const std::string& whole) {
    level = 0;
    recipes.clear();
    groups.clear();
    prices.clear();
    std::string text = whole;
    // Whatever follows the last closing brace is dropped: {"level":5}xyz is parsed as {"level":5}.
    // A text without a brace goes to the parser unchanged.
    const size_t end = text.rfind('}');
    if (end != std::string::npos) text.resize(end + 1);
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, text) || !doc.IsObject()) {
        eng::log("Failed to parse file!- %s", kFile);
        return;
    }
    auto at = doc.FindMember("level");
    if (at != doc.MemberEnd() && at->value.IsInt()) level = at->value.GetInt();
    at = doc.FindMember("luckyExchange");
    if (at != doc.MemberEnd() && at->value.IsObject())
        for (const auto& envelope : at->value.GetObject()) {
            // The count check has to come before recipes[...], which creates the entry; without it
            // a repeated envelope would merge its extra items into the first recipe.
            if (!envelope.value.IsObject() || recipes.count(envelope.name.GetString())) continue;
            readCounts(envelope.value, recipes[envelope.name.GetString()]);
        }
    at = doc.FindMember("ruby");
    if (at != doc.MemberEnd()) readCounts(at->value, prices);
    at = doc.FindMember("spec");
    if (at != doc.MemberEnd() && at->value.IsObject())
        for (const auto& group : at->value.GetObject()) {
            if (!group.value.IsObject() || groups.count(group.name.GetString())) continue;
            readCounts(group.value, groups[group.name.GetString()]);
        }
}

// The pointer leads into recipes, so it is valid only until initWithText() or destroy() runs.
const EventHorse2014Config::Recipe* EventHorse2014Config::getItemRequire(const std::string& envelope) const {
    auto it = recipes.find(envelope);
    return it == recipes.end() ? nullptr : &it->second;
}

int EventHorse2014Config::getRuBuyItem(const std::string& id) const {
    auto it = prices.find(id);
    return it == prices.end() ? 0 : it->second;
}

int EventHorse2014Config::getNumItemRequire(const std::string& envelope, const std::string& item) const {
    // Tested before the lookup, so an envelope needs one of itself even when it has no recipe.
    if (envelope == item) return 1;
    const Recipe* recipe = getItemRequire(envelope);
    if (!recipe) return 0;
    auto it = recipe->find(item);
    return it == recipe->end() ? 0 : it->second;
}

bool EventHorse2014Config::isItemEvent(const std::string& id) {
    if (id.size() < 2) return false;
    // Compares the part before the first underscore: "ei_vip" gives "ei" and passes, "eix_1" gives
    // "eix" and fails. Without an underscore the whole id is compared, so a bare "ei" passes too.
    return id.substr(0, id.find('_')) == "ei";
}

std::map<std::string, int> EventHorse2014Config::getItemBonusFromGroup(const std::string& group) const {
    auto it = groups.find(group);
    return it == groups.end() ? std::map<std::string, int>() : it->second;
}
