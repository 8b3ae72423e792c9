/*
 * Puts the newspaper stand on the map and turns a tap into a request for the newspaper. The
 * constructor and init ignore the type they are given and use the fixed model code and
 * "newspaper". The arrow methods and the tap share one stored flag, which decides whether the
 * arrow may still appear.
 */
#include "Game/Deco/NewspaperModel.h"

#include "Game/Deco/BuildingMarks.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Game/RoadShop/StandUnlock.h"
#include "Utility/Config.h"
#include "Utility/ConfigMapSprite.h"
#include "Utility/DataMgr.h"

NewspaperModel::NewspaperModel(int, const std::string&) {
    NewspaperModel::init(modelCode(ModelKind::Fixed), "newspaper");
}

bool NewspaperModel::init(int, std::string) {
    Model::init(modelCode(ModelKind::Fixed), "newspaper");
    const ConfigMapSprite* row = config ? config->getConfigSprite("newspaper") : nullptr;
    if (row) setImageAnchor(row->offset);
    setImage(row ? row->path.c_str() : "game/newspaper.png");
    return true;
}

bool NewspaperModel::visibleArrowFirst() {
    // Without player data the level counts as 0, so no arrow is shown.
    const int level = dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
    if (level < kUnlockLevel || BuildingMarks::isStored(kShowedKey)) return false;
    return BuildingMarks::showArrow(this);
}

void NewspaperModel::invisibleArrowFirst() {
    BuildingMarks::dismissArrow(kShowedKey);
}

void NewspaperModel::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    // A locked stand returns here, before the arrow is dismissed.
    if (!StandUnlock::isOpen(this, "text_need_level_unlock_newspaper")) return;
    NewspaperMng::shared()->requestShowShop();
    invisibleArrowFirst();
}
