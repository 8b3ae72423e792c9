/*
 * Makes a background picture from a named frame and, on each visit, compares its box with the map
 * layer's view area, so a picture wholly outside is skipped.
 */
#include "Game/MapSprite.h"

#include <string>

#include "Game/MapLayer.h"
#include "Gui/CScaleSprite.h"

MapSprite* MapSprite::create(const char* frameName) {
    eng::SpriteFrame* frame = CScaleSprite::frameOrIconNone(frameName ? frameName : "");
    if (!frame) return nullptr;
    auto* sprite = new MapSprite();
    if (!sprite->initWithSpriteFrame(frame)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    sprite->setScale(1.0f);
    return sprite;
}

void MapSprite::visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) {
    const bool shown = checkVisibleOnMap();
    setVisible(shown);
    if (shown) eng::Sprite::visit(renderer, parentToWorld);
}

bool MapSprite::checkVisibleOnMap() const {
    // The background sprites live under the map layer; its view area is kept current by every move.
    const MapLayer* map = nullptr;
    // The nearest map layer may be several parents up; a picture that has none counts as visible.
    for (const eng::Node* up = getParent(); up && !map; up = up->getParent())
        map = dynamic_cast<const MapLayer*>(up);
    if (!map) return true;
    const eng::Size size = getContentSize();
    const eng::Point anchor = getAnchorPoint();
    const eng::Point& at = getPosition();
    const float minX = at.x - anchor.x * size.width, minY = at.y - anchor.y * size.height;
    const eng::Rect& area = map->getViewArea();
    // Boxes that just touch still count as visible: a picture 100 wide, anchored at 0.5 and placed
    // at x = -50, ends at 0 and is kept for an area starting at 0.
    return !(minX + size.width < area.getMinX() || minY + size.height < area.getMinY() ||
             minX > area.getMaxX() || minY > area.getMaxY());
}
