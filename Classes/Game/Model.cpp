/*
 * Drives a map object from touch to placement: the hit test works in map coordinates, a drag
 * updates the logic tile, position, tint and view, and cancelling puts back the saved tile or
 * rotation. Logic tile, area and pictures have to agree, so area changes go through setArea, which
 * moves the pictures along. The map layer is looked up afresh through the current world, and
 * methods that need it fall back or do nothing when there is none. Callers save the start with
 * setOldPosLogic and setRotateOld before a move or a turn; cancelMove and cancelRotate rely on
 * those values.
 */
#include "Game/Model.h"

#include <vector>

#include "CSound.h"
#include "Context/ContextMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Gui/GUIMgr.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/action/TintBy.h"
#include "engine/director/Director.h"
#include "engine/node/ColorCapable.h"
#include "engine/touch/Touch.h"

namespace {
const eng::Color3B kTouchedGrey(190, 190, 190);
const eng::Color3B kBadSpotRed(83, 0, 0);

MapLayer* mapLayer() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

// Visits direct children only, and of those only the ones that can take a colour; deeper
// descendants are left alone.
template <class Fn>
void forEachColorChild(eng::Node* node, Fn fn) {
    for (eng::Node* child : node->getChildren()) {
        if (auto* colored = dynamic_cast<eng::ColorCapable*>(child)) fn(child, colored);
    }
}
}  // namespace

// The object is handed to the autorelease pool on construction, so an owner must retain it, for
// instance by adding it to a parent, and must not delete it.
Model::Model() {
    autorelease();
}

Model::~Model() = default;

eng::Point Model::screenPointOf(const eng::Touch* touch) {
    return touch->getLocation() - eng::Director::getInstance()->getVisibleOrigin();
}

std::optional<eng::Point> Model::mapPointOf(const eng::Touch* touch) {
    MapLayer* map = mapLayer();
    if (!touch || !map) return std::nullopt;
    return map->screenToLocation(screenPointOf(touch));
}

// The map point is computed only when there is a node, so an empty optional covers a missing node,
// touch and map alike.
bool Model::isTouchOn(const QELAnimation* node, const eng::Touch* touch) const {
    const std::optional<eng::Point> location = node ? mapPointOf(touch) : std::nullopt;
    return location && node->isTouch(*location - getPosition());
}

// The anchor terms cancel the picture's own anchor. With anchor (0.5, 0) both are zero and the
// anchor itself lands on the bottom corner; with anchor (0.5, 0.5) and a height of 100 at scale 1,
// y is bottom + 50, so the lower edge still meets the corner. Without a map the picture's present
// position comes back, so placing it there changes nothing.
eng::Point Model::footingOf(const eng::Node* picture, const eng::Size& tiles) const {
    MapLayer* map = mapLayer();
    if (!picture || !map) return picture ? picture->getPosition() : eng::Point();
    const float across = map->TileToPoint(eng::Point(tiles.width / 2, tiles.height / 2)).x;
    const float bottom = map->TileToPoint(eng::Point(tiles.width, tiles.height)).y;
    const eng::Size& size = picture->getContentSize();
    const eng::Point& anchor = picture->getAnchorPoint();
    return eng::Point(across + (anchor.x - 0.5f) * size.width * picture->getScaleX(),
                      bottom + anchor.y * size.height * picture->getScaleY());
}

void Model::standOnTiles(eng::Node* picture) {
    if (picture) picture->setPosition(footingOf(picture));
}

bool Model::init(int code, std::string id) {
    typeId = std::move(id);
    type = code;
    setArea(eng::Size(1, 1));
    setState(1);
    autoId = kNoAutoId;
    touchable = true;
    rotated = false;
    rotateOld = false;
    primer = false;
    return true;
}

// Depth is taken at the centre of the footprint rather than at the object's position, then lowered
// by width plus height: a 2 x 3 object loses 5. The large constant shifts the whole range and
// leaves the order between objects as it was.
void Model::updateVertexZ() {
    MapLayer* map = mapLayer();
    if (!map) return;
    eng::Size a = getArea();
    eng::Point centre = getPosition() + map->TileToPoint(eng::Point(a.width / 2, a.height / 2));
    float depth = map->getZOrder(centre) - a.width - a.height;
    setZOrder(static_cast<int>(depth - 900000.0f));
}

// Only an object being moved is sorted again here; one that is repositioned in another way needs
// its own updateVertexZ call.
void Model::updateTime(float) {
    if (isMoving()) updateVertexZ();
}

void Model::setPostionFromLogicPos(const eng::Point& tile) {
    if (MapLayer* map = mapLayer()) setPosition(map->logicToLocation(tile));
}

// The old picture goes first and the pointer is cleared, so a frame that can't be created leaves
// the object with no image instead of a stale pointer. The anchor is read here, so setImageAnchor
// has to come before this call.
void Model::setImage(const char* frameName) {
    if (image) {
        image->removeFromParent();
        image = nullptr;
    }
    ZSprite* sprite = ZSprite::create(frameName);
    if (!sprite) return;
    sprite->setAnchorPoint(imageAnchor);
    addChild(sprite);
    image = sprite;
    // Comes after the anchor is set and the sprite is attached, because the footing depends on the
    // anchor.
    standOnTiles(sprite);
}

std::string Model::describe() const {
    return "typeId=" + typeId + (autoId == kNoAutoId ? "" : " id=" + std::to_string(autoId));
}

std::string Model::mapKey() const {
    return autoId == kNoAutoId ? typeId : typeId + "#" + std::to_string(autoId);
}

// An animation, when there is one, decides alone. Otherwise the touch counts if it falls in the
// rectangle of any direct child, visible or not, taken at its unscaled content size: a child at x
// 10, 40 wide with anchor 0.5, starts 10 left of the object.
bool Model::isTouched(eng::Touch* touch) {
    if (!touch || !isVisible() || !touchable) return false;
    const std::optional<eng::Point> found = mapPointOf(touch);
    if (!found) return false;
    const eng::Point location = *found;
    const eng::Point& at = getPosition();
    if (animation) return animation->isTouch(location - at);
    for (eng::Node* child : getChildren()) {
        const eng::Size& size = child->getContentSize();
        const eng::Point& anchor = child->getAnchorPoint();
        eng::Rect rect(at.x + child->getPositionX() - size.width * anchor.x,
                       at.y + child->getPositionY() - size.height * anchor.y, size.width, size.height);
        if (rect.containsPoint(location)) return true;
    }
    return false;
}

void Model::onModelSelected(eng::Touch* touch) {
    if (isVisible() && !isMoving()) doSelected(touch);
}

void Model::onModelTouch(eng::Touch*) {
    setColorModel(kTouchedGrey);
}

void Model::onModelCancelTouch(eng::Touch*) {
    forEachColorChild(this, [](eng::Node*, eng::ColorCapable* c) { c->setColor(eng::Color3B::white()); });
}

// Called for each step of a drag. The tile under the finger becomes the logic tile even where the
// object can't stand; the tint shows whether it fits, and cancelMove undoes the change.
void Model::onMovingModel(eng::Touch* touch) {
    MapLayer* map = mapLayer();
    GameWorld* world = GameWorld::current();
    if (!touch || !map || !world) return;
    eng::Point screen = eng::Director::getInstance()->convertToGL(touch->getLocationInView()) -
                        eng::Director::getInstance()->getVisibleOrigin();
    eng::Point tile = map->screenToLogic(screen);
    setPosLogic(tile);
    // The hook runs once per tile change, not once per touch event, and sees both tiles because
    // lastDragTile is updated after it.
    if (tile != lastDragTile) {
        onMoveChangeTile(lastDragTile, tile);
        lastDragTile = tile;
    }
    if (snapToTile) {
        setPostionFromLogicPos(tile);
    } else {
        setPosition(map->screenToLocation(screen));
    }
    // The key comes from the tile held before the drag, not from the one under the finger, so
    // canPlace is told which object is being moved.
    int ownKey = world->getKey(oldPosLogic);
    if (!world->canPlace(tile, getArea(), isPrimerObj(), ownKey) || !map->hasPosInMap(tile, getArea())) {
        setColorModel(kBadSpotRed);
    } else {
        runTintAction();
    }
    if ((canRotate() || getKind() == ModelKind::Deco) && guiMgr && guiMgr->contextMgr) {
        eng::Point at = map->logicToScreen(tile);
        guiMgr->contextMgr->setPosContextControl(at.x, at.y);
    }
    scrollViewAtEdge(tile);
}

void Model::scrollViewAtEdge(const eng::Point& tile) {
    MapLayer* map = mapLayer();
    if (!map || tile == lastEdgeTile) return;
    // Remembering the tile stops a finger resting at the edge from starting a new scroll with each
    // event; cancelMove resets it so that a later drag can scroll from the same tile.
    lastEdgeTile = tile;
    eng::Size tileSize = map->getTileSize();
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    float dx = 0, dy = 0;
    // The four tests look at the tile's corners, each against half a tile from one screen edge.
    // With tiles 100 wide, a left corner at x 40 gives dx = -100 and a view move of -150. Where
    // opposite edges both match, the later test wins.
    if (map->logicToScreen(tile).y > visible.height - tileSize.height / 2) dy = tileSize.height;
    if (map->logicToScreen(tile + eng::Point(0, 1)).x < tileSize.width / 2) dx = -tileSize.width;
    if (map->logicToScreen(tile + eng::Point(1, 0)).x > visible.width - tileSize.width / 2)
        dx = tileSize.width;
    if (map->logicToScreen(tile + eng::Point(1, 1)).y < tileSize.height / 2) dy = -tileSize.height;
    if (dx != 0 || dy != 0) map->moveViewBy(eng::Point(1.5f * dx, 1.5f * dy), 0.8f, false);
}

void Model::cancelControl() {
    stopTintAction();
    if (isMoving()) doneMove();
}

// Drag events call this again and again, so the running action is stopped first, or the tints
// would pile up. White has to be restored before the start because TintBy is relative: 255 falls
// to 128 and its reverse climbs back to 255, a cycle of 1.5 seconds.
void Model::runTintAction() {
    forEachColorChild(this, [](eng::Node* node, eng::ColorCapable* c) {
        node->stopAllActions();
        c->setColor(eng::Color3B::white());
        eng::TintBy* darken = eng::TintBy::create(0.75f, -127, -127, -127);
        node->runAction(eng::RepeatForever::create(eng::Sequence::create(darken, darken->reverse())));
    });
}

void Model::stopTintAction() {
    forEachColorChild(this, [](eng::Node* node, eng::ColorCapable* c) {
        c->setColor(eng::Color3B::white());
        node->stopAllActions();
    });
}

// The type and type id are noted for the pool before the server id is dropped. doGetPool brings
// back only visibility, so a reused object needs its id set again.
void Model::doAddPool() {
    setVisible(false);
    if (animation) animation->setVisible(false);
    poolType = getType();
    poolTypeId = typeId;
    autoId = kNoAutoId;
}

void Model::doGetPool() {
    setVisible(true);
    if (animation) animation->setVisible(true);
}

// The argument is ignored: each call toggles. A 2 x 3 area becomes 3 x 2, and a second call
// restores it.
void Model::rotate(bool) {
    rotated = !rotated;
    turnArea();
    applyFlip();
}

void Model::turnArea() {
    setArea(eng::Size(getArea().height, getArea().width));
}

// Pictures are compared with their footing under the old area before it is overwritten; only those
// standing exactly there are moved to the new footing. A picture placed elsewhere by hand keeps
// its position. The size check skips the comparison while no area has been set.
void Model::setArea(const eng::Size& size) {
    std::vector<eng::Node*> standing;
    if (area.width > 0 && area.height > 0)
        for (eng::Node* picture : {image, static_cast<eng::Node*>(animation)})
            if (picture && picture->getPosition() == footingOf(picture, area)) standing.push_back(picture);
    area = size;
    for (eng::Node* picture : standing) standOnTiles(picture);
}

void Model::applyFlip() {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(image)) sprite->setFlipX(rotated);
    if (animation) animation->setFlipY(rotated);
}

void Model::doneMove() {
    moving = false;
    showGlowSelected(false);
}

void Model::doSelected(eng::Touch*) {
    playTapSound();
}

void Model::addEffUseItem(std::string itemId) {
    addEffUseItem(std::move(itemId), 1);
}

// The count is negated for the effect, so using 2 items is passed as -2; the inventory itself
// isn't touched here.
void Model::addEffUseItem(std::string itemId, int count) {
    MapLayer* map = mapLayer();
    if (!map || !effMgr) return;
    effMgr->addEffUseItem(map->locationToScreen(getPosition()), itemId, -count, 0, 1);
}

// Running actions are stopped first, since a looping tint would soon overwrite the fixed colour.
void Model::setColorModel(const eng::Color3B& color) {
    forEachColorChild(this, [&](eng::Node* node, eng::ColorCapable* c) {
        node->stopAllActions();
        c->setColor(color);
    });
}

// rotate toggles, so it is called only when the object is turned; that also swaps the area back,
// which clearing the flag alone would not do.
void Model::clean() {
    cancelControl();
    if (rotated) rotate(false);
    rotated = false;
    rotateOld = false;
}

// Answers true whenever it can't judge, so the object is still drawn: the view rectangle is in map
// coordinates and fits only direct children of the map. Bounds that just touch the view count as
// inside.
bool Model::isInViewArea() {
    MapLayer* map = mapLayer();
    if (!map || getParent() != map) return true;
    eng::Rect view = map->getViewArea();
    eng::Point at = getPosition();
    if (animation) return animation->checkInCameraViewInParent(&at, &view);
    if (!image) return true;
    const eng::Size& size = image->getContentSize();
    const eng::Point& anchor = image->getAnchorPoint();
    float left = at.x + image->getPositionX() - size.width * anchor.x;
    float bottom = at.y + image->getPositionY() - size.height * anchor.y;
    return !(left + size.width < view.getMinX() || bottom + size.height < view.getMinY() ||
             left > view.getMaxX() || bottom > view.getMaxY());
}

eng::Size Model::getSizeMapObject() {
    return image ? image->getContentSize() : eng::Size();
}

// Returning early skips the children as well, so anything attached to an object out of view isn't
// drawn either.
void Model::visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) {
    if (!isInViewArea()) return;
    eng::Node::visit(renderer, parentToWorld);
}

void Model::setOldPosLogic(const eng::Point& tile) {
    oldPosLogic = tile;
    lastDragTile = tile;
}

// The hook comes first, while getPosLogic still gives the dragged tile, so it receives the move in
// reverse: from the present tile to the old one.
void Model::cancelMove() {
    onMoveChangeTile(getPosLogic(), oldPosLogic);
    setPosLogic(oldPosLogic);
    setPostionFromLogicPos(oldPosLogic);
    moving = false;
    stopTintAction();
    lastEdgeTile = eng::Point(-1, -1);
}

// The flags differ only after an odd number of turns, so one swap of the area is enough to undo
// them; after two turns there is nothing to restore.
void Model::cancelRotate() {
    if (!isRotating()) return;
    turnArea();
    rotated = rotateOld;
    applyFlip();
}

bool Model::isSameType(Model* other) const {
    return other && other->typeId == typeId;
}

void Model::playTapSound() {
    CSound::shared()->playEffectById(this, tapSoundId.c_str());
}

eng::Point Model::getScreenCenterPoint() const {
    MapLayer* map = mapLayer();
    if (!map) return getPosition();
    eng::Size a = area;
    return convertToWorldSpace(map->TileToPoint(eng::Point(a.width / 2, a.height / 2)));
}

// Tests the four footprint corners, not the picture, and one corner on or inside the border is
// enough. Without a map the answer is false, unlike isInViewArea.
bool Model::isInScreen() const {
    MapLayer* map = mapLayer();
    if (!map) return false;
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Point corners[] = {{0, 0}, {0, area.height}, {area.width, area.height}, {area.width, 0}};
    for (const eng::Point& corner : corners) {
        eng::Point p = convertToWorldSpace(map->TileToPoint(corner));
        if (p.x >= 0 && p.x <= visible.width && p.y >= 0 && p.y <= visible.height) return true;
    }
    return false;
}
