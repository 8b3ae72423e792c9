#include "Game/Deco/PigMoneyModel.h"

PigMoneyModel::PigMoneyModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
