#include "Game/EventVereDaz/VereDazModel.h"

VereDazModel::VereDazModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
