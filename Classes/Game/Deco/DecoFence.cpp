/*
 * Draws a fence piece and keeps the link pieces between neighbouring fences of one kind in step
 * with the map. A fence holds links for only two of its four edges, so a change on a tile must
 * also update the west and north neighbours, whose links cover the other two. init builds the
 * pieces, onEnter and onExit attach and detach the links, and placing or dragging goes through
 * updateLinkWithOther.
 */
#include "Game/Deco/DecoFence.h"

#include "Game/Deco/DecoItem.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/MapObject.h"

namespace {
// Both links get this one depth, whatever tile they stand on.
constexpr float kLinkDepth = -900000.0f;

MapLayer* mapLayer() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}
}  // namespace

DecoFence::~DecoFence() {
    // A fence goes only with its map layer, which may be releasing its children right now: the pieces
    // are not taken out of it here, the layer keeps its own reference to them.
}

bool DecoFence::init(int type, std::string id) {
    Model::init(type, id);
    const DecoData* data = DecoMgr::shared()->getDecoRecord(typeId);
    if (!data) return false;
    setArea(eng::Size(static_cast<float>(data->width), static_cast<float>(data->height)));
    sprite = DecoMgr::shared()->createSpriteFromTypeId(typeId);
    if (!sprite) return false;
    addChild(sprite);
    sprite->standOn(getArea());
    MapObject* left = DecoMgr::shared()->createLinkFenceFromType(typeId);
    MapObject* right = DecoMgr::shared()->createLinkFenceFromType(typeId);
    // A link picture is looked up under the fence's id with "_2" added, so a kind without that
    // sprite row cannot be created.
    if (!left || !right) return false;
    leftLink = left;
    rightLink = right;
    rightLink->setFlipX(true);
    leftLink->setVisible(false);
    rightLink->setVisible(false);
    return true;
}

void DecoFence::onEnter() {
    Model::onEnter();
    eng::Node* parent = getParent();
    if (!parent) return;
    for (MapObject* link : {leftLink, rightLink})
        if (link && !link->getParent()) parent->addChild(link);
}

void DecoFence::onExit() {
    // The links leave without cleanup, and the RefPtr members keep them alive for the next
    // onEnter.
    for (MapObject* link : {leftLink, rightLink})
        if (link) link->removeFromParentAndCleanup(false);
    Model::onExit();
}

void DecoFence::setPosition(const eng::Point& position) {
    Model::setPosition(position);
    if (MapLayer* map = mapLayer()) {
        // Each bridges the ground between the feet of this fence's picture and its neighbour's.
        if (leftLink) leftLink->setPosition(position + map->TileToPoint(eng::Point(1, 1.5f)));
        if (rightLink) rightLink->setPosition(position + map->TileToPoint(eng::Point(1.5f, 1)));
    }
    updateVertexZ();
}

void DecoFence::updateVertexZ() {
    Model::updateVertexZ();
    for (MapObject* link : {leftLink, rightLink})
        if (link) link->setVertexZ(kLinkDepth);
}

void DecoFence::setVisible(bool visible) {
    Model::setVisible(visible);
    if (visible) return;
    setVisibleLeftLink(false);
    setVisibleRightLink(false);
}

void DecoFence::setVisibleLeftLink(bool visible) {
    if (leftLink) leftLink->setVisible(visible);
}

void DecoFence::setVisibleRightLink(bool visible) {
    if (rightLink) rightLink->setVisible(visible);
}

void DecoFence::onPlaceOnMap() {
    lastDragTile = getPosLogic();
    updateLinkWithOther(getPosLogic(), true);
}

void DecoFence::onMoveChangeTile(const eng::Point& oldTile, const eng::Point& newTile) {
    updateLinkWithOther(oldTile, false);
    updateLinkWithOther(newTile, true);
}

DecoFence* DecoFence::fenceAt(const eng::Point& tile) const {
    GameWorld* world = GameWorld::current();
    // A model that is not a fence, a DecoItem for instance, becomes null in the cast, so callers
    // need only one test.
    return world ? dynamic_cast<DecoFence*>(world->getModelByPosLogic(tile, isPrimerObj())) : nullptr;
}

void DecoFence::updateLinkWithOther(const eng::Point& tile, bool placed) {
    DecoFence* west = fenceAt(tile + eng::Point(-1, 0));
    DecoFence* north = fenceAt(tile + eng::Point(0, -1));
    if (placed) {
        DecoFence* south = fenceAt(tile + eng::Point(0, 1));
        DecoFence* east = fenceAt(tile + eng::Point(1, 0));
        // For a fence placed at (5, 5), the one at (4, 5) shows its right link and the one at (5,
        // 4) its left link, as those cover the edges toward this tile.
        if (west && isSameType(west)) west->setVisibleRightLink(true);
        if (north && isSameType(north)) north->setVisibleLeftLink(true);
        // A lookup that yields this same fence gives no link: a fence does not connect to itself.
        setVisibleLeftLink(south && south != this && isSameType(south));
        setVisibleRightLink(east && east != this && isSameType(east));
        return;
    }
    DecoFence* centre = fenceAt(tile);
    // Another fence may own the tile being left, as when this one was dragged across it. The
    // neighbours' links then follow that fence's kind instead of being switched off.
    if (centre && centre != this) {
        if (west) west->setVisibleRightLink(west->isSameType(centre));
        if (north) north->setVisibleLeftLink(north->isSameType(centre));
        return;
    }
    if (west) west->setVisibleRightLink(false);
    if (north) north->setVisibleLeftLink(false);
}

void DecoFence::setColorModel(const eng::Color3B& color) {
    if (sprite) sprite->setColorModel(color);
}

void DecoFence::runTintAction() {
    if (sprite) sprite->runTintAction();
}

void DecoFence::stopTintAction() {
    if (sprite) sprite->stopTintAction();
}

void DecoFence::onModelCancelTouch(eng::Touch*) {
    if (sprite) sprite->setColorModel(eng::Color3B::white());
}

bool DecoFence::isInViewArea() {
    return DecoItem::isSpriteInView(this, sprite);
}
