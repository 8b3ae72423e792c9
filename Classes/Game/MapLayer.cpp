/*
 * Lays out the farm map and converts between its three spaces: logic tiles, locations inside the
 * layer, and screen points. init() settles the tile and map size first, because the conversions
 * depend on them, then sets the pan and zoom limits and builds the background. When the map is
 * drawn, visit() first hides background sprites outside the view area. Falling effects are counted
 * per name and shown in turn, and updateTime() moves the cloud and the sun light along a slanting
 * line until their time runs out and they start again.
 */
#include "Game/MapLayer.h"

#include <cmath>

#include "Animation/FlashAnimationMgr.h"
#include "Game/Deco/FallingView.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "Game/GleedLoader.h"
#include "Game/MapSprite.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

// Used when the tile picture is missing, so that the conversions never divide by zero.
const eng::Size kDefaultTile(128, 64);

}  // namespace

bool MapLayer::init() {
    fallingView_ = nullptr;
    cloud_ = nullptr;
    sunLight_ = nullptr;
    sunTime_ = cloudTime_ = 0;
    if (!CLayerPinchZoom::init()) return false;
    setTouchEnabled(false);
    ZSprite* tile = ZSprite::create("game/map/tile.png");
    tileSize_ = tile ? tile->getContentSize() : eng::Size();
    if (tileSize_.width <= 0 || tileSize_.height <= 0) {
        eng::log("MapLayer: the tile picture game/map/tile.png is missing; using %dx%d",
                 static_cast<int>(kDefaultTile.width), static_cast<int>(kDefaultTile.height));
        tileSize_ = kDefaultTile;
    }
    eng::log("Tile Size %d", static_cast<int>(tileSize_.width));
    mapSize_ = eng::Size(32, 32);
    mapOffset_ = eng::Point();
    // The bounds come from far corners of the map, so tileSize_ and mapSize_ must be set before.
    // With 128x64 tiles x runs from 64 * (32 - 48) = -1024 to 64 * (32 + 48) = 5120, and y from 0
    // to 32 * (64 + 36) = 3200.
    const float x0 = logicToLocation(eng::Point(-16, 32)).x;
    const float x1 = logicToLocation(eng::Point(32, -16)).x;
    const float y1 = logicToLocation(eng::Point(-18, -18)).y;
    setPanBound(x0, 0, x1 - x0, y1);
    setMaxZoom(2.0f);
    setMinZoom(0.2f);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setViewBound(0, 0, visible.width, visible.height);
    setScale(1.0f);
    initBg();
    return true;
}

void MapLayer::initBg() {
    eng::Layer* ground = eng::Layer::create();
    const std::string texture = ScreenUtils::fileFull("game_map.png");
    grassBatch_ = eng::SpriteBatchNode::create(texture, 16384);
    decorBatch_ = eng::SpriteBatchNode::create(texture, 128);
    if (!grassBatch_ || !decorBatch_)
        eng::log("MapLayer: the map picture %s cannot be loaded", texture.c_str());
    // Pictures of another texture (the fallback frame) cannot join a batch; they stand on the ground layer.
    auto place = [&](eng::SpriteBatchNode* batch, MapSprite* sprite) {
        if (batch && sprite->getTexture() == batch->getTexture()) {
            batch->addChild(sprite);
        } else {
            ground->addChild(sprite);
        }
        background_.push_back(sprite);
    };
    // Grass goes in before decor, so decor is drawn over it; the very low z order of the ground
    // keeps both under the map's other children.
    if (grassBatch_) ground->addChild(grassBatch_);
    if (decorBatch_) ground->addChild(decorBatch_);
    addChild(ground, -1000000);

    eng::SpriteFrame* grassFrame =
        eng::SpriteFrameCache::getInstance()->spriteFrameByName("game/map/grass.png");
    const eng::Size grass = grassFrame ? grassFrame->getOriginalSize() : kDefaultTile;
    // Neighbours overlap by a fifth: a 128x64 frame is laid every 102.4 by 51.2.
    const eng::Size step(grass.width * 0.8f, grass.height * 0.8f);
    const eng::Point origin = logicToLocation(eng::Point(0, 0));
    // The limit 51 * 1.25 + 3 is 66.75, so both indexes run from -60 to 66: 127 * 127 = 16129
    // sprites, which stays under the 16384 given to grassBatch_.
    for (int i = -60; i <= 51 * 1.25 + 3; ++i) {
        for (int j = -60; j <= 51 * 1.25 + 3; ++j) {
            MapSprite* sprite = MapSprite::create("game/map/grass.png");
            if (!sprite) continue;
            sprite->setAnchorPoint(eng::Point(0.5f, 0.5f));
            sprite->setPosition(origin + eng::Point(step.width * i, step.height * j));
            place(grassBatch_, sprite);
        }
    }

    GleedLoader loader(ScreenUtils::share()->textureRatio());
    loader.loadMap("game/map.xml");
    for (int layer = 0; layer < loader.getNumberOfLayer(); ++layer) {
        for (const MapItem* item : loader.getListItemOfLayer(layer)) {
            MapSprite* sprite = MapSprite::create(item->textureFileName.c_str());
            if (!sprite) {
                eng::assertLog(false, "Classes/Game/MapLayer initBg", __FILE__, __LINE__);
                continue;
            }
            sprite->setAnchorPoint(eng::Point(0.5f, 0.5f));
            sprite->setScaleX(item->scaleX);
            sprite->setScaleY(item->scaleY);
            sprite->setPosition(eng::Point(item->positionX, item->positionY));
            sprite->setRotation(static_cast<float>(item->rotation));
            sprite->setColor(eng::Color3B(item->r, item->g, item->b));
            sprite->setOpacity(item->a);
            sprite->setFlipX(item->flipHorizontally);
            sprite->setFlipY(item->flipVertically);
            place(decorBatch_, sprite);
        }
    }
    // Forces a culling pass on the next visit, even if the view area has not moved; sprites added
    // later would need the same.
    culled_ = false;
}

void MapLayer::visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) {
    cullBackground();
    CLayerPinchZoom::visit(renderer, parentToWorld);
}

// Testing some sixteen thousand sprites is costly, so the pass is skipped while the view area
// equals the last one.
void MapLayer::cullBackground() {
    if (culled_ && getViewArea() == culledArea_) return;
    culled_ = true;
    culledArea_ = getViewArea();
    for (MapSprite* sprite : background_) sprite->setVisible(sprite->checkVisibleOnMap());
}

void MapLayer::ccTouchesBegan(eng::TouchSet* touches, eng::Event* event) {
    CLayerPinchZoom::ccTouchesBegan(touches, event);
}

void MapLayer::ccTouchesMoved(eng::TouchSet* touches, eng::Event* event) {
    CLayerPinchZoom::ccTouchesMoved(touches, event);
}

void MapLayer::ccTouchesEnded(eng::TouchSet* touches, eng::Event* event) {
    CLayerPinchZoom::ccTouchesEnded(touches, event);
}

void MapLayer::ccTouchesCancelled(eng::TouchSet* touches, eng::Event* event) {
    CLayerPinchZoom::ccTouchesCancelled(touches, event);
}

// The result is the top corner of the tile's diamond. Logic x grows to the right and down, logic y
// to the left and down: with 128x64 tiles (0, 0) is at (2048, 2048), (1, 0) at (2112, 2016) and
// (0, 1) at (1984, 2016).
eng::Point MapLayer::logicToLocation(const eng::Point& l) const {
    const float W = tileSize_.width, H = tileSize_.height;
    return eng::Point(W / 2 * (mapSize_.width + l.x - l.y), H / 2 * (2 * mapSize_.height - l.x - l.y));
}

// Inverse of logicToLocation, rounded down so that a point inside a diamond gives its tile,
// negative tiles too. For (2048, 2000) and 128x64 tiles u is 16, v is 30.25 and c is 1.75, so both
// results are floor(0.75) = 0.
eng::Point MapLayer::locationToLogic(const eng::Point& q) const {
    const float u = q.x / tileSize_.width;
    const float v = q.y / tileSize_.height - 1;
    const float c = mapSize_.height - v;
    return eng::Point(std::floor(u + c - mapSize_.width / 2 - 1), std::floor(c - u + mapSize_.width / 2 - 1));
}

// For offsets, not places: the map size is left out, so (0, 0) stays (0, 0) and one step in x is
// (64, -32) with 128x64 tiles.
eng::Point MapLayer::TileToPoint(const eng::Point& d) const {
    return eng::Point(tileSize_.width / 2 * (d.x - d.y), tileSize_.height / 2 * (-d.x - d.y));
}

// Rounds toward zero, unlike locationToLogic, so a shift of less than one tile gives 0 in either
// direction: -0.5 becomes 0, not -1.
eng::Point MapLayer::PointToTile(const eng::Point& o) const {
    const float u = o.x / tileSize_.width, v = o.y / tileSize_.height;
    return eng::Point(std::trunc(u - v), std::trunc(-v - u));
}

eng::Point MapLayer::logicToScreen(const eng::Point& l) const {
    return locationToScreen(logicToLocation(l));
}

eng::Point MapLayer::screenToLogic(const eng::Point& p) const {
    return locationToLogic(screenToLocation(p));
}

eng::Point MapLayer::screenToTileLocation(const eng::Point& p) const {
    return logicToLocation(screenToLogic(p));
}

// Lower on the map means a larger value and so in front: with 64 high tiles y = 2048 gives 0 and y
// = 1984 gives 64.
float MapLayer::getZOrder(const eng::Point& q) const {
    return mapSize_.height * tileSize_.height - q.y;
}

bool MapLayer::hasPosInMap(const eng::Point& l, const eng::Size& size) const {
    ExpansionMgr* expansion = ExpansionMgr::shared();
    return expansion->isTileInMap(l) &&
           expansion->isTileInMap(eng::Point(l.x + size.width - 1, l.y + size.height - 1));
}

bool MapLayer::isTouchWater(const eng::Point& l) const {
    return l.x >= 36 && l.x <= 49 && l.y >= -12 && l.y <= 27;
}

void MapLayer::moveViewPointTo(const eng::Point& location, const eng::Point& p) {
    const eng::Point delta = locationToScreen(location) - p;
    const float d = delta.length();
    const float W = tileSize_.width;
    float t;
    if (d <= W) {
        t = 0.5f;
    } else if (d >= 20 * W) {
        t = 2.0f;
    } else {
        t = (2.0f - 0.5f) * d / (20 * W - W) + 0.5f;
    }
    moveViewBy(delta, t, true);
}

void MapLayer::moveViewPointToCenter(const eng::Point& location) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    moveViewPointTo(location, eng::Point(visible.width / 2, visible.height / 2));
}

void MapLayer::viewDefaultPosition() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // Moves the layer at once by the gap between the screen centre and where the default place is
    // shown now: shown at x 300 with the centre at 400, the layer moves 100 to the right.
    setPosition(eng::Point(visible.width / 2, visible.height / 2) - convertToWorldSpace(defaultCenter_) +
                getPosition());
}

int MapLayer::getFallingCount(const std::string& name) const {
    auto it = fallingCounts_.find(name);
    return it == fallingCounts_.end() ? 0 : it->second;
}

// Names whose count fell to 0 stay in the map, so they are filtered out here. The order becomes
// alphabetical again, and the turns taken so far are lost.
void MapLayer::rebuildFallingOrder() {
    fallingOrder_.clear();
    for (const auto& entry : fallingCounts_) {
        if (entry.second > 0) fallingOrder_.push_back(entry.first);
    }
}

void MapLayer::addFallingView(const std::string& name) {
    ++fallingCounts_[name];
    rebuildFallingOrder();
    playFallingView();
}

void MapLayer::removeFallingView(const std::string& name) {
    auto it = fallingCounts_.find(name);
    if (it != fallingCounts_.end() && it->second > 0) --it->second;
    rebuildFallingOrder();
    playFallingView();
}

void MapLayer::playFallingView() {
    if (!fallingCounts_.empty() && !fallingOrder_.empty()) {
        // A copy, because the erase below destroys the string at the front.
        const std::string name = fallingOrder_.front();
        auto it = fallingCounts_.find(name);
        if (it != fallingCounts_.end()) {
            if (!fallingView_) {
                fallingView_ = FallingView::create();
                if (fallingView_) {
                    fallingView_->setNameAni(name);
                    addChild(fallingView_, 100000);
                }
            }
            if (fallingView_) {
                fallingView_->setNameAni(name);
                fallingView_->setCountTotal(it->second);
                fallingView_->addCountFalling();
            }
        }
        // The name just played goes to the back: from [a, b] this call plays a and leaves [b, a],
        // so the next call plays b unless an add or remove rebuilds the order.
        if (fallingOrder_.size() > 1) {
            fallingOrder_.erase(fallingOrder_.begin());
            fallingOrder_.push_back(name);
        }
        return;
    }
    if (fallingView_) fallingView_->setCountTotal(0);
}

void MapLayer::clear() {
    if (fallingView_) fallingView_->clear();
    fallingCounts_.clear();
    fallingOrder_.clear();
}

void MapLayer::addEffMap(const eng::Point& logic) {
    effectCentre_ = logic;
    addCloud();
    playCloudAct();
    addAniSunLight();
    playAniSunLight();
}

void MapLayer::addCloud() {
    if (cloud_) return;
    cloud_ = ZSprite::create("game/cloud.png");
    if (cloud_) addChild(cloud_);
}

void MapLayer::addAniSunLight() {
    if (sunLight_ || !animationMgr) return;
    sunLight_ = animationMgr->createAnimationA("sun_particles", false);
    if (!sunLight_) return;
    addChild(sunLight_);
    sunLight_->play("1", -1, -1, 1);
}

// Returns the start and hands the unit direction back through the argument. With 128x64 tiles row
// 0 starts at (2048, 2048) and heads for (3072, 512), a direction of about (0.55, -0.83).
eng::Point MapLayer::driftStart(eng::Point& direction) {
    // The first draw is not used; the second picks the row the drift starts from.
    const int row = utility ? (utility->randomBetween(0, 31), utility->randomBetween(0, 31)) : 0;
    const eng::Point start = logicToLocation(eng::Point(0, static_cast<float>(row)));
    const eng::Point end = logicToLocation(eng::Point(32, 16));
    direction = (end - start).normalized();
    return start;
}

void MapLayer::playCloudAct() {
    if (!cloud_) return;
    cloud_->setPosition(driftStart(cloudDirection_));
}

void MapLayer::playAniSunLight() {
    if (!sunLight_) return;
    sunLight_->setPosition(driftStart(sunDirection_));
}

// The directions have length 1, so the cloud covers about 10 * 700 = 7000 before it starts over,
// and the sun light about 20 * 500 = 10000.
void MapLayer::updateTime(float dt) {
    if (sunLight_) {
        sunTime_ += dt;
        sunLight_->setPosition(sunLight_->getPosition() + sunDirection_ * (20 * dt));
        if (sunTime_ > 500) {
            playAniSunLight();
            sunTime_ = 0;
        }
    }
    if (cloud_) {
        cloudTime_ += dt;
        cloud_->setPosition(cloud_->getPosition() + cloudDirection_ * (10 * dt));
        if (cloudTime_ > 700) {
            playCloudAct();
            cloudTime_ = 0;
        }
    }
}

void MapLayer::showHidedTile(bool visible) {
    for (eng::Sprite* tile : hiddenTiles_) tile->setVisible(visible);
}
