#include "Game/Deco/ZooGate.h"

ZooGate::ZooGate(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
