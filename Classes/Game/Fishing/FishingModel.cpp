#include "Game/Fishing/FishingModel.h"

FishingModel::FishingModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void FishingModel::setIndex(int value) {
    index = value;
}

int FishingModel::getIndex() {
    return index;
}

void FishingModel::setPosFromIndexConfig() {}
