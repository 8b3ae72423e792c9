#include "Game/Deco/ReindeerModel.h"

ReindeerModel::ReindeerModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void ReindeerModel::visibleArrowFirst() {}
