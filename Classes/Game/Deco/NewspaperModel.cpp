#include "Game/Deco/NewspaperModel.h"

NewspaperModel::NewspaperModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void NewspaperModel::visibleArrowFirst() {}
