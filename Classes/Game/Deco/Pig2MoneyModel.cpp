#include "Game/Deco/Pig2MoneyModel.h"

Pig2MoneyModel::Pig2MoneyModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
