/*
 * Builds one map object from its config row, as an animation or a still sprite, and keeps it
 * placed and sorted on the map. Position comes first: setVertexZ() reads it to work out the depth,
 * so it has to run again after a move.
 */
#include "Game/MapObject.h"

#include "Game/Deco/DecoMgr.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"

MapObject::~MapObject() = default;

bool MapObject::init(const ConfigMapSprite* source) {
    if (!source) return false;
    zOffset = 0;
    // The object keeps its own copy of the row, because setFlipX() still needs the offset later,
    // whatever becomes of source.
    row = std::make_unique<ConfigMapSprite>(*source);
    if (row->isAnimation()) {
        QELAnimation* node = DecoMgr::shared()->createAnimationFromType(row->path);
        // A missing animation fails init(), while a missing sprite does not; the other methods
        // therefore check for it.
        if (!node) return false;
        node->setPosition(eng::Point(0, 0));
        node->play("1", -1, -1, -1);
        addChild(node);
        spriteAnimation = node;
    } else {
        sprite = ZSprite::create(row->path.c_str());
        if (sprite) {
            sprite->setAnchorPoint(row->offset);
            addChild(sprite);
        }
        setImageModel(sprite);
    }
    size = row->tileSize;
    return true;
}

void MapObject::setFlipX(bool flip) {
    if (spriteAnimation) {
        spriteAnimation->setFlipY(flip);
        return;
    }
    if (!sprite || !row) return;
    sprite->setFlipX(flip);
    // The anchor is mirrored with the picture so that the same spot stays on the tile: an offset x
    // of 0.3 becomes 0.7.
    sprite->setAnchorPoint(flip ? eng::Point(1 - row->offset.x, row->offset.y) : row->offset);
}

void MapObject::setAtTile(float x, float y) {
    tileX = x;
    tileY = y;
    GameWorld* world = GameWorld::current();
    if (world && world->getMapLayer()) setPosition(world->getMapLayer()->TileToPoint(eng::Point(x, y)));
}

void MapObject::standOn(const eng::Size& tiles) {
    eng::Node* picture = sprite ? static_cast<eng::Node*>(sprite) : spriteAnimation;
    if (picture) picture->setPosition(footingOf(picture, tiles));
}

void MapObject::setVertexZ(float z) {
    GameWorld* world = GameWorld::current();
    float depth = world && world->getMapLayer() ? world->getMapLayer()->getZOrder(getPosition()) : 0;
    setZOrder(static_cast<int>(z + depth + static_cast<float>(zOffset)));
}

float MapObject::getWidth() const {
    return sprite ? sprite->getContentSize().width : 0;
}

float MapObject::getHeight() const {
    return sprite ? sprite->getContentSize().height : 0;
}

void MapObject::replaceImage(const char* frameName) {
    if (sprite && frameName) sprite->replaceTexure(frameName);
}
