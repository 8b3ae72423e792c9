#include "Game/Fishing/FishingHouseModel.h"

FishingHouseModel::FishingHouseModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
