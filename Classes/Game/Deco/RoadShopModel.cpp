#include "Game/Deco/RoadShopModel.h"

#include "Game/RoadShop/StandUnlock.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Gui/GUIMgr.h"

RoadShopModel::RoadShopModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void RoadShopModel::notifyHasSoldItem() { soldMarker = true; }

void RoadShopModel::removeNotifySoldItem() { soldMarker = false; }

void RoadShopModel::doSelected(eng::Touch*) {
    if (!StandUnlock::isOpen(this, "text_need_level_unlock_road_shop")) return;
    if (guiMgr && guiMgr->roadShop) guiMgr->roadShop->show();
}
