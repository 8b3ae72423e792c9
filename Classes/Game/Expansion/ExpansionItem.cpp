/*
 * Shows one locked part as tinted tiles and answers whether it borders open land. initData has to
 * run first: it fetches the part that the lane test and the unlock effect read, and without a part
 * or a map they find no tiles. Sprites are drawn through the shared batch but also held here, so
 * the tint and removal reach each of them.
 */
#include "Game/Expansion/ExpansionItem.h"

#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "Game/Expansion/PartExpansion.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Gui/ZSprite.h"
#include "engine/sprite/SpriteBatchNode.h"

namespace {

const MapLayer* mapLayer() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

}  // namespace

ExpansionItem::~ExpansionItem() {
    remove();
}

void ExpansionItem::initData(const std::string& partName, eng::SpriteBatchNode* batch) {
    part = ExpansionMgr::shared()->getPartData(partName);
    const MapLayer* layer = mapLayer();
    if (!part || !layer) return;
    for (const eng::Point& tile : part->tiles) {
        ZSprite* sprite = ZSprite::create("game/map/tile.png");
        if (!sprite) continue;
        sprite->setPosition(layer->logicToLocation(PartExpansion::tileCentre(tile)));
        tileSprites.emplace_back(sprite);
        // A fallback picture of another texture cannot join the batch; the part then shows no tiles.
        if (batch && sprite->getTexture() == batch->getTexture()) batch->addChild(sprite);
    }
    // Gives the new sprites their resting tint.
    unSelect();
}

void ExpansionItem::setLook(int opacity, int red, int green, int blue) {
    const eng::Color3B colour(static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                              static_cast<uint8_t>(blue));
    for (ZSprite* sprite : tileSprites) {
        sprite->setOpacity(static_cast<uint8_t>(opacity));
        sprite->setColor(colour);
    }
}

void ExpansionItem::onSelect() {
    setLook(150, 255, 255, 255);
}

void ExpansionItem::unSelect() {
    // Fainter than the selected look (100 against 150 of 255) and brown, where white leaves the
    // picture's own colours.
    setLook(100, 168, 108, 41);
}

void ExpansionItem::remove() {
    // The list keeps its sprites, so the destructor repeats this after an explicit remove; a
    // sprite without a parent is left as it is.
    for (ZSprite* sprite : tileSprites) sprite->removeFromParentAndCleanup(true);
}

bool ExpansionItem::isConnectWithLane() const {
    const MapLayer* layer = mapLayer();
    if (!part || !layer) return false;
    ExpansionMgr* mgr = ExpansionMgr::shared();
    for (const eng::Point& tile : part->laneTiles) {
        const eng::Point centre = layer->logicToLocation(PartExpansion::tileCentre(tile));
        // One lane tile is enough, if it lies outside the outline of each locked part and inside
        // the map window.
        if (!mgr->isInExpansion(centre) && mgr->isTileInMap(tile)) return true;
    }
    return false;
}

void ExpansionItem::playEffectUnlock() {
    const MapLayer* layer = mapLayer();
    if (part && layer && effMgr) {
        for (const eng::Point& tile : part->tiles)
            effMgr->playCollectEffect(layer->logicToLocation(PartExpansion::tileCentre(tile)));
    }
    CSound::shared()->playEffectById("func_open_new_land", false);
}
