#include "Game/Fishing/LobsterMachine.h"

LobsterMachine::LobsterMachine(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void LobsterMachine::refresh() {}
void LobsterMachine::addLobster(int) {}
void LobsterMachine::doWaitHarvest(int) {}
void LobsterMachine::harvest(int) {}
void LobsterMachine::playOpenBox() {}
