/*
 * Shows the road shop stand with a marker that pulses once something has been sold. init creates
 * the picture and marker, and standPicture places both, again after each change of area. isNotify
 * remembers whether the pulse is running, and a tap opens the shop without touching it.
 */
#include "Game/Deco/RoadShopModel.h"

#include "Game/Deco/BuildingMarks.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/RoadShop/StandUnlock.h"
#include "Gui/GUIMgr.h"
#include "Gui/ZSprite.h"
#include "Utility/Config.h"
#include "Utility/ConfigMapSprite.h"

RoadShopModel::RoadShopModel(int, const std::string&) {
    RoadShopModel::init(modelCode(ModelKind::Fixed), "roadShop");
}

bool RoadShopModel::init(int, std::string) {
    Model::init(modelCode(ModelKind::Fixed), "roadShop");
    // init can run again on the same stand: existing nodes are kept, while the notice is reset
    // below.
    if (!picture) {
        // A plain child, not the model's image sprite.
        const ConfigMapSprite* row = config ? config->getConfigSprite("road_shop") : nullptr;
        picture = ZSprite::create(row ? row->path.c_str() : "game/road_shop.png");
        if (picture) {
            if (row) picture->setAnchorPoint(row->offset);
            addChild(picture);
        }
    }
    if (!imgNotify) {
        imgNotify = ZSprite::create(kMarker);
        if (imgNotify) {
            imgNotify->setAnchorPoint(eng::Point(0.5f, 0.5f));
            addChild(imgNotify, 1);
        }
    }
    standPicture();
    isNotify = false;
    BuildingMarks::stopPulse(imgNotify);
    return true;
}

void RoadShopModel::setArea(const eng::Size& size) {
    Model::setArea(size);
    standPicture();
}

void RoadShopModel::standPicture() {
    if (!picture) return;
    // The picture must be placed first, since the marker's position is counted from it.
    standOnTiles(picture);
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    if (imgNotify && map)
        imgNotify->setPosition(picture->getPosition() + map->TileToPoint(eng::Point(1, 1.2f)));
}

void RoadShopModel::notifyHasSoldItem() {
    // Further sales while the marker pulses change nothing: of two notices in a row, only the
    // first starts a pulse.
    if (isNotify) return;
    isNotify = true;
    BuildingMarks::pulse(imgNotify, 1.0f, 0.8f);
}

void RoadShopModel::removeNotifySoldItem() {
    // Clearing the flag lets the next sale start the pulse again.
    isNotify = false;
    BuildingMarks::stopPulse(imgNotify);
}

void RoadShopModel::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    // While the stand is locked the tap ends here and the shop stays shut.
    if (!StandUnlock::isOpen(this, "text_need_level_unlock_road_shop")) return;
    if (guiMgr && guiMgr->roadShop) guiMgr->roadShop->show();
}
