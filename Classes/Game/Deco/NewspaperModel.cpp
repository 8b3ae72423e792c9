#include "Game/Deco/NewspaperModel.h"

#include "Game/RoadShop/StandUnlock.h"
#include "Game/Newspaper/NewspaperMng.h"

NewspaperModel::NewspaperModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void NewspaperModel::visibleArrowFirst() {}

void NewspaperModel::doSelected(eng::Touch*) {
    if (StandUnlock::isOpen(this, "text_need_level_unlock_newspaper")) NewspaperMng::shared()->requestShowShop();
}
