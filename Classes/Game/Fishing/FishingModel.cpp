#include "Game/Fishing/FishingModel.h"

#include "Game/Fishing/FishingConfig.h"

FishingModel::FishingModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void FishingModel::setIndex(int value) {
    index = value;
}

int FishingModel::getIndex() {
    return index;
}

void FishingModel::setPosFromIndexConfig() {
    const eng::Point tile = FishingConfig::share()->getPosModelConfig(index);
    setPosLogic(tile);
    setPostionFromLogicPos(tile);
}

void FishingModel::refresh() {}
void FishingModel::doFishing() {}
void FishingModel::playStartFishing() {}
void FishingModel::playAniHarvest() {}
void FishingModel::addProduct(const std::string&) {}
void FishingModel::playStartHarvest() {}
void FishingModel::playStartSubMarine() {}
