#include "Game/ZooEvent/net/SendFeedEventAnimal.h"

#include "Network/packet/CommandId.h"

SendFeedEventAnimal::SendFeedEventAnimal() : CPacket(1000) {
    setCommandId(cmd::kFeedEventAnimal);
    setControllerId(1);
}

void SendFeedEventAnimal::putData(int boughtWithRuby, const std::string& animalId) {
    putInt(boughtWithRuby);
    putString(animalId);
    pack();
}
