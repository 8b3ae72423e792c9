#pragma once
// The batched feeding of a drag (command 3004): the fed animals' ids, then per animal whether its food
// was bought with ruby.
#include <vector>

#include "Network/packet/CPacket.h"

class SendFeedAnimal : public CPacket {
  public:
    SendFeedAnimal();
    void addAnimal(int animalId, bool boughtWithRuby);
    // Whether one more animal (its id and its flag) still fits the body buffer.
    bool hasRoom() const { return 4 + 5 * (static_cast<int>(animalIds.size()) + 1) <= getCapacity(); }
    void putData();

    std::vector<int> animalIds;
    std::vector<bool> boughtWithRuby;
};
