#pragma once
// The farm map on screen: an isometric diamond-tile map that pans and pinch-zooms. It converts
// between logic tiles, map locations and screen points, builds the grass and decor background once,
// drifts its cloud and sun light and brings places into view with animated camera moves.
#include <map>
#include <string>
#include <vector>

#include "Game/CLayerPinchZoom.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"

namespace eng {
class Sprite;
class SpriteBatchNode;
}  // namespace eng

class FallingView;
class MapSprite;
class QELAnimation;
class ZSprite;

class MapLayer : public CLayerPinchZoom {
  public:
    ENG_CREATE_FUNC(MapLayer)

    bool init() override;
    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) override;
    void draw(eng::Renderer*, const eng::AffineTransform&) override {}
    void ccTouchesBegan(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesMoved(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesEnded(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesCancelled(eng::TouchSet* touches, eng::Event* event) override;

    virtual eng::Size getMapSize() const { return mapSize_; }
    virtual void setMapSize(const eng::Size& size) { mapSize_ = size; }
    virtual eng::Size getTileSize() const { return tileSize_; }
    virtual void setTileSize(const eng::Size& size) { tileSize_ = size; }
    virtual eng::Point getMapOffset() const { return mapOffset_; }
    virtual void setMapOffset(const eng::Point& offset) { mapOffset_ = offset; }

    eng::Point logicToLocation(const eng::Point& logic) const;
    eng::Point locationToLogic(const eng::Point& location) const;
    eng::Point TileToPoint(const eng::Point& tiles) const;
    eng::Point PointToTile(const eng::Point& offset) const;
    eng::Point logicToScreen(const eng::Point& logic) const;
    eng::Point screenToLogic(const eng::Point& screen) const;
    eng::Point screenToTileLocation(const eng::Point& screen) const;
    float getZOrder(const eng::Point& location) const;
    bool hasPosInMap(const eng::Point& logic, const eng::Size& size) const;
    bool isTouchWater(const eng::Point& logic) const;

    using CLayerPinchZoom::moveViewPointTo;
    // A camera move whose duration grows with the distance: 0.5 s up to one tile, 2 s from 20 tiles.
    void moveViewPointTo(const eng::Point& location, const eng::Point& screenPoint);
    void moveViewPointToCenter(const eng::Point& location);
    void setDefautPositionCenter(const eng::Point& location) { defaultCenter_ = location; }
    void viewDefaultPosition();

    void addFallingView(const std::string& name);
    void removeFallingView(const std::string& name);
    void playFallingView();
    void clear();

    void addEffMap(const eng::Point& logic);
    void addCloud();
    void addAniSunLight();
    void playCloudAct();
    void playAniSunLight();
    void updateTime(float dt);
    void showHidedTile(bool visible);
    void actionOnMap() {}

    // Shows only the background sprites that meet the view area; the batches draw what is visible.
    void cullBackground();
    eng::SpriteBatchNode* getGrassBatch() const { return grassBatch_; }
    eng::SpriteBatchNode* getDecorBatch() const { return decorBatch_; }
    ZSprite* getCloud() const { return cloud_; }
    FallingView* getFallingView() const { return fallingView_; }
    const std::vector<std::string>& getFallingOrder() const { return fallingOrder_; }
    int getFallingCount(const std::string& name) const;

  private:
    void initBg();
    void rebuildFallingOrder();
    eng::Point driftStart(eng::Point& direction);

    eng::Size mapSize_;
    eng::Size tileSize_;
    eng::Point mapOffset_;
    eng::Point defaultCenter_;
    std::map<std::string, int> fallingCounts_;
    std::vector<std::string> fallingOrder_;
    FallingView* fallingView_ = nullptr;
    ZSprite* cloud_ = nullptr;
    float cloudTime_ = 0;
    eng::Point cloudDirection_;
    QELAnimation* sunLight_ = nullptr;
    float sunTime_ = 0;
    eng::Point sunDirection_;
    eng::Point effectCentre_;
    std::vector<eng::Sprite*> hiddenTiles_;
    eng::SpriteBatchNode* grassBatch_ = nullptr;
    eng::SpriteBatchNode* decorBatch_ = nullptr;
    std::vector<MapSprite*> background_;  // grass and decor, culled against the view area
    eng::Rect culledArea_;
    bool culled_ = false;
};
