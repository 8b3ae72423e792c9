/*
 * Decodes a mine map message into a fixed square of cell records plus timers, entrance, chest list
 * and pickaxe count. readData() has to follow the sending order: cells come first, then monsters
 * and chests, which add to those cells by coordinate. Call it once per object, because gifts,
 * chestCells and giftLeft are added to and nothing here clears them.
 */
#include "Game/MineBox/net/ReceiveMineMapData.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "Utility/BoundedJson.h"
#include "Utility/CStringUtils.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

namespace {
// Type, hits done, hits total.
constexpr int kCellBytes = 1 + 1 + 4;
// Food text, active, x, y.
constexpr int kMonsterBytes = 2 + 1 + 4 + 4;
// Contents text, x, y.
constexpr int kChestBytes = 2 + 4 + 4;
}  // namespace

ReceiveMineMapData::ReceiveMineMapData(const char* payload, int length)
    : CPacket(payload, length), cells(static_cast<size_t>(kMaxSide * kMaxSide)) {
    for (int x = 0; x < kMaxSide; ++x)
        for (int y = 0; y < kMaxSide; ++y)
            cell(x, y)->setPosLogic(eng::Point(static_cast<float>(x), static_cast<float>(y)));
}

MineGridItem* ReceiveMineMapData::cell(int x, int y) {
    if (x < 0 || y < 0 || x >= kMaxSide || y >= kMaxSide) return nullptr;
    // Indexed by the full side, not the sent height, so a cell keeps its place whatever the map's
    // size.
    return &cells[static_cast<size_t>(x * kMaxSide + y)];
}

const MineGridItem* ReceiveMineMapData::getCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= kMaxSide || y >= kMaxSide) return nullptr;
    return &cells[static_cast<size_t>(x * kMaxSide + y)];
}

void ReceiveMineMapData::readChest(const std::string& contents, MineGridItem* record) {
    // The raw text is kept even when it is not a JSON object; the gift list then gains nothing.
    record->setFoodRequired(contents);
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, contents) || !doc.IsObject()) return;
    for (const auto& member : doc.GetObject()) {
        if (!member.value.IsInt()) continue;
        const std::string item(member.name.GetString(), member.name.GetStringLength());
        // The contents go to storage and name the pictures the popup shows.
        if (!CStringUtils::isItemId(item) || member.value.GetInt() <= 0) {
            eng::log("mine chest entry with an unusable item id or a count below one, left out");
            continue;
        }
        record->getGifts().emplace_back(item, member.value.GetInt());
    }
}

void ReceiveMineMapData::readData() {
    parseHeader();
    gateBuildSince = static_cast<int>(getLong());
    arrivalTime = static_cast<int>(getLong());
    departureTime = static_cast<int>(getLong());
    entranceX = getInt();
    entranceY = getInt();
    width = std::max(0, getShort());
    height = std::max(0, getShort());
    const int cellCount = boundedCount(width * height, kCellBytes);
    for (int i = 0; i < cellCount; ++i) {
        const int type = getByte();
        const int done = getByte();
        const int total = getInt();
        // Cells arrive column by column: with height 5, i = 7 is x 1, y 2. The fields are read
        // before the range check, so skipping a cell outside the square does not shift the ones
        // after it.
        MineGridItem* record = height > 0 ? cell(i / height, i % height) : nullptr;
        if (!record) continue;
        record->setType(type);
        record->setNumberTotal(total);
        // Hits left: 2 done of 5 gives 3, and 4 done of 3 gives 0 instead of -1.
        record->setNumberRequired(std::max(0, sat::sub(total, done)));
    }
    const int monsters = boundedCount(getShort(), kMonsterBytes);
    for (int i = 0; i < monsters; ++i) {
        std::string food = getString();
        const bool active = getBool();
        const int x = getInt();
        const int y = getInt();
        if (MineGridItem* record = cell(x, y)) {
            // The food goes to storage and names the popup's picture: a monster without a usable one
            // cannot be fed.
            if (keepItemId(food, "monster food")) record->setFoodRequired(food);
            record->setActive(active);
        }
    }
    const int chests = boundedCount(getShort(), kChestBytes);
    for (int i = 0; i < chests; ++i) {
        std::string contents = getString();
        const int x = getInt();
        const int y = getInt();
        MineGridItem* record = cell(x, y);
        if (!record) continue;
        readChest(contents, record);
        chestCells.emplace_back(static_cast<float>(x), static_cast<float>(y));
        // Relies on the hits set by the cell loop above. An opened chest has none left, so it
        // stays in chestCells but is not counted here.
        if (record->getNumberRequired() != 0) ++giftLeft;
    }
    // Has to be read although unused, or driveIn and everything after it would come from the wrong
    // bytes.
    unusedValue = getInt();
    driveIn = getBool();
    // Dirt, monsters and chests with no hits left count as cleared and become floor.
    for (MineGridItem& record : cells)
        if ((record.isDat() || record.isMonster() || record.isGiftBox()) && record.getNumberRequired() == 0)
            record.setType(MineGridItem::kFloor);
    unusedFlag = getBool();
    pickaxes = getInt();
    tutorialStep = getByte();
}
