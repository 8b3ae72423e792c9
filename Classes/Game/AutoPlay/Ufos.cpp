#include "Game/AutoPlay/Ufos.h"

Ufos::Ufos(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
