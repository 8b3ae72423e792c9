#pragma once
// The layer the mine map is drawn on: a pan and pinch-zoom layer over a plain square grid of cells (not
// the farm's diamonds), with a tiled rock wall behind the 32-cell board and a field of clouds in front
// of it, over the board and 5 cells beyond each edge. Cell (x, y) covers (x, y) .. (x + 1, y + 1) times
// the tile size, x to the right and y upwards. It converts between cells ("logic"), layer points
// ("location") and the screen, and moves the view to a cell.
//
// Its content lies on three board layers (wall, cells, clouds) that draw only what the view area
// shows, so a frame costs the visible squares, not the whole board.
#include <vector>

#include "Game/CLayerPinchZoom.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"

namespace eng {
class Sprite;
}

class GridContainer;
class MineBoardLayer;
class MineMapSprite;

class MineMap : public CLayerPinchZoom {
  public:
    static constexpr int kCloudSide = 42;  // cells -5 .. 36
    static constexpr int kBorder = 5;
    static constexpr float kMaxZoom = 1.5f;
    static constexpr float kMinZoom = 0.5f;
    static constexpr int kCloudZOrder = 2048;

    ENG_CREATE_FUNC(MineMap)

    bool init() override;
    void onEnter() override;
    void draw(eng::Renderer*, const eng::AffineTransform&) override {}
    void ccTouchesBegan(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesMoved(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesEnded(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesCancelled(eng::TouchSet* touches, eng::Event* event) override;

    virtual eng::Size getMapSize() const { return mapSize; }
    virtual void setMapSize(const eng::Size& size) { mapSize = size; }
    virtual eng::Size getTileSize() const { return tileSize; }
    virtual void setTileSize(const eng::Size& size) { tileSize = size; }
    virtual eng::Node* getMap() const { return map; }
    virtual void setMap(eng::Node* node) { map = node; }
    virtual eng::Point getMapOffset() const { return mapOffset; }
    virtual void setMapOffset(const eng::Point& offset) { mapOffset = offset; }

    eng::Point logicToLocation(const eng::Point& p) const;
    eng::Point locationToLogic(const eng::Point& p) const;
    eng::Point logicToScreen(const eng::Point& p) const;
    eng::Point screenToLogic(const eng::Point& p) const;
    eng::Point screenToTileLocation(const eng::Point& p) const;
    float getZOrder(const eng::Point& p) const;
    eng::Point TileToPoint(const eng::Point& p) const;
    eng::Point PointToTile(const eng::Point& p) const;

    void setDefautPositionCenter(const eng::Point& location) { defaultPositionCenter = location; }
    void viewDefaultPosition();
    using CLayerPinchZoom::moveViewPointTo;
    // A camera move of 0.5 s up to one tile, 2 s from 20 tiles, in proportion between.
    void moveViewPointTo(const eng::Point& location, const eng::Point& screenPoint);
    void moveViewPointToCenter(const eng::Point& location);
    static float moveDuration(float distance, float tileWidth);
    void setLimit(float left, float right, float bottom, float top);
    void showHidedTile(bool visible);
    bool hasPosInMap(const eng::Point&, const eng::Size&) const { return true; }
    void actionOnMap() {}
    void clear() {}

    // The cell nodes live on the cell layer at their cell.
    void addCell(GridContainer* cell, int x, int y, int zOrder);
    // The cloud over cell (x, y), -5 <= x, y < 37; none elsewhere or when its picture is missing.
    MineMapSprite* getCloud(int x, int y) const;
    MineBoardLayer* getWallLayer() const { return wallLayer; }
    MineBoardLayer* getCellLayer() const { return cellLayer; }
    MineBoardLayer* getCloudLayer() const { return cloudLayer; }

  private:
    void initBackground();

    eng::Size mapSize;
    eng::Size tileSize;
    eng::Node* map = nullptr;
    eng::Point mapOffset;
    eng::Point defaultPositionCenter;
    MineMapSprite* clouds[kCloudSide][kCloudSide] = {};
    std::vector<eng::Sprite*> hiddenTiles;
    MineBoardLayer* wallLayer = nullptr;
    MineBoardLayer* cellLayer = nullptr;
    MineBoardLayer* cloudLayer = nullptr;
};
