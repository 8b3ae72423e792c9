/*
 * Loads the game's CSV and JSON tables and answers questions about levels, unlocks, harvests,
 * capacities and prices from them. readAllConfig() has to run first: it fills tables of text rows,
 * typed records for a few kinds, and two maps by item id that are derived from tables read earlier
 * in the same call. The getters mostly find a row by id and read one cell, passing a possibly null
 * row straight to cellInt() or cellText(). Figures about the farm and the player come through the
 * `features` hooks and dataMgr, and both may be unset.
 */
#include "Utility/Config.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <set>

#include "Utility/ACSVParser.h"
#include "Utility/BoundedJson.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "Utility/ScreenUtils.h"
#include "Utility/TicketConfig.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

// Set by readConfigLevel() to the number of level rows minus one, or to -1 when the level file
// cannot be read.
int MAX_LEVEL = 0;
Config* config = nullptr;
// Shared by all Config objects. The code here tests a hook before calling it, and an unset one
// gives a neutral answer such as 0, false or no pool.
Config::FeatureHooks Config::features;

namespace {

// Table files that are read as plain tables, in load order.
struct PlainTable {
    // Pointing at the member lets one loader fill whichever table field an entry names, so a
    // further plain table needs one more line in a list.
    std::unique_ptr<ConfigTable> Config::*member;
    const char* file;
};

// Package files are found through the resource search paths.
std::string packagePath(const std::string& name) {
    return eng::FileUtils::getInstance().fullPathForFilename(name);
}

// The fishing settings may have no lobster pool at all.
std::optional<Config::LobsterPoolFigures> lobsterPool() {
    return Config::features.lobsterPool ? Config::features.lobsterPool() : std::nullopt;
}

bool freeInTutorial(const std::string& id) {
    return Config::features.freeInTutorial && Config::features.freeInTutorial(id);
}

int featurePrice(ModelKind kind, const std::string& id) {
    return Config::features.featurePrice ? Config::features.featurePrice(kind, id) : 0;
}

int rubyForTime(ModelKind kind, long remaining) {
    return Config::features.rubyForTime ? Config::features.rubyForTime(kind, remaining) : 0;
}

// Table cells spell "no bonus" in these three ways.
bool isNoBonus(const std::string& text) {
    return text.empty() || text == "null" || text == "nul";
}

// "product:level;product:level" as a list of (product, level) in text order; pieces that do not
// split into two parts are skipped.
std::vector<ItemWithLevel> parseUnlockList(const std::string& text) {
    // "bread:2;cake:5" gives (bread, 2) and (cake, 5). Unlike populateMap() this keeps the text's
    // order and repeated products. An empty cell gives an empty list, because split() appends
    // nothing for it.
    std::vector<ItemWithLevel> out;
    std::vector<std::string> pieces;
    CStringUtils::split(text, ';', pieces);
    for (const std::string& piece : pieces) {
        std::vector<std::string> parts;
        CStringUtils::split(piece, ':', parts);
        if (parts.size() < 2) continue;
        out.push_back(ItemWithLevel{parts[0], textToInt(parts[1])});
    }
    return out;
}

}  // namespace

// The key is the part of an item id before its first underscore. The numbers are the item types
// that the switches on getIdStoreByType() test, so changing one here means changing those cases
// too.
Config::Config()
    : itemTypes{{"good", 1},  {"food", 2}, {"crop", 3},  {"product", 4},   {"ore", 5},     {"metal", 6},
                {"fruit", 7}, {"tool", 8}, {"jewel", 9}, {"toolfish", 10}, {"seafood", 11}} {}

Config::~Config() {
    // The forest items keep their rows of these tables.
    if (features.forgetTables) features.forgetTables();
}

// A table that was not loaded reads as one shared empty table, so getters can return a reference
// and lookups simply find no row.
const ConfigTable& Config::table(const std::unique_ptr<ConfigTable>& t) {
    static const ConfigTable empty;
    return t ? *t : empty;
}

// ---- Loading ---------------------------------------------------------------------------------------

std::unique_ptr<acsvparser::ACSVParser> Config::readFileCSV(const std::string& name) const {
    return Utility::readFileCSV(packagePath(name));
}

// The first cell of a row becomes its key and the others are stored as text under their header
// names: with the header "id,price,level", the row "wheat,1,3" is kept under "wheat" as price 1
// and level 3. The id column itself is not stored in the row. A file that cannot be read gives an
// empty table, not null.
std::unique_ptr<ConfigTable> Config::readConfigBase(const std::string& name) const {
    auto result = std::make_unique<ConfigTable>();
    auto reader = readFileCSV(name);
    if (!reader) return result;  // logged by readFileCSV; the table stays empty
    std::vector<std::string> headers = reader->GetHeaderList();
    for (unsigned r = 0; r < reader->GetRowCount(); ++r) {
        unsigned cells = reader->GetColumnCount(r);
        if (cells == 0) continue;  // an empty line inside a table holds no row
        ConfigRow row;
        // Cells beyond the header row have no column name and are dropped.
        for (unsigned j = 1; j < cells && j < headers.size(); ++j) {
            row.emplace(headers[j], reader->GetContentAt(r, j).GetString());
        }
        result->emplace(reader->GetContentAt(r, 0).GetString(), std::move(row));
    }
    return result;
}

// Expects an object whose member "1" is an array of objects. {"id":"s1","step":3} is stored under
// "s1" with the cells id "s1" and step "3"; unlike the CSV reader, this keeps the id in the row
// too.
std::unique_ptr<ConfigTable> Config::readConfigBaseJson(const std::string& name) const {
    auto result = std::make_unique<ConfigTable>();
    rapidjson::Document doc;
    std::string text = Utility::readFileJsonToString(packagePath(name).c_str());
    // The order of the tests matters: HasMember() may be asked only of an object, and GetArray()
    // below only of an array.
    if (!boundedjson::parse(doc, text) || !doc.IsObject() || !doc.HasMember("1") || !doc["1"].IsArray()) {
        eng::log("Failed to parse file!- %s", name.c_str());
        return result;
    }
    for (const auto& obj : doc["1"].GetArray()) {
        if (!obj.IsObject()) continue;
        ConfigRow row;
        std::string key = "id";
        for (const auto& m : obj.GetObject()) {
            std::string cell;
            if (m.value.IsString()) {
                cell = m.value.GetString();
            } else if (m.value.IsInt64()) {
                // Values that are neither text nor a whole number, such as fractions, booleans and
                // nested values, are stored as an empty cell.
                cell = std::to_string(m.value.GetInt64());
            }
            // An object without a text "id" is stored under the literal key "id".
            if (std::string(m.name.GetString()) == "id" && m.value.IsString()) key = cell;
            row.emplace(m.name.GetString(), cell);
        }
        result->emplace(key, std::move(row));
    }
    return result;
}

std::unique_ptr<ConfigTable> Config::readMineMapTutConfig() const {
    return readConfigBase("config/stepMineMapTutorial.csv");
}

std::unique_ptr<ConfigTable> Config::readConfigTut() const {
    return readConfigBaseJson("config/stepTutorialNew.json");
}

// The order carries dependencies. loadCommonItemConfig() reads the crop, coop, fruit tree,
// product, seafood, tool, animal and machine tables, so it has to come after all of them. The
// feature hook runs last, when the tables loaded here are in place.
void Config::readAllConfig() {
    static const PlainTable early[] = {
        {&Config::animalTable, "config/animalConfig.csv"},
        {&Config::coopTable, "config/coopConfig.csv"},
        {&Config::cropTable, "config/cropConfig.csv"},
        {&Config::fieldTable, "config/fieldConfig.csv"},
    };
    static const PlainTable production[] = {
        {&Config::machineTable, "config/machineConfig.csv"},
        {&Config::eventAnimalTable, "config/eventAnimalConfig.csv"},
        {&Config::productTable, "config/productConfig.csv"},
        {&Config::seafoodTable, "config/seafoodConfig.csv"},
    };
    static const PlainTable late[] = {
        {&Config::mineTable, "config/mine.csv"},
        {&Config::petTable, "config/petConfig.csv"},
        {&Config::petHouseTable, "config/petHouseConfig.csv"},
        {&Config::ticketTable, "config/ticketConfig.csv"},
        {&Config::animalTicketTable, "config/animalTicketConfig.csv"},
        {&Config::achievementTable, "config/achivementConfig.csv"},
        {&Config::statusPetMovingTable, "config/statusPetMovingConfig.csv"},
        {&Config::dockBoatTable, "config/dockBoatConfig.csv"},
        {&Config::trainTable, "config/trainConfig.csv"},
    };
    // Assigning the new table frees the previous one, so row pointers and references obtained
    // before a second load are no longer valid after it.
    auto load = [this](const PlainTable& t) { this->*t.member = readConfigBase(t.file); };

    readConfigLevel();
    for (const auto& t : early) load(t);
    loadIconImageFromConfig("config/fruitTreeConfig.csv");
    fruitTreeTable = readConfigBase("config/fruitTreeConfig.csv");
    for (const auto& t : production) load(t);
    loadAnimalConfig();
    loadHabitatConfig();
    loadConfigSpriteMap();
    storageTable = readConfigBase("config/stogageConfig.csv");
    upgradeWareTable = readConfigBase("config/upgradeWareConfig.csv");
    // The row counts bound the storage levels: with 20 rows the levels 0 to 19 are valid in
    // getCapacityWare(), and the silo works alike.
    upgradeWareCount = static_cast<int>(upgradeWareTable->size());
    upgradeSiloTable = readConfigBase("config/upgradeSiloConfig.csv");
    upgradeSiloCount = static_cast<int>(upgradeSiloTable->size());
    loadFruitTreeConfig();
    loadToolConfig();
    animationTable = readConfigBase("config/animationConfig.csv");
    readConfigPayment();
    loadCommonItemConfig();
    for (const auto& t : late) load(t);
    if (features.readFeatureTables) features.readFeatureTables();
}

// The level file is read twice: once through the typed reader for the experience figures, and once
// as a text table for the columns that are looked up by name.
void Config::readConfigLevel() {
    expToNextLevel.clear();
    auto reader = readFileCSV("config/levelConfig.csv");
    // 61 rows give a MAX_LEVEL of 60. Without a reader the value is -1, which also keeps the loop
    // below from touching the null reader.
    MAX_LEVEL = reader ? static_cast<int>(reader->GetRowCount()) - 1 : -1;
    for (int r = 0; r < MAX_LEVEL; ++r) {
        // GetInt() converts nothing, so the type row must already have made this column a number.
        // The last row is left out: the vector gets MAX_LEVEL entries, with the first row at index
        // 0.
        expToNextLevel.push_back(reader->GetContentForHeaderAt("ExpToNextLevel", r).GetInt());
    }
    levelTable = readConfigBase("config/levelConfig.csv");
}

void Config::loadToolConfig() {
    loadIconImageFromConfig("config/toolsConfig.csv");
    toolTable = readConfigBase("config/toolsConfig.csv");
}

// Fruit trees and tools both add their icons to the same map, so it must not be cleared here.
void Config::loadIconImageFromConfig(const std::string& name) {
    auto reader = readFileCSV(name);
    if (!reader) return;
    for (unsigned r = 0; r < reader->GetRowCount(); ++r) {
        std::string icon = reader->GetContentForHeaderAt("iconToolName", r).GetString();
        ENG_ASSERT(icon.size() >= 2, "No has Icon Image at first!");
        iconToolNames.emplace(reader->GetContentForHeaderAt("id", r).GetString(), icon);
    }
}

void Config::loadConfigSpriteMap() {
    // Cleared before the file is read, so a failed parse leaves no sprites rather than those of an
    // earlier load.
    spriteConfigs.clear();
    rapidjson::Document doc;
    std::string text = Utility::readFileJsonToString(packagePath("config/spritesMap.json").c_str());
    if (!boundedjson::parse(doc, text) || !doc.IsObject() || !doc.HasMember("1") || !doc["1"].IsArray()) {
        eng::log("Failed to parse file!- %s", "config/spritesMap.json");
        return;
    }
    // Both helpers accept a missing member or one of the wrong kind and answer an empty text or 0,
    // so an incomplete entry still gives a sprite.
    auto str = [](const rapidjson::Value& o, const char* k) {
        auto it = o.FindMember(k);
        return it != o.MemberEnd() && it->value.IsString() ? std::string(it->value.GetString())
                                                           : std::string();
    };
    auto num = [](const rapidjson::Value& o, const char* k) {
        auto it = o.FindMember(k);
        return it != o.MemberEnd() && it->value.IsNumber() ? it->value.GetDouble() : 0.0;
    };
    for (const auto& o : doc["1"].GetArray()) {
        if (!o.IsObject()) continue;
        auto sprite = std::make_unique<ConfigMapSprite>();
        sprite->name = str(o, "Name");
        sprite->path = str(o, "Path");
        sprite->spriteType = static_cast<int>(num(o, "SpriteType"));
        // Tile sizes are cut to whole numbers, 2.9 to 2, while the offsets below keep their
        // fraction.
        sprite->tileSize = eng::Size(static_cast<float>(static_cast<int>(num(o, "TileWidth"))),
                                     static_cast<float>(static_cast<int>(num(o, "TileHeight"))));
        sprite->offset =
            eng::Point{static_cast<float>(num(o, "OffsetX")), static_cast<float>(num(o, "OffsetY"))};
        // The key is copied out first because the record that holds the name is moved away in the
        // same emplace call.
        std::string key = sprite->name;
        spriteConfigs.emplace(key, std::move(sprite));
    }
}

// animalConfig.csv is also kept as the text table animalTable. This pass stores some of its
// columns as typed fields, so that callers of getConfigAnimal() need no conversion.
void Config::loadAnimalConfig() {
    animalConfigs.clear();
    auto reader = readFileCSV("config/animalConfig.csv");
    if (!reader) return;
    for (unsigned r = 0; r < reader->GetRowCount(); ++r) {
        // Looks the cell up by its header name in the current row and returns a copy, so the order
        // of the columns in the file does not matter.
        auto cell = [&](const char* column) { return reader->GetContentForHeaderAt(column, r); };
        auto a = std::make_unique<AnimalConfig>();
        a->id = cell("id").GetString();
        a->groupAnimation = cell("groupAnimation").GetString();
        a->idleMinMS = cell("idleMinMS").GetInt();
        a->idleMaxMS = cell("idleMaxMS").GetInt();
        a->panicMinMS = cell("panicMinMS").GetInt();
        a->panicMaxMS = cell("panicMaxMS").GetInt();
        a->movementSpeed = static_cast<float>(cell("movementSpeed").GetInt());
        a->panicMovementSpeed = static_cast<float>(cell("panicMovementSpeed").GetInt());
        a->soundTap = cell("soundTap").GetString();
        std::string key = a->id;
        animalConfigs.emplace(key, std::move(a));
    }
}

// One habitat spans several rows: a row with a Name starts it, and the rows below with an empty
// Name add further pieces. The record under construction is therefore kept outside the loop and
// stored when the next habitat begins or the file ends.
void Config::loadHabitatConfig() {
    habitatConfigs.clear();
    auto reader = readFileCSV("config/animal_habitats.csv");
    if (!reader) return;
    auto habitat = std::make_unique<HabitatConfig>();
    unsigned rows = reader->GetRowCount();
    for (unsigned i = 0; i < rows; ++i) {
        auto cell = [&](const char* column) { return reader->GetContentForHeaderAt(column, i); };
        if (!cell("Name").GetString().empty()) {
            habitat->name = cell("Name").GetString();
            habitat->pasture = cell("Pasture").GetString();
            habitat->soundTap = cell("soundTap").GetString();
            habitat->soundRandom = cell("soundRandom").GetString();
            habitat->soundTimeMin = cell("soundTimeMin").GetFloat();
            habitat->soundTimeMax = cell("soundTimeMax").GetFloat();
            // The file has no say in the size: a named habitat takes 3 by 3.
            habitat->size = eng::Size(3, 3);
        }
        if (!cell("Piece").GetString().empty()) {
            habitat->pieces.emplace_back(cell("Piece").GetString(), cell("PieceTileX").GetFloat(),
                                         cell("PieceTileY").GetFloat(), cell("PieceMirrored").GetInt() == 1);
        }
        bool last = i + 1 == rows;
        // Looks one row ahead. With the rows (Barn, A), (blank, B), (Coop, C), Barn is stored at
        // the second row with A and B, and Coop at the last. The test reads column 0 while the
        // fields above go by header, so Name has to be the first column. A line without cells does
        // not end a habitat.
        if (last ||
            (reader->GetColumnCount(i + 1) > 0 && !reader->GetContentAt(i + 1, 0).GetString().empty())) {
            std::string key = habitat->name;
            habitatConfigs.emplace(key, std::move(habitat));
            // The finished record was moved into the map, so the following rows need a fresh one
            // to fill.
            habitat = std::make_unique<HabitatConfig>();
        }
    }
}

// fruitTreeConfig.csv is also kept as fruitTreeTable; prices, levels and harvests come from there,
// while these records serve getConfigFruitTree().
void Config::loadFruitTreeConfig() {
    fruitTreeConfigs.clear();
    auto reader = readFileCSV("config/fruitTreeConfig.csv");
    if (!reader) return;
    for (unsigned r = 0; r < reader->GetRowCount(); ++r) {
        auto cell = [&](const char* column) { return reader->GetContentForHeaderAt(column, r); };
        auto t = std::make_unique<FruitTreeConfig>();
        t->id = cell("id").GetString();
        t->groupAnimation = cell("groupAnimation").GetString();
        t->numFruitGroup = cell("numFruitGroup").GetInt();
        t->cutType = cell("cutType").GetString();
        t->reviveType = cell("reviveType").GetString();
        t->smallTimes = cell("smallTimes").GetInt();
        t->mediumTimes = cell("mediumTimes").GetInt();
        t->bigTimes = cell("bigTimes").GetInt();
        t->tapSound = cell("tapSound").GetString();
        t->cutSound = cell("cutSound").GetString();
        std::string key = t->id;
        fruitTreeConfigs.emplace(key, std::move(t));
    }
}

// Reads two pack lists: the general one, sorted for access by position, and the SMS one, which is
// searched by price.
void Config::readConfigPayment() {
    static const char* const operators[] = {"DTAC_SMS_THAI", "MOL_SMS_THAI",    "AIS_SMS_THAI",
                                            "TRUE_SMS_THAI", "TELK_SMS_INDO",   "INDOMOR_SMS_INDO",
                                            "XL_SMS_INDO",   "MAXIS_SMS_MALAY", "DIGI_SMS_MALAY"};
    auto packs = readConfigBase("config/paymentConfig.csv");
    paymentPacks.clear();
    for (const auto& [id, row] : *packs) {
        ItemPaymentConfig p;
        p.id = id;
        p.value = cellInt(&row, "value");
        p.ruby = cellInt(&row, "ruby");
        p.gold = cellInt(&row, "gold");
        p.title = cellText(&row, "title_item_payment");
        paymentPacks.push_back(std::move(p));
    }
    // Largest numeric id first; this exchange pass also fixes the order of equal ids.
    for (size_t i = 0; i < paymentPacks.size(); ++i) {
        // Each pass puts pack i in its place among those before it: the ids 1, 3, 2 become 3, 1, 2
        // at i = 1 and 3, 2, 1 at i = 2. The inner index may stop at the last but one, because the
        // last pack takes part as i.
        for (size_t j = 0; j + 1 < paymentPacks.size(); ++j) {
            if (textToInt(paymentPacks[i].id) > textToInt(paymentPacks[j].id))
                std::swap(paymentPacks[i], paymentPacks[j]);
        }
    }

    auto sms = readConfigBase("config/thaiPaySmsConfig.csv");
    smsPacks.clear();
    for (const auto& [price, row] : *sms) {
        ItemPaymentConfig p;
        // The first column of the SMS file is the price itself, so it goes into `value` and `id`
        // stays empty.
        p.value = textToInt(price);
        p.ruby = cellInt(&row, "ruby");
        p.gold = cellInt(&row, "gold");
        p.title = cellText(&row, "title_item_payment");
        p.preBodySms = cellText(&row, "PRE_BODY_SMS");
        // There is one message text per operator, taken from the column that bears the operator's
        // name.
        for (const char* op : operators) p.smsByOperator[op] = cellText(&row, op);
        smsPacks.push_back(std::move(p));
    }
}

// Both maps keep the first value stored for an id, so the order of the tables decides which one
// wins. The goods of animals are added after the tables, and the machines' products come last
// among the levels.
void Config::loadCommonItemConfig() {
    for (const ConfigTable* t :
         {&getCropTable(), &getFruitTreeTable(), &getProductTable(), &getToolTable(), &getSeafoodTable()}) {
        loadMaxPriceConfig(*t);
    }
    loadCommonAnimalProduct("good", "maxPrice", maxPriceByItem);
    for (const ConfigTable* t : {&getCropTable(), &getCoopTable(), &getFruitTreeTable(), &getToolTable()}) {
        loadLevelConfigItem(*t);
    }
    loadCommonAnimalProduct("good", "level", unlockLevelByItem);
    loadLevelProducts();
}

void Config::loadMaxPriceConfig(const ConfigTable& t) {
    for (const auto& [id, row] : t) maxPriceByItem.emplace(id, cellInt(&row, "maxPrice"));
}

void Config::loadLevelConfigItem(const ConfigTable& t) {
    for (const auto& [id, row] : t) unlockLevelByItem.emplace(id, cellInt(&row, "level"));
}

void Config::loadCommonAnimalProduct(const std::string& keyColumn, const std::string& valueColumn,
                                     std::map<std::string, int>& target) {
    // The entry is filed under the animal's product, not under the animal. When several animals
    // give the same product, the first row read sets the number.
    for (const auto& [id, row] : getAnimalTable()) {
        target.emplace(cellText(&row, keyColumn), cellInt(&row, valueColumn));
    }
}

void Config::loadLevelProducts() {
    for (const auto& [id, row] : getMachineTable()) {
        // Products of these machines get no level from this loop; one that no other source lists
        // answers 0 in getLevelItem().
        if (isMachineItemFeaturesOpen(id)) continue;
        for (const ItemWithLevel& p : parseUnlockList(cellText(&row, "productUnlock"))) {
            unlockLevelByItem.emplace(p.id, p.level);
        }
    }
}

// ---- Levels and records ----------------------------------------------------------------------------

int Config::getExpByLevel(int level) const {
    // The entry used is level - 2. With a MAX_LEVEL of 60, level 2 reads index 0, and level 75 is
    // first lowered to 60 and reads index 58. Level 1 and below, and a vector that is too short,
    // answer 1.
    if (level > MAX_LEVEL) level = MAX_LEVEL;
    if (level <= 1) return 1;
    size_t index = static_cast<size_t>(level - 2);
    return index < expToNextLevel.size() ? static_cast<int>(expToNextLevel[index]) : 1;
}

int Config::getLevelByNumExp(long exp) const {
    // Looks for two neighbouring entries with the exp between them: with 10, 30 and 70, an exp of
    // 40 lies between indexes 1 and 2 and gives level 2. When no pair encloses it, the answer is
    // 1.
    for (int i = 0; i + 1 < MAX_LEVEL && static_cast<size_t>(i + 1) < expToNextLevel.size(); ++i) {
        if (expToNextLevel[i] < exp && exp < expToNextLevel[i + 1]) return i + 1;
    }
    return 1;
}

// Returns a borrowed pointer, or null for an unknown key. The map keeps ownership, so the pointer
// must not be kept past the next load, which clears the records.
template <typename Map>
static auto findRecord(const Map& records, const std::string& key)
    -> decltype(records.begin()->second.get()) {
    auto it = records.find(key);
    return it == records.end() ? nullptr : it->second.get();
}

const AnimalConfig* Config::getConfigAnimal(const std::string& id) const {
    return findRecord(animalConfigs, id);
}
const HabitatConfig* Config::getConfigHabitat(const std::string& name) const {
    return findRecord(habitatConfigs, name);
}
const FruitTreeConfig* Config::getConfigFruitTree(const std::string& id) const {
    return findRecord(fruitTreeConfigs, id);
}
const ConfigMapSprite* Config::getConfigSprite(const std::string& name) const {
    return findRecord(spriteConfigs, name);
}

std::string Config::getIconTool(const std::string& id) const {
    auto it = iconToolNames.find(id);
    if (it == iconToolNames.end()) {
        // Asking for an id without an icon counts as an error in the tables; the empty text is the
        // answer where the assertion lets the program go on.
        ENG_ASSERT(false, "Khong tim thay icon");
        return std::string();
    }
    return it->second;
}

// ---- Production, harvest, price and storage --------------------------------------------------------

int Config::getTimeContractItem(int kind, const std::string& id) const {
    // The kind also decides what sort of id is expected: for a field it is the crop that grows
    // there, and for a machine the product being made, not the machine.
    const ConfigTable* t = kind == modelCode(ModelKind::Animal)      ? &getAnimalTable()
                           : kind == modelCode(ModelKind::Field)     ? &getCropTable()
                           : kind == modelCode(ModelKind::Machine)   ? &getProductTable()
                           : kind == modelCode(ModelKind::FruitTree) ? &getFruitTreeTable()
                                                                     : nullptr;
    return t ? cellInt(findRow(*t, id), "time") : 0;
}

// Null stands for a kind without a harvest, which the callers must test before they dereference
// it.
static const ConfigTable* harvestTable(const Config& c, int kind) {
    return kind == modelCode(ModelKind::Field)       ? &c.getCropTable()
           : kind == modelCode(ModelKind::FruitTree) ? &c.getFruitTreeTable()
           : kind == modelCode(ModelKind::Animal)    ? &c.getAnimalTable()
                                                     : nullptr;
}

int Config::getNumProductHarvest(int kind, const std::string& id) const {
    const ConfigTable* t = harvestTable(*this, kind);
    return t ? cellInt(findRow(*t, id), "harvest") : 0;
}

int Config::getExpHarvest(const std::string& id, int kind) const {
    const ConfigTable* t = harvestTable(*this, kind);
    return t ? cellInt(findRow(*t, id), "harvestExp") : 0;
}

std::string Config::getTypeProductHarvest(int kind, const std::string& id) const {
    // A field yields the crop itself, so no table is needed. The test below leaves only kinds for
    // which harvestTable() is not null.
    if (kind == modelCode(ModelKind::Field)) return id;
    if (kind != modelCode(ModelKind::FruitTree) && kind != modelCode(ModelKind::Animal)) return std::string();
    return cellText(findRow(*harvestTable(*this, kind), id), "good");
}

std::vector<std::string> Config::getProductAtLevel(const std::string& machine, int level) const {
    std::vector<std::string> out;
    for (const ItemWithLevel& p :
         parseUnlockList(cellText(findRow(getMachineTable(), machine), "productUnlock"))) {
        // The limit is inclusive, and the products stay in the order of the table's list.
        if (p.level <= level) out.push_back(p.id);
    }
    return out;
}

bool Config::useAnimalTicket(const std::string& machine) const {
    const ConfigRow* row = findRow(getMachineTable(), machine);
    // An unknown machine answers false, so a true result means that the row exists and its base
    // price is 0. getPriceMachine() relies on this to end its search.
    return row && cellInt(row, "price") == 0;
}

std::string Config::getNameImgByType(const std::string& id) const {
    return id == "gold" ? "guiInfo/iconGold.png" : "guiInfo/iconExp.png";
}

std::string Config::getTyeFoodByIdPet(const std::string& animal) const {
    return cellText(findRow(getAnimalTable(), animal), "food");
}

std::string Config::getTypeAnimalByCoop(const std::string& coop) const {
    return cellText(findRow(getCoopTable(), coop), "animal");
}

std::string Config::getTypeFoodByIdCoop(const std::string& coop) const {
    // The food is found in two steps, from the coop to its animal and from the animal to its food.
    return getTyeFoodByIdPet(getTypeAnimalByCoop(coop));
}

int Config::getCapacityByCoop(const std::string& coop) const {
    return cellInt(findRow(getCoopTable(), coop), "capacity");
}

bool Config::getSingleMachine(const std::string& machine) const {
    return machine == "mini_sugar_mill" || machine == "mini_dairy";
}

std::string Config::getSoundIdByMachine(const std::string& machine) const {
    return cellText(findRow(getMachineTable(), machine), "soundTap");
}

eng::Size Config::getTileSizeByFruitTree(const std::string& tree) const {
    const ConfigRow* row = findRow(getFruitTreeTable(), tree);
    return eng::Size(static_cast<float>(cellInt(row, "tileWidth")),
                     static_cast<float>(cellInt(row, "tileHeight")));
}

int Config::getCapacitySilo(int level) const {
    // Levels run from 0 to one below the row count, and the level written as text is the key of
    // the row.
    if (level < 0 || level >= upgradeSiloCount) return 0;
    return cellInt(findRow(getUpgradeSiloTable(), std::to_string(level)), "capacity");
}

int Config::getCapacityWare(int level) const {
    if (level < 0 || level >= upgradeWareCount) return 0;
    return cellInt(findRow(getUpgradeWareTable(), std::to_string(level)), "capacity");
}

std::map<std::string, int> Config::requireUpgrade(const char* storageRow, const ConfigTable& upgrades,
                                                  int count, int level) const {
    std::map<std::string, int> out;
    // Unlike the capacities, level 0 is refused too: the materials start with level 1.
    if (level <= 0 || level >= count) return out;
    const ConfigRow* store = findRow(getStorageTable(), storageRow);
    const ConfigRow* upgrade = findRow(upgrades, std::to_string(level));
    int n = cellInt(store, "maxRequire");
    // The storage row names the materials and the upgrade row holds their amounts. If
    // upgradeCollection1 is "tool_nail" and the row of the wanted level has 5 in its tool_nail
    // column, the result holds tool_nail with 5. The numbering starts at 1, and blank names are
    // skipped.
    for (int i = 1; i <= n; ++i) {
        std::string item = cellText(store, "upgradeCollection" + std::to_string(i));
        if (item.empty()) continue;
        out.emplace(item, cellInt(upgrade, item));
    }
    return out;
}

std::map<std::string, int> Config::getRequireUpgradeSilo(int level) const {
    return requireUpgrade("silo", getUpgradeSiloTable(), upgradeSiloCount, level);
}

std::map<std::string, int> Config::getRequireUpgradeWare(int level) const {
    return requireUpgrade("wareHouse", getUpgradeWareTable(), upgradeWareCount, level);
}

std::vector<std::string> Config::getCropByLevel(int level) const {
    std::vector<std::string> out;
    for (const ItemWithLevel& crop : getAllCropList()) {
        if (crop.level <= level) out.push_back(crop.id);
    }
    return out;
}

std::string Config::getNameItemByTypeId(int kind, const std::string& id) const {
    const ConfigTable* t = kind == modelCode(ModelKind::Field)    ? &getCropTable()
                           : kind == modelCode(ModelKind::Coop)   ? &getCoopTable()
                           : kind == modelCode(ModelKind::Animal) ? &getAnimalTable()
                                                                  : nullptr;
    return t ? cellText(findRow(*t, id), "name") : std::string();
}

// ---- Level-up rewards and unlocks ------------------------------------------------------------------

std::map<std::string, int> Config::getItemBonusUpLevel(int level) const {
    std::string bonus = cellText(findRow(getLevelTable(), std::to_string(level)), "bonus");
    if (isNoBonus(bonus)) return {};
    return CStringUtils::populateMap(bonus);
}

std::vector<ItemUpLevel> Config::getItemUnlockByLevel(int from, int to) const {
    std::vector<ItemUpLevel> list;
    // The lower bound is excluded and the upper one included: going from 4 to 6 reports levels 5
    // and 6, and a following call from 6 to 7 does not report 6 again.
    auto inRange = [from, to](int level) { return from < level && level <= to; };
    for (const auto& [id, row] : getCropTable()) {
        if (inRange(cellInt(&row, "level")))
            list.push_back(ItemUpLevel{id, 0, "product/" + id + ".png", true, false});
    }
    for (const ConfigTable* t :
         {&getCoopTable(), &getPetHouseTable(), &getMachineTable(), &getFruitTreeTable()}) {
        pushItemUnlockLevelToList(from, to, *t, list);
    }
    std::set<std::string> listed;
    for (const auto& [id, row] : getMachineTable()) {
        for (const auto& [product, level] : CStringUtils::populateMap(cellText(&row, "productUnlock"))) {
            // Several machines can list the same product, but it is reported once. It is marked
            // only when it is added, so a machine that unlocks it outside the range does not hide
            // another that unlocks it inside.
            if (listed.count(product) || !inRange(level)) continue;
            list.push_back(ItemUpLevel{product, 0, "product/" + product + ".png", true, false});
            listed.insert(product);
        }
    }
    return list;
}

// Adds the rows whose own level falls in the range above `from` and up to `to`, with the shop icon
// named in the table.
void Config::pushItemUnlockLevelToList(int from, int to, const ConfigTable& t,
                                       std::vector<ItemUpLevel>& list) const {
    for (const auto& [id, row] : t) {
        if (isMachineItemFeaturesOpen(id)) continue;
        int level = cellInt(&row, "level");
        if (from < level && level <= to)
            list.push_back(ItemUpLevel{id, 0, cellText(&row, "nameIconShop"), true, false});
    }
}

std::vector<ItemUpLevel> Config::getItemAddByLevel(int from, int to) const {
    std::vector<ItemUpLevel> list;
    for (const ConfigTable* t :
         {&getFieldTable(), &getCoopTable(), &getAnimalTable(), &getMachineTable(), &getPetTable()}) {
        pusItemAddLevelToList(from, to, *t, list);
    }
    return list;
}

void Config::pusItemAddLevelToList(int from, int to, const ConfigTable& t,
                                   std::vector<ItemUpLevel>& list) const {
    // The level table has columns named after items, holding how many of each a level allows. When
    // the column "field" says 6 in the old level's row and 9 in the new one's, the list gets
    // "field" with 3.
    const ConfigRow* fromRow = findRow(getLevelTable(), std::to_string(from));
    const ConfigRow* toRow = findRow(getLevelTable(), std::to_string(to));
    for (const auto& [id, row] : t) {
        if (isMachineItemFeaturesOpen(id)) continue;
        // An item without a column in the old level's row has no limit to compare and is left out.
        if (!fromRow || !fromRow->count(id)) continue;
        int d = cellInt(toRow, id) - cellInt(fromRow, id);
        if (d > 0) list.push_back(ItemUpLevel{id, d, cellText(&row, "nameIconShop"), false, false});
    }
}

std::vector<ItemWithLevel> Config::getAllCropList() const {
    std::vector<ItemWithLevel> out;
    for (const auto& [id, row] : getCropTable()) out.push_back(ItemWithLevel{id, cellInt(&row, "level")});
    std::sort(out.begin(), out.end(), sortItemWithLevel);
    return out;
}

int Config::getLevelUnlockOfItem(const std::string& id) const {
    // Crops and type 10 have a level here; other items answer 0, which makes isUnlocked() true for
    // them at level 0 and up.
    int type = getIdStoreByType(id);
    if (type == 3) return cellInt(findRow(getCropTable(), id), "level");
    if (type == 10) return cellInt(findRow(getProductTable(), id), "level");
    return 0;
}

int Config::getLevelUnlockCrop(const std::string& id) const {
    return cellInt(findRow(getCropTable(), id), "level");
}
int Config::getLevelUnlockFruiTree(const std::string& id) const {
    return cellInt(findRow(getFruitTreeTable(), id), "level");
}
int Config::getlevelUnlockProduct(const std::string& id) const {
    return cellInt(findRow(getProductTable(), id), "level");
}
int Config::getlevelUnlockTool(const std::string& id) const {
    return cellInt(findRow(getToolTable(), id), "level");
}
int Config::getLevelUlockCoop(const std::string& id) const {
    return cellInt(findRow(getCoopTable(), id), "level");
}

int Config::getLevelItem(const std::string& id) const {
    // Reads the map built by loadCommonItemConfig(), which covers crops, coops, fruit trees,
    // tools, animal goods and machine products. An unlisted id gives 0.
    auto it = unlockLevelByItem.find(id);
    return it == unlockLevelByItem.end() ? 0 : it->second;
}

// ---- Payment packs ---------------------------------------------------------------------------------

ItemPaymentConfig Config::getItemConfigPayment(int position) const {
    // The position counts in the sorted list, so 0 is the pack with the largest numeric id. A
    // position outside the list gives a default pack, not an error.
    if (position < 0 || position >= static_cast<int>(paymentPacks.size())) return ItemPaymentConfig();
    return paymentPacks[position];
}

std::optional<ItemPaymentConfig> Config::getItemPaymentConfigSeaByPrice(int price) const {
    for (const ItemPaymentConfig& p : smsPacks) {
        if (p.value == price) return p;
    }
    return std::nullopt;
}

// ---- Items and production --------------------------------------------------------------------------

int Config::getIdStoreByType(const std::string& id) const {
    // "tool_pickaxe" is looked up as "tool" and gives 8. An id without an underscore is looked up
    // whole, so "key" finds nothing and gives -1.
    auto it = itemTypes.find(id.substr(0, id.find('_')));
    return it == itemTypes.end() ? -1 : it->second;
}

bool Config::isItemInSilo(const std::string& id) const {
    int type = getIdStoreByType(id);
    return type == 3 || type == 7;
}

bool Config::isItemCrop(const std::string& id) const {
    return getIdStoreByType(id) == 3;
}

bool Config::isAnimalTicket(const std::string& id) const {
    // rfind() from position 0 can match only at the start, so this is a prefix test.
    return id.rfind("ticket_animal", 0) == 0;
}

bool Config::isTicket(const std::string& id) const {
    size_t underscore = id.find('_');
    // "ticket_x" passes, "ticket" alone does not, and ids starting with "ticket_animal" are left
    // to isAnimalTicket().
    return !isAnimalTicket(id) && underscore != std::string::npos && id.compare(0, underscore, "ticket") == 0;
}

bool Config::isKey(const std::string& id) const {
    return id == "key";
}

bool Config::isFeedVereDazItem(const std::string& id) const {
    size_t underscore = id.find('_');
    return underscore != std::string::npos && id.compare(0, underscore, "effFeedVereDaz") == 0;
}

std::string Config::getFeedVereDazItem(const std::string& id) const {
    size_t underscore = id.find('_');
    // Only the first underscore separates: "effFeedVereDaz_animal_cow" gives "animal_cow". The
    // prefix is not checked here, so isFeedVereDazItem() has to be asked first.
    return underscore == std::string::npos ? std::string() : id.substr(underscore + 1);
}

bool Config::isLobsterMachine(const std::string& id) const {
    return id == "lobster_machine";
}

int Config::getTimeWaitMakeItem(const std::string& id) const {
    // The cases are item types, while the literal first arguments of getTimeContractItem() are
    // model codes. A good takes the time of the animal that gives it, so the animal has to be
    // found first.
    switch (getIdStoreByType(id)) {
        case 1: {
            std::string animal = getAnimalByGood(id);
            return animal.empty() ? 0 : getTimeContractItem(1, animal);
        }
        case 3:
            return getTimeContractItem(2, id);
        case 7:
            return getTimeContractItem(8, id);
        case 2:
        case 4:
        case 6:
        case 8:
        case 9:
        case 10:
            return getTimeContractItem(5, id);
        default:
            return 0;
    }
}

std::map<std::string, int> Config::getRequireItemProductMachine(const std::string& product) const {
    const ConfigRow* row = findRow(getProductTable(), product);
    return row ? CStringUtils::populateMap(cellText(row, "requirement")) : std::map<std::string, int>();
}

int Config::getSizeInitQueueMachine(const std::string& machine) const {
    const ConfigRow* row = findRow(getMachineTable(), machine);
    // A machine that has no row gets two queue slots.
    return row ? cellInt(row, "initQueueSize") : 2;
}

int Config::getBuildTimeMachine(const std::string& machine) const {
    // The lobster machine's time comes from the fishing settings, and is 0 when they have no pool.
    if (isLobsterMachine(machine)) return lobsterPool() ? lobsterPool()->time : 0;
    return cellInt(findRow(getMachineTable(), machine), "buildTime");
}

std::vector<ItemWithLevel> Config::getProductContextMachine(const std::string& machine, int level) const {
    std::vector<ItemWithLevel> sorted =
        parseUnlockList(cellText(findRow(getMachineTable(), machine), "productUnlock"));
    std::stable_sort(sorted.begin(), sorted.end(), sortItemWithLevel);
    std::vector<ItemWithLevel> out;
    int threshold = level;
    // Lists what is unlocked plus the whole next tier, which needs the entries in rising level
    // order. With the levels 1, 3, 5, 5, 8 and level 4, it takes 1, 3 and the first 5; `threshold`
    // then becomes 5, which lets in the second 5 and shuts out 8.
    for (const ItemWithLevel& p : sorted) {
        if (threshold == level) {
            out.push_back(p);
            if (p.level > level) threshold = p.level;
        } else if (p.level == threshold) {
            out.push_back(p);
        }
    }
    return out;
}

std::vector<ItemWithLevel> Config::getProductContextAnimal(const std::string&) const {
    return {ItemWithLevel{"tool_saw", 0}};
}

std::string Config::getTypeMachineByProduct(const std::string& product) const {
    return cellText(findRow(getProductTable(), product), "processingMachine");
}

std::string Config::getIconHarvest(int modelType, const std::string& id) const {
    // A field is looked up in the field table here, by the kind of field, whereas the name and
    // harvest getters look in the crop table by crop id.
    const ConfigTable* t = modelType == modelCode(ModelKind::Coop)        ? &getCoopTable()
                           : modelType == modelCode(ModelKind::FruitTree) ? &getFruitTreeTable()
                           : modelType == modelCode(ModelKind::Field)     ? &getFieldTable()
                                                                          : nullptr;
    return t ? cellText(findRow(*t, id), "iconHarvest") : std::string();
}

std::map<std::string, std::string> Config::getAnimationConfig() const {
    std::map<std::string, std::string> out;
    for (const auto& [id, row] : getAnimationTable()) out.emplace(id, cellText(&row, "sourceFile"));
    return out;
}

std::string Config::getAnimalByGood(const std::string& good) const {
    // No index runs from a product back to its animal, so the rows are searched and the first
    // match counts.
    for (const auto& [id, row] : getAnimalTable()) {
        if (cellText(&row, "good") == good) return id;
    }
    return std::string();
}

std::string Config::getTypeFoodByGoods(const std::string& good) const {
    for (const auto& [id, row] : getAnimalTable()) {
        if (cellText(&row, "good") == good) return cellText(&row, "food");
    }
    return std::string();
}

std::string Config::getTypeCoopByAnimal(const std::string& animal) const {
    for (const auto& [id, row] : getCoopTable()) {
        if (cellText(&row, "animal") == animal) return id;
    }
    return std::string();
}

std::string Config::getGoodCoop(const std::string& coop) const {
    const ConfigRow* coopRow = findRow(getCoopTable(), coop);
    // Without this test an unknown coop would go on to search the animals with a name taken from
    // no row.
    if (!coopRow) return std::string();
    return cellText(findRow(getAnimalTable(), cellText(coopRow, "animal")), "good");
}

std::vector<std::string> Config::getAllCoopList() const {
    std::vector<std::string> out;
    for (const auto& entry : getCoopTable()) out.push_back(entry.first);
    return out;
}

int Config::getPriceMachine(const std::string& machine, int n) const {
    // `n` is the number of the machine being bought, counting from 1. The third reads "price3"; if
    // that is 0 the loop tries "price2" and then "price". Numbers above 5 read "price".
    for (;; --n) {
        // This ends the descent for a machine with a base price of 0, which costs no gold. Without
        // it a zero base price would keep the loop going down to negative numbers.
        if (n <= 1 && useAnimalTicket(machine)) return 0;
        if (n < 0) return 0;
        static const char* const tiers[] = {"price2", "price3", "price4", "price5"};
        std::string column = n >= 2 && n <= 5 ? tiers[n - 2] : "price";
        const ConfigRow* row = findRow(getMachineTable(), machine);
        if (!row) {
            // -1 marks a machine that is not known at all, as opposed to one that costs 0. The
            // lobster machine may lack a row because its price comes from the fishing settings.
            if (!isLobsterMachine(machine)) return -1;
            return lobsterPool() ? lobsterPool()->price : 0;
        }
        int price = cellInt(row, column);
        if (price != 0) return price;
        // A blank tier repeats the tier below.
    }
}

int Config::getPriceAnimalWithOwned(const std::string& animal, int owned) const {
    // The tier is the number of coops the owned animals would fill. With a capacity of 6, owning 0
    // to 5 gives "price", 6 to 11 "price2", and 12 or more "price3".
    int capacity = getCapacityByCoop(getTypeCoopByAnimal(animal));
    // No coop houses the animal, or a coop of no room: the first tier.
    int tier = capacity > 0 ? owned / capacity : 0;
    const char* column = tier == 0 ? "price" : tier == 1 ? "price2" : "price3";
    return cellInt(findRow(getAnimalTable(), animal), column);
}

int Config::getMaxPrice(const std::string& id) const {
    auto it = maxPriceByItem.find(id);
    // 10 is the maximum price of an item that no table lists.
    return it == maxPriceByItem.end() ? 10 : it->second;
}

std::vector<std::string> Config::getListToolToMining() const {
    std::vector<std::string> tools;
    // The mine's settings sit in a single row with the key "mine", whose tool column is a list
    // separated by semicolons.
    CStringUtils::split(cellText(findRow(getMineTable(), "mine"), "tool"), ';', tools);
    return tools;
}

int Config::getExpHarvestMineWithType(const std::string& kind) const {
    auto exp = CStringUtils::populateMap(cellText(findRow(getMineTable(), "mine"), "expHarvest"));
    auto it = exp.find(kind);
    return it == exp.end() ? 0 : it->second;
}

// ---- Prices that depend on the farm on screen and the player's holdings ---------------------------

namespace {

int countOnFarm(ModelKind kind, const std::string& id) {
    // Without the hook nothing counts as standing on the farm, so prices fall back to the first
    // tier.
    return Config::features.countOnFarm ? Config::features.countOnFarm(kind, id) : 0;
}

int petsOnFarm(ModelKind kind, const std::string& id) {
    return Config::features.petsOnFarm ? Config::features.petsOnFarm(kind, id) : 0;
}

}  // namespace

int Config::getPriceItem(int modelType, const std::string& id) const {
    // The case labels require modelCode() to stay a constant expression. Kinds whose figures are
    // not in these tables ask the feature hooks instead.
    switch (modelType) {
        case modelCode(ModelKind::Animal):
            return getPriceAnimal(modelType, id);
        case modelCode(ModelKind::Machine):
            // One is added because the price is for the next machine, not for those already
            // standing.
            return getPriceMachine(id, countOnFarm(ModelKind::Machine, id) + 1);
        case modelCode(ModelKind::Deco):
            return featurePrice(ModelKind::Deco, id);
        case modelCode(ModelKind::Field):
            return cellInt(findRow(getFieldTable(), id), "price");
        case modelCode(ModelKind::Coop):
            return cellInt(findRow(getCoopTable(), id), "price");
        case modelCode(ModelKind::FruitTree):
            return cellInt(findRow(getFruitTreeTable(), id), "price");
        case modelCode(ModelKind::PetHouse):
            return cellInt(findRow(getPetHouseTable(), id), "price");
        case modelCode(ModelKind::BeehiveTree):
            return featurePrice(ModelKind::BeehiveTree, id);
        case modelCode(ModelKind::BushFlower):
            return featurePrice(ModelKind::BushFlower, id);
        case modelCode(ModelKind::LobsterMachine):
            return lobsterPool() ? lobsterPool()->price : 0;
        case modelCode(ModelKind::Bee):
            return featurePrice(ModelKind::Bee, id);
        default:
            return 0;
    }
}

int Config::getMaxItemByLevel(const std::string& id) const {
    // The level comes from getCurrentInfo() here but from getMyInfo() in isUnlocked(). It is then
    // brought into the range of the table: 0 counts as 1, and levels above MAX_LEVEL use its row.
    int level = dataMgr ? dataMgr->getCurrentInfo()->getLevel() : 1;
    if (level == 0) level = 1;
    if (level >= MAX_LEVEL) level = MAX_LEVEL;
    const ConfigRow* row = findRow(getLevelTable(), std::to_string(level));
    // An item without a column of its own in the level table is limited to one.
    if (!row || !row->count(id)) return 1;
    return cellInt(row, id);
}

bool Config::isUnlocked(const std::string& id) const {
    int level = dataMgr ? dataMgr->getMyInfo()->getLevel() : 1;
    return level >= getLevelUnlockOfItem(id);
}

int Config::getPriceAnimal(int modelType, const std::string& animal) const {
    const std::optional<ModelKind> kind = modelKindFromCode(modelType);
    // A model code that maps to no kind counts as no animal owned and gives the first price.
    return getPriceAnimalWithOwned(animal, kind ? petsOnFarm(*kind, animal) : 0);
}

// ---- Ruby prices -----------------------------------------------------------------------------------

const ConfigTable& Config::tableByItemType(int itemType) const {
    // Types without a case, including the -1 of an unknown id, are looked up in the product table,
    // where an unknown id then finds no row.
    switch (itemType) {
        case 1:
            return getAnimalTable();
        case 3:
            return getCropTable();
        case 5:
        case 8:
            return getToolTable();
        case 7:
            return getFruitTreeTable();
        case 11:
            return getSeafoodTable();
        default:
            return getProductTable();
    }
}

const ConfigRow* Config::rubyPriceRow(const std::string& id) const {
    int type = getIdStoreByType(id);
    // A good is priced by the animal that produces it.
    return findRow(tableByItemType(type), type == 1 ? getAnimalByGood(id) : id);
}

int Config::calculateGemFromGold(int gold) const {
    long long held = dataMgr ? dataMgr->getMyInfo()->getGold() : 0;
    if (held >= gold) return 0;
    long long missing = gold - held;
    // One ruby covers 15 gold, rounded up: with 100 held and 131 needed, 31 are missing, which
    // gives 2 and 1 for the remainder, so 3. The difference is taken in 64 bits and is at least 1
    // here.
    long long ruby = missing / 15 + (missing % 15 > 0 ? 1 : 0);
    return static_cast<int>(std::max<long long>(ruby, 1));
}

int Config::calculateGemFromGem(int ruby) const {
    int held = dataMgr ? dataMgr->getMyInfo()->getXu() : 0;
    // Missing rubies are counted one for one, so the price is the shortfall itself.
    return held >= ruby ? 0 : sat::sub(ruby, held);
}

int Config::calculateGemFromTicket(const std::string& ticket, int count) const {
    int id = TicketConfig::share()->getId(ticket);
    // An id of 0 or less stands for a ticket the table does not know, and its price is 0.
    if (id <= 0) return 0;
    // Counts come from the server (an order's need, the tickets held): the price is taken in 64 bits.
    const int missing = sat::sub(count, dataMgr ? dataMgr->getTicket(ticket) : 0);
    if (missing <= 0) return 0;
    return std::max(0, sat::mul(missing, TicketConfig::share()->getRubiPrice(id)));
}

// Prices the part of `count` that the player lacks. Gold, rubies, tickets and pickaxes come before
// the table lookup because what the player holds of them is read from other places than the
// inventory.
int Config::calculateGemFromItem(const std::string& id, int count) const {
    if (id == "gold") return calculateGemFromGold(count);
    if (id == "ruby") return calculateGemFromGem(count);
    if (isTicket(id)) return calculateGemFromTicket(id, count);
    if (id == "tool_pickaxe") {
        // Ten pickaxes a ruby, for those the player does not hold yet.
        const int missing = std::max(0, sat::sub(count, dataMgr ? dataMgr->getPickaxeNum() : 0));
        // The price is rounded up: 23 missing pickaxes cost 3 rubies.
        return missing / 10 + (missing % 10 > 0 ? 1 : 0);
    }
    const ConfigRow* row = rubyPriceRow(id);
    if (!row) return 0;
    int held = dataMgr ? dataMgr->getInventory()->getNumByType(id) : 0;
    // Needing 8 with 5 held at an rPrice of 4 costs 12. Holding more than needed makes the product
    // negative, which the maximum turns into 0.
    return std::max(0, sat::mul(sat::sub(count, held), cellInt(row, "rPrice")));
}

// Unlike calculateGemFromItem(), the table lookup at the end prices the full count and does not
// subtract what is held. Gold, rubies and tickets still go by the shortfall.
int Config::calculateGemToBuyItem(const std::string& id, int count) const {
    if (id == "gold") return calculateGemFromGold(count);
    if (id == "ruby") return calculateGemFromGem(count);
    if (isTicket(id)) return calculateGemFromTicket(id, count);
    if (id == "key") return 10;
    const ConfigRow* row = rubyPriceRow(id);
    if (!row) return 0;
    return std::max(0, sat::mul(count, cellInt(row, "rPrice")));
}

// The pricing method is passed as a member pointer, so both map versions share this loop. With
// `log` set, the hook hears of every entry, including those that cost 0; the sum goes through the
// saturating helper.
int Config::priceItems(const std::map<std::string, int>& items, bool log,
                       int (Config::*price)(const std::string&, int) const) const {
    int total = 0;
    for (const auto& [id, count] : items) {
        int ruby = (this->*price)(id, count);
        sat::addTo(total, ruby);
        if (log && features.missingItemBought) features.missingItemBought(id, ruby);
    }
    return total;
}

int Config::calculateGemFromMapItem(const std::map<std::string, int>& items, bool log) const {
    return priceItems(items, log, &Config::calculateGemFromItem);
}

int Config::calculateGemToBuyMapItem(const std::map<std::string, int>& items, bool log) const {
    return priceItems(items, log, &Config::calculateGemToBuyItem);
}

int Config::calculateGemFromTimeOfModel(int modelType, const std::string& id, long remaining) const {
    // Asked first, so an id that is free in the tutorial costs nothing whatever its kind.
    if (freeInTutorial(id)) return 0;
    // `remaining` matters only where rubyForTime() is called. The other kinds have a flat price
    // from their table, however little time is left.
    switch (modelType) {
        case 1:
            return cellInt(findRow(getAnimalTable(), id), "instantPrice");
        case 2:
            return cellInt(findRow(getCropTable(), id), "instantPrice");
        case 5:
            // This is the price of finishing the machine's construction; hurrying a product it
            // makes goes through calculateGemFromTimeOfProduct().
            return cellInt(findRow(getMachineTable(), id), "instantBuild");
        case 8:
            return cellInt(findRow(getFruitTreeTable(), id), "instantPrice");
        case 11:
            return id == "zoo_gate" ? 26 : 0;
        case 23:
            return cellInt(findRow(getMineTable(), id), "rubyQuickFinish");
        case 25:
            return cellInt(findRow(getDockBoatTable(), id), "rubyQuickFinishPlaneDock");
        case 27:
            return rubyForTime(ModelKind::FishingHouse, remaining);
        case 29:
            return rubyForTime(ModelKind::LobsterMachine, remaining);
        case 31:
            return rubyForTime(ModelKind::GuildHouse, remaining);
        case 36:
            // The train table uses the same column name as the dock boat table.
            return cellInt(findRow(getTrainTable(), id), "rubyQuickFinishPlaneDock");
        default:
            return 0;
    }
}

int Config::calculateGemFromTimeOfProduct(const std::string& product, long) const {
    int price = cellInt(findRow(getProductTable(), product), "instantPrice");
    return freeInTutorial(product) ? 0 : price;
}

int Config::calcultateGemExpandSlotMachine(const std::string& machine, int slots) const {
    const ConfigRow* row = findRow(getMachineTable(), machine);
    // The slot count is the machine's from the server: the price is taken in 64 bits.
    const long long extra = static_cast<long long>(slots) - cellInt(row, "initQueueSize") - 1;
    // The first slot beyond the initial queue costs firstExpand, and each further one adds
    // expandInc. With an initial size of 2, a firstExpand of 6 and an expandInc of 3, a slot count
    // of 3 gives 6 and one of 5 gives 6 + 2 * 3 = 12.
    return sat::toInt(extra * cellInt(row, "expandInc") + cellInt(row, "firstExpand"));
}

int Config::getOriginalGold(int level) const {
    // Levels from 60 up share the row "60".
    if (level > 59) level = 60;
    return cellInt(findRow(getLevelTable(), std::to_string(level)), "goldCharge");
}

// Matches the whole id. The level-up lists and loadLevelProducts() use it to leave these machines
// out, so adding an id here also removes that machine from them.
bool Config::isMachineItemFeaturesOpen(const std::string& id) {
    static const char* const ids[] = {"revive_depot", "dynamite_shop", "saw_mill",
                                      "black_smith",  "mini_dairy",    "mini_sugar_mill"};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}
