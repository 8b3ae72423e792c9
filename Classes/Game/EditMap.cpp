/*
 * Keeps an editable copy of the farm layout and writes it out as text. One buffer, layout, holds
 * one record per tile, is loaded from CSV by start and goes back to CSV through save. The other,
 * jsonBuffer, groups records by type and goes with landOpen into a JSON file. Loading, the model
 * pushes and the CSV save do nothing unless enabled is set.
 */
#include "Game/EditMap.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Game/Model.h"
#include "Utility/ACSVParser.h"
#include "Utility/ScreenUtils.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace {
const char* const kLayoutFile = "config/editMapConfig.csv";
const char* const kNeighbourFile = "common/config/vozozMap.json";

// Replaces the whole file under the writable path, making its folders first. A failure to open it
// is not reported to the caller.
void writeFile(const std::string& name, const std::string& text) {
    const std::filesystem::path path = eng::FileUtils::getInstance().getWritablePath() + name;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << text;
}

// JSON string contents: the type ids are package data, but quotes and controls must not break the file.
std::string escapeJson(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}
}  // namespace

// The underscore keeps tiles apart: (1, 23) gives "1_23" and (12, 3) gives "12_3".
std::string EditMap::getKey(int x, int y) {
    char key[32];
    std::snprintf(key, sizeof key, "%d_%d", x, y);
    return key;
}

void EditMap::start() {
    if (!enabled) return;
    acsvparser::ACSVParser parser;
    // Row 0 holds the column names and row 1 their types, the same two lines toCsv writes first.
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    if (!parser.ParseFile(ScreenUtils::fileCommon(kLayoutFile), acsvparser::ACSVParser::ENCODING_ANSI,
                          true)) {
        std::cout << "Failed to parse file!" << std::endl;
        return;
    }
    // Cleared only after a successful parse, so a bad file leaves the present layout alone.
    layout.clear();
    for (unsigned int row = 0; row < parser.GetRowCount(); ++row) {
        itemMap record;
        record.x = parser.GetContentForHeaderAt("x", row).GetInt();
        record.y = parser.GetContentForHeaderAt("y", row).GetInt();
        record.type = parser.GetContentForHeaderAt("type", row).GetInt();
        record.typeId = parser.GetContentForHeaderAt("typeId", row).GetString();
        record.width = parser.GetContentForHeaderAt("width", row).GetInt();
        record.height = parser.GetContentForHeaderAt("height", row).GetInt();
        // If two rows name the same tile, emplace keeps the first; pushInBuffer, by contrast,
        // replaces the record.
        layout.emplace(getKey(record.x, record.y), record);
    }
}

std::vector<itemMap> EditMap::getItemList() const {
    std::vector<itemMap> items;
    items.reserve(layout.size());
    for (const auto& entry : layout) items.push_back(entry.second);
    return items;
}

void EditMap::pushInBuffer(const itemMap& record) {
    layout[getKey(record.x, record.y)] = record;
}

// A moved model is filed under its new tile, so its old entry must be erased with the old
// coordinates. An unknown tile is no error.
void EditMap::clearItemOnBuffer(int x, int y) {
    layout.erase(getKey(x, y));
}

// Positions and sizes are cut to whole tiles. The model must not be null; the callers check that.
itemMap EditMap::recordOf(Model* model) {
    itemMap record;
    record.x = static_cast<int>(model->getPosLogic().x);
    record.y = static_cast<int>(model->getPosLogic().y);
    record.width = static_cast<int>(model->getArea().width);
    record.height = static_cast<int>(model->getArea().height);
    record.type = model->getType();
    record.typeId = model->getTypeId();
    return record;
}

void EditMap::pushModelToBuffer(Model* model) {
    if (enabled && model) pushInBuffer(recordOf(model));
}

// A silo at (3, 4) gives the row "3,4,9,silo,2,2". Line breaks go between rows, so the text has
// none after the last.
std::string EditMap::toCsv() const {
    std::string text = "x,y,type,typeId,width,height\nint,int,int,string,int,int\n";
    bool first = true;
    for (const auto& entry : layout) {
        const itemMap& r = entry.second;
        eng::log("%d,%d,%d,%s,%d,%d", r.x, r.y, r.type, r.typeId.c_str(), r.width, r.height);
        if (!first) text += "\n";
        first = false;
        text += std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.type) + "," +
                r.typeId + "," + std::to_string(r.width) + "," + std::to_string(r.height);
    }
    return text;
}

void EditMap::save() {
    if (enabled) writeFile(kLayoutFile, toCsv());
}

void EditMap::pushModelToBufferJson(Model* model) {
    if (!enabled || !model) return;
    itemMap record = recordOf(model);
    // Appended without a tile check, so pushing a model twice writes it twice, unlike in layout.
    jsonBuffer[record.type].push_back(record);
}

void EditMap::pushIdToJson(int type, const std::string& typeId, int x, int y) {
    if (!enabled) return;
    itemMap record;
    record.type = type;
    record.typeId = typeId;
    record.x = x;
    record.y = y;
    jsonBuffer[type].push_back(record);
}

// Gives, for example, {"landOpen":[1,2],"model":{"9":[{ "x":3,"y":4,"typeId":"silo"}]}}. Land
// entries are written without quotes, so each must already be a valid JSON value. Width and height
// are left out, which is why pushIdToJson need not set them.
std::string EditMap::toJson() const {
    std::string text = "{\"landOpen\":[";
    bool first = true;
    for (const std::string& land : landOpen) {
        if (!first) text += ",";
        first = false;
        text += land;
    }
    text += "],\"model\":{";
    first = true;
    for (const auto& kind : jsonBuffer) {
        if (!first) text += ",";
        first = false;
        text += "\"" + std::to_string(kind.first) + "\":[";
        bool firstRecord = true;
        for (const itemMap& r : kind.second) {
            if (!firstRecord) text += ",";
            firstRecord = false;
            text += "{ \"x\":" + std::to_string(r.x) + ",\"y\":" + std::to_string(r.y) + ",\"typeId\":\"" +
                    escapeJson(r.typeId) + "\"}";
        }
        text += "]";
    }
    text += "}}";
    return text;
}

// The buffer is not emptied here, so a later save writes the earlier records again along with new
// ones.
void EditMap::saveJsonfile() {
    writeFile(kNeighbourFile, toJson());
}
