#include "Game/Deco/Stogage.h"

Stogage::Stogage(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
