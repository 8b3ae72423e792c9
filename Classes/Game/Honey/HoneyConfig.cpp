/*
 * Turns the honey settings file into four records, one per section, behind a single shared
 * instance. loadConfig reads through small helpers that log whatever is missing or of the wrong
 * type, count it in gaps and return a zero or empty value, so one bad key does not stop the rest.
 * The final count decides isComplete(). Before loadConfig the four getters return null; afterwards
 * they return records even if the file could not be parsed.
 */
#include "Game/Honey/HoneyConfig.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "Utility/BoundedJson.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

HoneyConfig* HoneyConfig::instance = nullptr;

namespace {

using Json = rapidjson::Value;

// Sections and keys the file lacked in the last load.
int gaps = 0;

const Json& section(const Json& doc, const char* name) {
    // Static, because the reference handed back must outlive the call. None of the keys is found
    // in it, so a missing section adds one gap for itself and more for the keys then asked of it.
    static const Json empty(rapidjson::kObjectType);
    if (doc.IsObject() && doc.HasMember(name) && doc[name].IsObject()) return doc[name];
    eng::log("data config honey: no section %s", name);
    ++gaps;
    return empty;
}

int readInt(const Json& obj, const char* key) {
    // IsInt takes only whole numbers that fit an int: 5 passes, while 5.5, "5" and 3000000000
    // count as missing and give 0.
    if (obj.HasMember(key) && obj[key].IsInt()) return obj[key].GetInt();
    eng::log("data config honey: no integer %s", key);
    ++gaps;
    return 0;
}

std::string readText(const Json& obj, const char* key) {
    if (obj.HasMember(key) && obj[key].IsString()) return obj[key].GetString();
    eng::log("data config honey: no text %s", key);
    ++gaps;
    return std::string();
}

// Member names are levels in decimal text; the leading digits count, none gives 0; a repeated name
// keeps its first value.
template <class Fill>
void forEachLevel(const Json& obj, const char* key, Fill fill) {
    if (!obj.HasMember(key) || !obj[key].IsObject()) {
        eng::log("data config honey: no table %s", key);
        ++gaps;
        return;
    }
    // Both callers store with emplace, which is what keeps the first value: "2" and "2x" both mean
    // level 2, and the later one is ignored.
    for (const auto& m : obj[key].GetObject()) fill(std::atoi(m.name.GetString()), m.value);
}

}  // namespace

HoneyConfig* HoneyConfig::shared() {
    if (!instance) {
        instance = new HoneyConfig();
        instance->autoDestroy();
    }
    return instance;
}

void HoneyConfig::destroy() {
    delete instance;
    instance = nullptr;
}

void HoneyConfig::loadConfig() {
    eng::log("data config honey ");
    if (loaded) return;
    // Set before the reading, so a file that fails to load is not tried again.
    loaded = true;
    const std::string text = Utility::readFileJsonToString("config/honey_config.json");
    eng::log("data config honey %s", text.c_str());
    rapidjson::Document doc;
    // The helpers above share this counter, so it has to be 0 before the first of them runs.
    gaps = 0;
    // Text that does not parse becomes an empty object: each section is then a gap and the numbers
    // stay 0.
    if (!boundedjson::parse(doc, text)) doc.SetObject();

    const Json& flowerJson = section(doc, "bush_flower");
    bushFlower = std::make_unique<BushFlower_Config>();
    bushFlower->width = readInt(flowerJson, "width");
    bushFlower->height = readInt(flowerJson, "height");
    bushFlower->price = readInt(flowerJson, "price");
    bushFlower->nectarMax = readInt(flowerJson, "nectar_max");
    bushFlower->level = readInt(flowerJson, "level");
    bushFlower->toolCut = readText(flowerJson, "tool_cut");

    const Json& beeJson = section(doc, "bee");
    bee = std::make_unique<Bee_Config>();
    forEachLevel(beeJson, "price", [this](int lev, const Json& v) {
        if (v.IsInt()) bee->price.emplace(lev, v.GetInt());
    });
    // An absent table was counted by forEachLevel already; this catches one that is there but gave
    // no integer price.
    if (bee->price.empty() && beeJson.HasMember("price")) {
        eng::log("data config honey: no bee price");
        ++gaps;
    }
    bee->timeWorkingMin = readInt(beeJson, "time_working_min");
    bee->level = readInt(beeJson, "level");
    bee->nectarWorking = readInt(beeJson, "nectar_working");

    const Json& hiveJson = section(doc, "beehive");
    beehive = std::make_unique<Beehive_Config>();
    beehive->beeNum = readInt(hiveJson, "bee_num");
    beehive->nectarStore = readInt(hiveJson, "nectar_store");
    beehive->rubiQuick = readInt(hiveJson, "rubi_quick");
    beehive->product = readText(hiveJson, "product");
    beehive->harvestExp = readInt(hiveJson, "harvest_exp");

    const Json& treeJson = section(doc, "beehive_tree");
    beehiveTree = std::make_unique<BeehiveTree_Config>();
    beehiveTree->width = readInt(treeJson, "width");
    beehiveTree->height = readInt(treeJson, "height");
    beehiveTree->level = readInt(treeJson, "level");
    beehiveTree->price = readInt(treeJson, "price");
    beehiveTree->nectarPerRubi = readInt(treeJson, "nectar_per_rubi");
    // Keys inside a level count as well: a level without nectar_unlock is stored with 0 there and
    // makes the whole load incomplete.
    forEachLevel(treeJson, "info_level", [this](int lev, const Json& v) {
        if (!v.IsObject()) return;
        Info_Level_Beeehive_Tree_Config entry;
        entry.beehiveNum = readInt(v, "beehive_num");
        entry.nectarUnlock = readInt(v, "nectar_unlock");
        beehiveTree->infoLevel.emplace(lev, entry);
    });
    // The count is final only after the last read, and a single gap is enough.
    complete = gaps == 0;
    if (!complete) eng::log("data config honey: %d settings missing; honey is left out of the shop", gaps);
}

const BeehiveTree_Config* HoneyConfig::getBeehiveTreeConfig() {
    return beehiveTree.get();
}
const BushFlower_Config* HoneyConfig::getBushFlowerConfig() {
    return bushFlower.get();
}
const Bee_Config* HoneyConfig::getBeeConfig() {
    return bee.get();
}
const Beehive_Config* HoneyConfig::getBeehiveConfig() {
    return beehive.get();
}
