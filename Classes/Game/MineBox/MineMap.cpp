/*
 * Sets up the scrolling mine layer and converts between cells, layer points and screen points.
 * init fixes the tile size first, since the pan bounds and the three child layers built by
 * initBackground are measured with it. The wall, the cells and the clouds each sit in a
 * MineBoardLayer; wall and clouds are filled at once, while cells arrive later through addCell.
 * Touches are passed in from outside and handed on to CLayerPinchZoom.
 */
#include "Game/MineBox/MineMap.h"

#include <algorithm>
#include <cmath>

#include "Game/MineBox/GridContainer.h"
#include "Game/MineBox/MineBoardLayer.h"
#include "Game/MineBox/MineMapSprite.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/sprite/Sprite.h"

namespace {
// Used when the tile picture is missing, so that the conversions never divide by zero.
constexpr float kFallbackTile = 64;
// Spacing of the wall pieces as a share of their size: a picture 100 wide is repeated every 99.
constexpr float kWallOverlap = 0.99f;
}  // namespace

bool MineMap::init() {
    if (!CLayerPinchZoom::init()) return false;
    // Touches come through MineInputHandler, which decides between tap and drag, so the layer must
    // not also listen for itself.
    setTouchEnabled(false);
    tileSize = eng::Size(kFallbackTile, kFallbackTile);
    if (MineMapSprite* tile = MineMapSprite::create("mineMap/newTile_size.png")) {
        const eng::Size size = tile->getContentSize();
        // A picture smaller than 1 in either direction is ignored and the fallback size stays,
        // because locationToLogic divides by both.
        if (size.width >= 1 && size.height >= 1) tileSize = size;
    } else {
        eng::log("mine map: no tile picture, cells of %.0f points", kFallbackTile);
    }
    mapSize = eng::Size(32, 32);
    mapOffset = eng::Point();
    setMaxZoom(kMaxZoom);
    setMinZoom(kMinZoom);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setViewBound(0, 0, visible.width, visible.height);
    // The view may travel over the 32 by 32 board and kBorder more cells on each side.
    const eng::Point low = logicToLocation(eng::Point(-kBorder, -kBorder));
    const eng::Point high = logicToLocation(eng::Point(32 + kBorder, 32 + kBorder));
    setPanBound(low.x, low.y, high.x - low.x, high.y - low.y);
    setScale(1.0f);
    initBackground();
    return true;
}

void MineMap::onEnter() {
    CLayerPinchZoom::onEnter();
}

// Needs the final tile size: node positions and grid steps are fixed here and are not recomputed
// later.
void MineMap::initBackground() {
    const eng::Point low = logicToLocation(eng::Point(-kBorder, -kBorder));
    const eng::Point high = logicToLocation(eng::Point(32 + kBorder, 32 + kBorder));
    // The rock wall: pieces overlapping by 1 %, anchored at their top-left corner.
    eng::Size piece;
    // One picture is loaded just for its size. If it is missing, w and h stay below 1, nx and ny
    // become -1, and the wall layer gets an empty grid.
    if (MineMapSprite* probe = MineMapSprite::create("mineMap/wall.png")) piece = probe->getContentSize();
    const float w = piece.width * kWallOverlap;
    const float h = piece.height * kWallOverlap;
    // The cast rounds down and the loop includes nx, so the last column covers the remainder. A
    // span of 1000 with w = 99 gives nx = 10: 11 pieces, the last from 990 to 1090.
    const int nx = w >= 1 ? static_cast<int>((high.x - low.x) / w) : -1;
    const int ny = h >= 1 ? static_cast<int>((high.y - low.y) / h) : -1;
    // Piece (i, j) hangs down from (x0 + i w, y0 + j h).
    wallLayer = MineBoardLayer::create(nx + 1, ny + 1, eng::Point(low.x, low.y - h), eng::Size(w, h),
                                       eng::Size(), MineBoardLayer::kRowsFromTop);
    addChild(wallLayer, -1024);
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            MineMapSprite* wall = MineMapSprite::create("mineMap/wall.png");
            if (!wall) continue;
            wall->setAnchorPoint(eng::Point(0, 1));
            wall->setPosition(eng::Point(low.x + i * w, low.y + j * h));
            // The wall layer draws by rows and does not look at this z-order, though the formula
            // agrees with it: higher rows get lower values, -1024 for piece (0, 0) and -1056 for
            // (0, 1).
            wallLayer->put(i, j, wall, i - 32 * j - 1024);
        }
    // The cells: a node draws its monster or chest up to two cells above its own square.
    cellLayer =
        MineBoardLayer::create(32, 32, eng::Point(), tileSize, eng::Size(tileSize.width, 2 * tileSize.height),
                               MineBoardLayer::kByZOrder);
    addChild(cellLayer, 0);
    // The clouds, one over every cell of the board and its border; a touched cloud swells to 1.2.
    eng::Size cloudSize;
    if (MineMapSprite* probe = MineMapSprite::create("mineMap/may7.png")) cloudSize = probe->getContentSize();
    // How far a cloud sticks out of its square, both having the same centre. Half the width at
    // scale 1.2 is 0.6 of it, and 0.65 leaves some slack. A cloud 200 wide on tiles of 64 gives
    // 130 - 32 = 98; one that fits its square gives 0.
    const eng::Size reach(std::max(0.0f, 0.65f * cloudSize.width - 0.5f * tileSize.width),
                          std::max(0.0f, 0.65f * cloudSize.height - 0.5f * tileSize.height));
    cloudLayer =
        MineBoardLayer::create(kCloudSide, kCloudSide, low, tileSize, reach, MineBoardLayer::kColumns);
    addChild(cloudLayer, kCloudZOrder);
    for (int x = -kBorder; x < 32 + kBorder; ++x)
        for (int y = -kBorder; y < 32 + kBorder; ++y) {
            MineMapSprite* cloud = MineMapSprite::create("mineMap/may7.png");
            if (!cloud) continue;
            cloud->setAnchorPoint(eng::Point(0.5f, 0.5f));
            // The half cell puts the cloud's centre on the centre of its square.
            cloud->setPosition(logicToLocation(eng::Point(x + 0.5f, y + 0.5f)));
            cloudLayer->put(x + kBorder, y + kBorder, cloud, kCloudZOrder);
            cloud->updateStartPos();
            cloud->startAction();
            // Border cells have negative coordinates, so both indices are shifted by kBorder;
            // getCloud applies the same shift.
            clouds[x + kBorder][y + kBorder] = cloud;
        }
}

void MineMap::addCell(GridContainer* cell, int x, int y, int zOrder) {
    if (cellLayer) cellLayer->put(x, y, cell, zOrder);
}

// Takes board coordinates, where -kBorder is the first column or row of the border, and returns
// null beyond the clouds.
MineMapSprite* MineMap::getCloud(int x, int y) const {
    const int i = x + kBorder;
    const int j = y + kBorder;
    if (i < 0 || j < 0 || i >= kCloudSide || j >= kCloudSide) return nullptr;
    return clouds[i][j];
}

// --- Conversions ---

eng::Point MineMap::logicToLocation(const eng::Point& p) const {
    return eng::Point(tileSize.width * p.x, tileSize.height * p.y);
}

// Rounds down, not towards zero: with tiles of 64, x = -10 belongs to column -1, where a plain
// cast would put it in column 0.
eng::Point MineMap::locationToLogic(const eng::Point& p) const {
    return eng::Point(std::floor(p.x / tileSize.width), std::floor(p.y / tileSize.height));
}

eng::Point MineMap::logicToScreen(const eng::Point& p) const {
    return locationToScreen(logicToLocation(p));
}

eng::Point MineMap::screenToLogic(const eng::Point& p) const {
    return locationToLogic(screenToLocation(p));
}

// Snaps a screen point to the lower-left corner of its cell, in layer units. With tiles of 64, a
// point that maps to (100, 70) gives (64, 64).
eng::Point MineMap::screenToTileLocation(const eng::Point& p) const {
    return logicToLocation(screenToLogic(p));
}

// Grows as y falls, so things lower on the map are drawn over those above. With 32 rows of 64, y =
// 0 gives 2048 and y = 2048 gives 0.
float MineMap::getZOrder(const eng::Point& p) const {
    return mapSize.height * tileSize.height - p.y;
}

// A diamond layout, unlike the square grid of logicToLocation, so the two must not be mixed. With
// tiles of 64 by 64, tile (3, 1) gives (64, -128).
eng::Point MineMap::TileToPoint(const eng::Point& p) const {
    return eng::Point(tileSize.width / 2 * (p.x - p.y), tileSize.height / 2 * (-p.x - p.y));
}

// Undoes TileToPoint: (64, -128) gives u = 1 and v = -2, hence tile (3, 1). Fractions are cut
// towards zero.
eng::Point MineMap::PointToTile(const eng::Point& p) const {
    const float u = p.x / tileSize.width;
    const float v = p.y / tileSize.height;
    return eng::Point(std::trunc(u - v), std::trunc(-u - v));
}

// --- View ---

void MineMap::viewDefaultPosition() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // The point is scaled by the current zoom, so the position holds for that zoom and has to be
    // set again after a change of scale. With a scale of 1, a parent at the world origin and a
    // visible size of 800 by 600, a centre of (1024, 1024) gives the position (-624, -724).
    const eng::Point scaled = defaultPositionCenter * getScale();
    const eng::Point world = getParent() ? getParent()->convertToWorldSpace(scaled) : scaled;
    setPosition(eng::Point(visible.width / 2, visible.height / 2) - world);
}

// The time grows with the distance d measured in tile widths w: 0.5 up to one tile, 2 from twenty
// tiles on. Ten tiles give 0.5 + 15 / 19, about 1.29.
float MineMap::moveDuration(float d, float w) {
    if (d <= w) return 0.5f;
    if (d >= 20 * w) return 2.0f;
    return 0.5f + 1.5f * d / (19 * w);
}

void MineMap::moveViewPointTo(const eng::Point& location, const eng::Point& screenPoint) {
    // The distance is taken on the screen, so the same two cells lie further apart, and can take
    // longer to travel, when zoomed in.
    const eng::Point delta = locationToScreen(location) - screenPoint;
    moveViewBy(delta, moveDuration(delta.length(), tileSize.width), true);
}

void MineMap::moveViewPointToCenter(const eng::Point& location) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    moveViewPointTo(location, eng::Point(visible.width / 2, visible.height / 2));
}

// The right and top limits are edges, not last cells: 0, 32, 0, 32 gives the same bounds as init.
// Each conversion keeps one coordinate, so the other argument, such as 37, has no effect.
void MineMap::setLimit(float left, float right, float bottom, float top) {
    const float x0 = logicToLocation(eng::Point(left - kBorder, -kBorder)).x;
    const float y0 = logicToLocation(eng::Point(-kBorder, bottom - kBorder)).y;
    const float x1 = logicToLocation(eng::Point(right + kBorder, 37)).x;
    const float y1 = logicToLocation(eng::Point(37, top + kBorder)).y;
    setPanBound(x0, y0, x1 - x0, y1 - y0);
}

void MineMap::showHidedTile(bool visible) {
    for (eng::Sprite* sprite : hiddenTiles) sprite->setVisible(visible);
}

// --- Touch: the mine's touch input forwards its touches here ---

void MineMap::ccTouchesBegan(eng::TouchSet* touches, eng::Event* event) {
    CLayerPinchZoom::ccTouchesBegan(touches, event);
}

void MineMap::ccTouchesMoved(eng::TouchSet* touches, eng::Event* event) {
    CLayerPinchZoom::ccTouchesMoved(touches, event);
}

// Reached at the end of taps as well as drags, so the base class can close what ccTouchesBegan
// opened.
void MineMap::ccTouchesEnded(eng::TouchSet* touches, eng::Event* event) {
    CLayerPinchZoom::ccTouchesEnded(touches, event);
}

void MineMap::ccTouchesCancelled(eng::TouchSet* touches, eng::Event* event) {
    CLayerPinchZoom::ccTouchesCancelled(touches, event);
}
