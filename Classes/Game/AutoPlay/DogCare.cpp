#include "Game/AutoPlay/DogCare.h"

DogCare::DogCare(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
