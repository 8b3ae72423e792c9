#include "Game/Honey/BushFlowerModel.h"

BushFlowerModel::BushFlowerModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
