#pragma once
// The batched feeding of a drag (command 3004): the fed animals' ids, then per animal whether its food
// was bought with ruby.
#include <vector>

#include "Network/packet/CPacket.h"

class SendFeedAnimal : public CPacket {
public:
    SendFeedAnimal();
    void addAnimal(int animalId, bool boughtWithRuby);
    void putData();

    std::vector<int> animalIds;
    std::vector<bool> boughtWithRuby;
};
