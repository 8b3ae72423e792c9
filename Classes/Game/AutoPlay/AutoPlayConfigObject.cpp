/*
 * Loads the auto play settings once, on the first call of share(), and keeps them in one shared
 * object. Both pack lists come from the same JSON text through readPacks, and the product ids are
 * the first-column keys of a CSV map.
 */
#include "Game/AutoPlay/AutoPlayConfigObject.h"

#include <rapidjson/document.h>

#include "Utility/BoundedJson.h"
#include "Utility/ConfigTable.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

AutoPlayConfigObject* AutoPlayConfigObject::_instance = nullptr;

AutoPlayConfigObject* AutoPlayConfigObject::share() {
    if (!_instance) {
        _instance = new AutoPlayConfigObject();
        _instance->readFileConfig();
        _instance->autoDestroy();
    }
    return _instance;
}

void AutoPlayConfigObject::destroy() {
    delete _instance;
    // Cleared so that a later share() builds and reads the settings again instead of returning a
    // deleted object.
    _instance = nullptr;
}

// Text that does not parse, or a missing member, gives an empty list. The pack's id is its key in
// the JSON: "3": {"ruby": 5, "time": 3600} becomes {5, 3600, 3}.
std::vector<GEM_TIME_AUTO_PLAY> AutoPlayConfigObject::readPacks(const std::string& json, const char* member) {
    std::vector<GEM_TIME_AUTO_PLAY> packs;
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, json) || !doc.IsObject()) return packs;
    auto helper = doc.FindMember(member);
    if (helper == doc.MemberEnd() || !helper->value.IsObject()) {
        eng::log("autoPlay: no \"%s\" packs", member);
        return packs;
    }
    for (const auto& entry : helper->value.GetObject()) {
        const rapidjson::Value& pack = entry.value;
        if (!pack.IsObject() || !pack.HasMember("ruby") || !pack["ruby"].IsInt() || !pack.HasMember("time") ||
            !pack["time"].IsInt()) {
            eng::log("autoPlay: pack %s of \"%s\" left out", entry.name.GetString(), member);
            continue;
        }
        packs.push_back({pack["ruby"].GetInt(), pack["time"].GetInt(), textToInt(entry.name.GetString())});
    }
    return packs;
}

void AutoPlayConfigObject::readFileConfig() {
    const std::string json = Utility::readFileJsonToString("config/autoPlay.json");
    dogCarePacks = readPacks(json, "dogCare");
    ufoPacks = readPacks(json, "ufos");
    productAuto.clear();
    for (const auto& row : Utility::readFileCSVToMap("config/product_auto.csv"))
        if (!row.first.empty()) productAuto.push_back(row.first);
}
