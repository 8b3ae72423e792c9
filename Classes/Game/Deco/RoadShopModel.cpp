#include "Game/Deco/RoadShopModel.h"

RoadShopModel::RoadShopModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
