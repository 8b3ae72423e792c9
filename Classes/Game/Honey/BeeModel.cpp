#include "Game/Honey/BeeModel.h"

BeeModel::BeeModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void BeeModel::createBeeOnBeehive() {}
