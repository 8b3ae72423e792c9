#include "Game/Fishing/LobsterMachine.h"

LobsterMachine::LobsterMachine(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
