/*
 * Keeps the land parts that are still locked and handles taps on them. Tables give each part its
 * outline and price and each border edge its picture type; processDataOpened then locks the
 * table's parts that are not listed as opened. The names, items, tile grid and border pieces
 * describe the same set of parts, so createExtension and removeExtension change them together. A
 * touch selects a part, its release runs the checks of onActionInPart, and doExpandLand charges
 * the price, unlocks the part and sends the request.
 */
#include "Game/Expansion/ExpansionMgr.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "Effect/EffectMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Expansion/GuiExpansion.h"
#include "Game/Expansion/net/SendExpandLand.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/MapObject.h"
#include "Game/Model.h"
#include "Gui/GUIMgr.h"
#include "Network/SendPacket.h"
#include "Utility/ACSVParser.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchSet.h"

namespace {

// Outline corners further out than this are a broken table: they would make the tile scan huge.
constexpr int kMaxCorner = 96;
constexpr int kAchievementExpand = 23;

MapLayer* currentMapLayer() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

// The floor keeps negative tiles apart: -0.5 lies in tile -1, while a plain cast would give 0.
// Subtracting kMinTile puts the window's first tile at index 0; callers test isTileInMap first, as
// the result is not checked against the grid.
int gridIndex(float v) {
    return static_cast<int>(std::floor(v)) - ExpansionMgr::kMinTile;
}

// The limit is inclusive on both axes: a corner at -96 passes, one at 97 fails.
bool isSaneCorner(const eng::Point& v) {
    return std::fabs(v.x) <= kMaxCorner && std::fabs(v.y) <= kMaxCorner;
}

// Falls back to the path as given when the file search finds nothing. Callers treat a null result
// as an empty table.
std::unique_ptr<acsvparser::ACSVParser> readTable(const std::string& path) {
    const std::string full =
        eng::FileUtils::getInstance().fullPathForFilename(ScreenUtils::fileCommon(path.c_str()));
    return Utility::readFileCSV(full.empty() ? path : full);
}

void showText(const eng::Point& screenPoint, const std::string& text) {
    if (effMgr) effMgr->addEffText(screenPoint, text, 0);
}

}  // namespace

ExpansionMgr* ExpansionMgr::instance = nullptr;

ExpansionMgr* ExpansionMgr::shared() {
    if (!instance) {
        // The instance is set before loadData, so a call to shared() made while loading gets this
        // object instead of starting a second load.
        instance = new ExpansionMgr();
        instance->loadData();
        instance->autoDestroy();
    }
    return instance;
}

void ExpansionMgr::destroy() {
    delete instance;
    instance = nullptr;
    eng::log("expansion mgr");
}

ExpansionMgr::~ExpansionMgr() {
    clearAll();
    if (tileBatch) tileBatch->removeFromParentAndCleanup(true);
}

// Takes the leading digits of the name as a number: 17 gives level 22 and 18 gives 40, while a
// name without leading digits counts as 0 and gives 22. The loop stops once the number passes 17,
// so a long name cannot overflow it.
int ExpansionMgr::requiredLevel(const std::string& partName) {
    long number = 0;
    for (char c : partName) {
        if (c < '0' || c > '9' || number > 17) break;
        number = number * 10 + (c - '0');
    }
    return number > 17 ? 40 : 22;
}

// --- Tables ---

void ExpansionMgr::loadData() {
    // The link copy is written from the maps loadBoundData fills, so it comes last.
    loadPartData();
    loadBoundData();
    saveLinkData();
}

void ExpansionMgr::loadPartData() {
    loadPartData(kPartTable);
}

void ExpansionMgr::loadPartData(const std::string& path) {
    requiredItems.clear();
    parts.clear();
    // The emptied size makes the closing syncGeometry refresh the new parts even when the map's
    // tile size has not changed.
    geometryTileSize = eng::Size();
    std::unique_ptr<acsvparser::ACSVParser> table = readTable(path);
    if (!table) return;
    const unsigned rows = table->GetRowCount();
    for (unsigned i = 0; i < 3 && i < rows; ++i) {
        const std::string item = table->GetContentForHeaderAt("itemRequire", i).GetString();
        if (!item.empty()) requiredItems.push_back(item);  // an empty cell asks for no item
    }
    // A part spans several rows: the first holds its name and costs, and each row adds one corner.
    // Name cells of 5, empty, empty, 6 give part 5 three corners before part 6 starts.
    std::string name;
    PartExpansion current;
    for (unsigned i = 0; i < rows; ++i) {
        const std::string cell = table->GetContentForHeaderAt("part", i).GetString();
        if (!cell.empty()) {
            name = cell;
            current.countNeed = table->GetContentForHeaderAt("countNeed", i).GetInt();
            current.goldNeed = table->GetContentForHeaderAt("goldNeed", i).GetInt();
        }
        current.vertices.emplace_back(static_cast<float>(table->GetContentForHeaderAt("x", i).GetInt()),
                                      static_cast<float>(table->GetContentForHeaderAt("y", i).GetInt()));
        // Looking one row ahead finds the end of a part. It reads column 0 rather than a header,
        // so the part names must stay in the table's first column.
        const bool last = i + 1 == rows || !table->GetContentAt(i + 1, 0).GetString().empty();
        if (!last) continue;
        addPart(name, std::move(current));
        current = PartExpansion();
        name.clear();
    }
    syncGeometry();
}

void ExpansionMgr::addPart(const std::string& name, PartExpansion part) {
    if (name.empty() || parts.count(name)) return;  // the first part of a name wins
    // One bad corner drops the whole part, which then cannot be locked, as createExtension ignores
    // names not in parts.
    if (!std::all_of(part.vertices.begin(), part.vertices.end(), isSaneCorner)) {
        eng::log("expansion part %s has a corner outside the map, dropped", name.c_str());
        return;
    }
    parts.emplace(name, std::move(part));
}

void ExpansionMgr::loadBoundData() {
    loadBoundData(kLinkTable);
}

void ExpansionMgr::loadBoundData(const std::string& path) {
    verticalLinks.clear();
    horizontalLinks.clear();
    std::unique_ptr<acsvparser::ACSVParser> table = readTable(path);
    if (!table) return;
    for (unsigned i = 0; i < table->GetRowCount(); ++i) {
        BoundExpansion link;
        link.linkType = table->GetContentForHeaderAt("link_type", i).GetInt();
        link.x = table->GetContentForHeaderAt("x", i).GetInt();
        link.y = table->GetContentForHeaderAt("y", i).GetInt();
        // Each direction has its own map, so a vertical and a horizontal edge may start at the
        // same corner. Within one map a repeated corner keeps its first link, as emplace does not
        // overwrite.
        const bool vertical = table->GetContentForHeaderAt("isVertical", i).GetInt() > 0;
        (vertical ? verticalLinks : horizontalLinks).emplace(tileKey(link.x, link.y), link);
    }
}

void ExpansionMgr::saveLinkData() {
    saveLinkData(eng::FileUtils::getInstance().getWritablePath() + kLinkCopy);
}

void ExpansionMgr::saveLinkData(const std::string& path) const {
    // A directory error needs no handling of its own, since the open below then fails and ends the
    // save.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return;  // the copy is only for the map editor: lost silently
    out << "link_type,x,y,isVertical\nint,int,int,int";
    for (const auto* links : {&verticalLinks, &horizontalLinks}) {
        const char* flag = links == &verticalLinks ? "1" : "0";
        for (const auto& entry : *links)
            out << '\n'
                << entry.second.linkType << ',' << entry.second.x << ',' << entry.second.y << ',' << flag;
    }
}

// Parts are refreshed only when the tile size differs from the last one used, so a call on each
// touch costs little. Without a map it returns null and leaves the refresh to a later call.
const MapLayer* ExpansionMgr::syncGeometry() {
    const MapLayer* layer = currentMapLayer();
    if (!layer) return nullptr;
    if (layer->getTileSize() == geometryTileSize) return layer;
    geometryTileSize = layer->getTileSize();
    for (auto& entry : parts) entry.second.refresh(*layer);
    return layer;
}

// --- The locked parts ---

void ExpansionMgr::processDataOpened(const std::vector<std::string>& openedParts) {
    // Geometry comes first because createExtension places tiles and borders from it. clearAll then
    // drops the former set, which lets this run again with another list.
    syncGeometry();
    clearAll();
    std::vector<std::string> locked;
    for (const auto& entry : parts) locked.push_back(entry.first);
    // With parts 1, 2 and 3 in the table and 2 opened, 1 and 3 are locked. An opened name that the
    // table lacks is ignored.
    for (const std::string& open : openedParts) {
        auto it = std::find(locked.begin(), locked.end(), open);
        if (it != locked.end()) locked.erase(it);
    }
    for (const std::string& name : locked) createExtension(name);
}

void ExpansionMgr::clearAll() {
    // The selection goes first: selectedItem points to an item owned by lockedItems, and unSelect
    // needs it alive. The tables and the tile batch are kept for the next set of parts.
    clearSelection();
    std::fill(&lockedTiles[0][0], &lockedTiles[0][0] + kTiles * kTiles, 0);
    for (auto& entry : lockedItems) entry.second->remove();
    lockedItems.clear();
    lockedParts.clear();
    for (auto* bounds : {&verticalBounds, &horizontalBounds}) {
        for (auto& entry : *bounds) entry.second->removeFromParentAndCleanup(true);
        bounds->clear();
    }
}

void ExpansionMgr::ensureTileBatch(MapLayer* layer) {
    if (!tileBatch) {
        // Room for one sprite on each tile of the window.
        tileBatch = eng::SpriteBatchNode::create(ScreenUtils::fileFull("game_map.png"), kTiles * kTiles);
        if (!tileBatch) {
            eng::log("expansion: the map picture game_map.png cannot be loaded");
            return;
        }
        tileBatch->setPosition(eng::Point(0, 0));
    }
    // The batch follows the map it draws on, should the world have been made again.
    if (layer && tileBatch->getParent() != layer) {
        // No cleanup here, as the batch only changes its parent and stays in use.
        tileBatch->removeFromParentAndCleanup(false);
        layer->addChild(tileBatch, kTileBatchZ);
    }
}

void ExpansionMgr::createExtension(const std::string& partName) {
    // A name missing from the tables or locked already is ignored, so a repeated call does not
    // double the sprites or the entry in lockedParts.
    if (!parts.count(partName) || lockedItems.count(partName)) return;
    // The batch has to exist before initData, which adds the tile sprites to it.
    ensureTileBatch(currentMapLayer());
    lockedParts.push_back(partName);
    auto item = std::make_unique<ExpansionItem>();
    item->initData(partName, tileBatch);
    item->unSelect();
    lockedItems.emplace(partName, std::move(item));
    createBoundAroundPart(partName);
    setTileMapExpansion(partName);
}

void ExpansionMgr::createBoundAroundPart(const std::string& partName) {
    const PartExpansion* part = getPartData(partName);
    MapLayer* layer = currentMapLayer();
    if (!part || !layer) return;
    struct Side {
        const std::map<int, BoundExpansion>& edges;
        const std::map<int, BoundExpansion>& links;
        std::map<int, eng::RefPtr<MapObject>>& bounds;
        bool vertical;
    };
    for (const Side& side : {Side{part->horizontalEdges, horizontalLinks, horizontalBounds, false},
                             Side{part->verticalEdges, verticalLinks, verticalBounds, true}}) {
        for (const auto& edge : side.edges) {
            const int key = edge.first;
            auto link = side.links.find(key);
            // Neighbours share an edge key, so the first part to reach an edge places the piece
            // and the second skips it. An edge without a link gets none.
            if (side.bounds.count(key) || link == side.links.end()) continue;
            MapObject* piece = createBound(key, link->second.linkType, side.vertical);
            if (!piece) continue;
            piece->setPosition(layer->logicToLocation(
                eng::Point(static_cast<float>(link->second.x), static_cast<float>(link->second.y))));
            piece->setVertexZ(kBoundDepth);
            side.bounds.emplace(key, piece);
        }
    }
}

MapObject* ExpansionMgr::createBound(int, int linkType, bool vertical) {
    // Link types count from 0 and the sprite names from 1: type 0 uses bound_1.
    const ConfigMapSprite* row =
        config ? config->getConfigSprite("bound_" + std::to_string(linkType + 1)) : nullptr;
    MapLayer* layer = currentMapLayer();
    if (!row || !layer) return nullptr;
    auto* piece = new MapObject();  // handed over autoreleased, like every map object
    if (!piece->init(row)) return nullptr;
    // Both directions share one picture, mirrored for horizontal edges.
    piece->setFlipX(!vertical);
    layer->addChild(piece);
    return piece;
}

void ExpansionMgr::setTileMapExpansion(const std::string& partName) {
    const PartExpansion* part = getPartData(partName);
    if (!part) return;
    for (const eng::Point& tile : part->tiles) {
        if (isTileInMap(tile)) lockedTiles[gridIndex(tile.x)][gridIndex(tile.y)] = 1;
    }
}

// Grid cells are marks, not counts, so clearing a part's tiles relies on locked parts having no
// tile in common.
void ExpansionMgr::removeTileMapExpansion(const std::string& partName) {
    const PartExpansion* part = getPartData(partName);
    if (!part) return;
    for (const eng::Point& tile : part->tiles) {
        if (isTileInMap(tile)) lockedTiles[gridIndex(tile.x)][gridIndex(tile.y)] = 0;
    }
}

void ExpansionMgr::removeBound(std::map<int, eng::RefPtr<MapObject>>& bounds, int key) {
    auto it = bounds.find(key);
    if (it == bounds.end()) return;
    it->second->removeFromParentAndCleanup(true);
    bounds.erase(it);
}

void ExpansionMgr::removeExtension(const std::string& partName) {
    // The highlight is taken back while the item still exists; the erase below destroys it.
    if (selectedPart == partName) clearSelection();
    auto item = lockedItems.find(partName);
    if (item != lockedItems.end()) {
        item->second->remove();
        lockedItems.erase(item);
    }
    removeTileMapExpansion(partName);
    // The name must leave lockedParts before stillNeeded runs, or the part would count as its own
    // neighbour and keep its whole border.
    auto name = std::find(lockedParts.begin(), lockedParts.end(), partName);
    if (name != lockedParts.end()) lockedParts.erase(name);
    const PartExpansion* part = getPartData(partName);
    if (!part) return;
    // With A and B side by side, opening A leaves the piece on their common edge, and opening B
    // later removes it.
    auto stillNeeded = [this](int key, bool vertical) {
        for (const std::string& other : lockedParts) {
            const PartExpansion* p = getPartData(other);
            if (p && (vertical ? p->isNeedVerticalBound(key) : p->isNeedHorizonalBound(key))) return true;
        }
        return false;
    };
    for (const auto& edge : part->verticalEdges)
        if (!stillNeeded(edge.first, true)) removeBound(verticalBounds, edge.first);
    for (const auto& edge : part->horizontalEdges)
        if (!stillNeeded(edge.first, false)) removeBound(horizontalBounds, edge.first);
}

// --- Queries ---

bool ExpansionMgr::isTileInMap(const eng::Point& tile) const {
    // The upper bound is exclusive, so a tile that passes also gives a valid index into the grid.
    return tile.x >= kMinTile && tile.x < kMinTile + kTiles && tile.y >= kMinTile &&
           tile.y < kMinTile + kTiles;
}

bool ExpansionMgr::isTileInExpansion(const eng::Point& tile) const {
    if (!isTileInMap(tile)) return false;
    return lockedTiles[gridIndex(tile.x)][gridIndex(tile.y)] != 0;
}

bool ExpansionMgr::isObjectInMap(float x, float y, int size) const {
    // An object of size 3 at x 4 covers tiles 4 to 6, hence size - 1. The window is a rectangle,
    // so two opposite corners inside mean the whole square is inside.
    const float last = static_cast<float>(size - 1);
    return isTileInMap(eng::Point(x, y)) && isTileInMap(eng::Point(x + last, y + last));
}

// Tests a map location against the locked outlines, whereas isTileInExpansion looks a tile up in
// the grid.
bool ExpansionMgr::isInExpansion(const eng::Point& location) const {
    for (const std::string& name : lockedParts) {
        const PartExpansion* part = getPartData(name);
        if (part && part->isContainPoint(location)) return true;
    }
    return false;
}

// The pointer holds until parts is cleared, since std::map does not move its entries.
// ExpansionItem keeps one, so parts must not be reloaded under items still in use.
const PartExpansion* ExpansionMgr::getPartData(const std::string& partName) const {
    auto it = parts.find(partName);
    return it == parts.end() ? nullptr : &it->second;
}

std::map<std::string, int> ExpansionMgr::getRequireToExpandLand(const std::string& partName) const {
    std::map<std::string, int> required;
    const PartExpansion* part = getPartData(partName);
    if (!part) return required;
    // The same number is asked of each item: three items with a countNeed of 2 mean 2 of each. An
    // item named twice still counts once.
    for (const std::string& item : requiredItems) required.emplace(item, part->countNeed);
    return required;
}

int ExpansionMgr::getGoldRequireToExpandLand(const std::string& partName) const {
    const PartExpansion* part = getPartData(partName);
    return part ? part->goldNeed : 0;
}

ExpansionItem* ExpansionMgr::lockedItem(const std::string& partName) const {
    auto it = lockedItems.find(partName);
    return it == lockedItems.end() ? nullptr : it->second.get();
}

const ExpansionItem* ExpansionMgr::getLockedItem(const std::string& partName) const {
    return lockedItem(partName);
}

// --- Unlock ---

void ExpansionMgr::doExpandLand(const std::string& partName) {
    ExpansionItem* item = lockedItem(partName);
    // Only a part locked on the farm shown can be bought: a second tap must not charge again.
    if (!item) {
        eng::log("expansion: part %s is not locked here, not opened again", partName.c_str());
        return;
    }
    // Plays before removeExtension, which destroys the item; the pointer must not be used after
    // that call.
    item->playEffectUnlock();
    const std::map<std::string, int> costs = getRequireToExpandLand(partName);
    const int gold = getGoldRequireToExpandLand(partName);
    removeExtension(partName);
    if (dataMgr) {
        // Items and gold are taken locally as negative additions before the request goes out,
        // without waiting for an answer.
        for (const auto& [itemId, count] : costs) dataMgr->addItemInventory(itemId, -count, true);
        dataMgr->addGold(-gold);
    }
    AchivementMgr::getInstance()->updateAchivement(kAchievementExpand, 1, -1);
    SendExpandLand request;
    request.partName = partName;
    request.putData();
    sendRequest(request);
}

// --- Touches and the expand gate ---

void ExpansionMgr::clearSelection() {
    // Both fields change together: selectedItem is meaningful only while selectedPart names a
    // part.
    if (selectedPart != kNoSelection && selectedItem) selectedItem->unSelect();
    selectedPart = kNoSelection;
    selectedItem = nullptr;
}

void ExpansionMgr::ccTouchesBegan(eng::TouchSet* touches, eng::Event*) {
    eng::Touch* touch = touches ? touches->anyObject() : nullptr;
    const MapLayer* layer = syncGeometry();
    // Touches on another player's farm select nothing.
    if (!touch || !layer || !dataMgr || !dataMgr->isMyFarm()) return;
    clearSelection();
    const eng::Point location = layer->screenToLocation(Model::screenPointOf(touch));
    // The first match in lockedParts order wins, and the search uses the outline, not the tile
    // grid.
    for (const std::string& name : lockedParts) {
        const PartExpansion* part = getPartData(name);
        ExpansionItem* item = lockedItem(name);
        if (!part || !item || !part->isContainPoint(location)) continue;
        item->onSelect();
        selectedItem = item;
        selectedPart = name;
        return;
    }
}

// A move drops the selection, so a drag across the map ends without an action in ccTouchesEnded.
void ExpansionMgr::ccTouchesMoved(eng::TouchSet*, eng::Event*) {
    clearSelection();
}

void ExpansionMgr::ccTouchesEnded(eng::TouchSet* touches, eng::Event*) {
    if (selectedPart == kNoSelection) return;
    eng::Touch* touch = touches ? touches->anyObject() : nullptr;
    // The part is the one pressed, not looked up again at the release point, which only places a
    // message. The copy keeps the name whatever the action does to the selection.
    const std::string name = selectedPart;
    if (touch) onActionInPart(name, Model::screenPointOf(touch));
    clearSelection();
}

// Returns true when no locked part holds the model's tile, and also without a model or a map.
// False means the tap has been answered here through onActionInPart, at the model's place on the
// screen.
bool ExpansionMgr::checkSelectModelOnExpansion(Model* model) {
    const MapLayer* layer = syncGeometry();
    if (!model || !layer) return true;
    for (const std::string& name : lockedParts) {
        const PartExpansion* part = getPartData(name);
        ExpansionItem* item = lockedItem(name);
        if (!part || !item || !part->isContainTile(model->getPosLogic(), *layer)) continue;
        selectedItem = item;
        selectedPart = name;
        onActionInPart(name, layer->locationToScreen(model->getPosition()));
        // Reset by hand rather than through clearSelection, as onSelect was not called and there
        // is no highlight to take back.
        selectedPart = kNoSelection;
        selectedItem = nullptr;
        return false;
    }
    return true;
}

void ExpansionMgr::onActionInPart(const std::string& partName, const eng::Point& screenPoint) {
    // The level is tested before the neighbouring land: for part 18 a level 30 player gets the
    // text with 40 in it, wherever the part lies. Missing player data counts as too low a level.
    const int level = requiredLevel(partName);
    if (!dataMgr || dataMgr->getMyInfo()->getLevel() < level) {
        std::string text = CCLocalizedString("text_need_level_expand_land", "text_need_level_expand_land");
        // A text without the place holder is shown as it is rather than blank.
        for (size_t at = text.find("@@"); at != std::string::npos; at = text.find("@@", at))
            text.replace(at, 2, std::to_string(level));
        showText(screenPoint, text);
        return;
    }
    // Land is opened outwards from what is open already: only a part with a lane tile on open land
    // brings up the expansion window, and the rest get the text below.
    const ExpansionItem* item = lockedItem(partName);
    if (item && item->isConnectWithLane()) {
        if (guiMgr && guiMgr->expansion) guiMgr->expansion->show(partName);
        return;
    }
    showText(screenPoint, CCLocalizedString("text_need_link_other_land", "text_need_link_other_land"));
}
