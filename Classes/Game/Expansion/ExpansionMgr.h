#pragma once
// The land expansion: the map window of 48 x 48 logic tiles (x and y from -16 to 31), the land parts
// of the part table and which of them are still locked on the farm shown, the locked tiles and the
// border pieces drawn on the map, the map-window and locked-land queries that placement, path
// finding and the farm load ask for every tile, the touch selection of a locked part with its expand
// gate, and the unlock of a part. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Expansion/BoundExpansion.h"
#include "Game/Expansion/ExpansionItem.h"
#include "Game/Expansion/PartExpansion.h"
#include "Game/MapObject.h"
#include "SingletonBase.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"

namespace eng {
class Event;
class SpriteBatchNode;
class TouchSet;
}  // namespace eng

class MapLayer;
class Model;

class ExpansionMgr : public SingletonBase {
  public:
    static constexpr int kMinTile = -16;
    static constexpr int kTiles = 48;
    static constexpr const char* kNoSelection = "none";
    static constexpr int kTileBatchZ = -990000;
    static constexpr float kBoundDepth = -900000;
    static constexpr const char* kPartTable = "config/ext/part.csv";
    static constexpr const char* kLinkTable = "config/ext/link.csv";
    // Where the link table is written back, under the writable folder.
    static constexpr const char* kLinkCopy = "common/config/ext/link.csv";

    static ExpansionMgr* shared();
    void destroy() override;
    ~ExpansionMgr() override;

    // The key of a whole tile or corner, laid out as the world's tile keys (rows of 96 keys, y major),
    // so that key order is row order.
    static int tileKey(int x, int y) { return y * 96 + x + 32; }
    // The level a part asks for: 40 for a part numbered above 17, else 22.
    static int requiredLevel(const std::string& partName);

    // --- Tables ---
    void loadData();
    void loadPartData();
    void loadPartData(const std::string& path);
    void loadBoundData();
    void loadBoundData(const std::string& path);
    void saveLinkData();
    void saveLinkData(const std::string& path) const;

    // --- The locked parts of the farm shown ---
    // Locks every part of the table that the list does not name.
    void processDataOpened(const std::vector<std::string>& openedParts);
    void clearAll();
    void createExtension(const std::string& partName);
    void removeExtension(const std::string& partName);
    void createBoundAroundPart(const std::string& partName);
    MapObject* createBound(int key, int linkType, bool vertical);
    void setTileMapExpansion(const std::string& partName);
    void removeTileMapExpansion(const std::string& partName);

    // --- Queries ---
    // -16 <= x < 32 and -16 <= y < 32.
    bool isTileInMap(const eng::Point& tile) const;
    // The tile belongs to a locked part; false outside the map window.
    bool isTileInExpansion(const eng::Point& tile) const;
    // The first and the last tile of a size x size square lie in the map window; locked land does not count.
    bool isObjectInMap(float x, float y, int size) const;
    // A map-layer location inside some locked part.
    bool isInExpansion(const eng::Point& location) const;
    const PartExpansion* getPartData(const std::string& partName) const;
    // Each required item with the part's count, by item id.
    std::map<std::string, int> getRequireToExpandLand(const std::string& partName) const;
    int getGoldRequireToExpandLand(const std::string& partName) const;

    // Opens a locked part at once: its tiles, pieces and costs, then tells the server (9016).
    void doExpandLand(const std::string& partName);

    // --- Touches on the map and the expand gate ---
    void ccTouchesBegan(eng::TouchSet* touches, eng::Event* event);
    void ccTouchesMoved(eng::TouchSet* touches, eng::Event* event);
    void ccTouchesEnded(eng::TouchSet* touches, eng::Event* event);
    // False when the model stands on a locked part: the gate ran for that part instead.
    bool checkSelectModelOnExpansion(Model* model);
    void onActionInPart(const std::string& partName, const eng::Point& screenPoint);

    const std::map<std::string, PartExpansion>& getParts() const { return parts; }
    const std::vector<std::string>& getRequiredItems() const { return requiredItems; }
    const std::map<int, BoundExpansion>& getLinks(bool vertical) const {
        return vertical ? verticalLinks : horizontalLinks;
    }
    const std::vector<std::string>& getLockedParts() const { return lockedParts; }
    const ExpansionItem* getLockedItem(const std::string& partName) const;
    const std::map<int, eng::RefPtr<MapObject>>& getBounds(bool vertical) const {
        return vertical ? verticalBounds : horizontalBounds;
    }
    const std::string& getSelectedPart() const { return selectedPart; }
    // The locked flags of the map window by [x - kMinTile][y - kMinTile], as isTileInExpansion reads them.
    using TileFlags = unsigned char[kTiles][kTiles];
    const TileFlags& getLockedTiles() const { return lockedTiles; }
    eng::SpriteBatchNode* getTileBatch() const { return tileBatch.get(); }

  private:
    ExpansionMgr() = default;
    // The map layer the part geometry is computed on; the geometry is rebuilt when the layer's tile
    // size changes, or first computed when the tables were read before the map existed.
    const MapLayer* syncGeometry();
    void addPart(const std::string& name, PartExpansion part);
    void clearSelection();
    void removeBound(std::map<int, eng::RefPtr<MapObject>>& bounds, int key);
    void ensureTileBatch(MapLayer* layer);
    ExpansionItem* lockedItem(const std::string& partName) const;

    static ExpansionMgr* instance;

    std::map<int, eng::RefPtr<MapObject>> verticalBounds;
    std::map<int, eng::RefPtr<MapObject>> horizontalBounds;
    std::map<int, BoundExpansion> verticalLinks;
    std::map<int, BoundExpansion> horizontalLinks;
    std::map<std::string, PartExpansion> parts;
    std::vector<std::string> lockedParts;
    std::map<std::string, std::unique_ptr<ExpansionItem>> lockedItems;
    std::vector<std::string> requiredItems;
    ExpansionItem* selectedItem = nullptr;
    std::string selectedPart = kNoSelection;
    eng::RefPtr<eng::SpriteBatchNode> tileBatch;
    unsigned char lockedTiles[kTiles][kTiles] = {};
    eng::Size geometryTileSize;
};
