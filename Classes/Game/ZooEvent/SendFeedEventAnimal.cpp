/*
 * Builds the feed request, command 24002: the ruby flag first, then the animal's id.
 */
#include "Game/ZooEvent/SendFeedEventAnimal.h"

SendFeedEventAnimal::SendFeedEventAnimal() : CPacket(1000) {
    setCommandId(24002);
    setControllerId(1);
}

void SendFeedEventAnimal::putData(int boughtWithRuby, const std::string& animalId) {
    putInt(boughtWithRuby);
    putString(animalId);
    pack();
}
