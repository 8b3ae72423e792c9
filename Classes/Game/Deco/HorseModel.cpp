#include "Game/Deco/HorseModel.h"

HorseModel::HorseModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void HorseModel::visibleArrowFirst() {}
