#include "Game/Deco/ButterflyModel.h"

ButterflyModel::ButterflyModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
