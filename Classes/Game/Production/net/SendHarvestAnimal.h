#pragma once
// The batched animal harvest of a drag (command 3005): the harvested animals' ids. Their kinds stay on
// the client, where the achievements count them.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class SendHarvestAnimal : public CPacket {
  public:
    SendHarvestAnimal();
    void addAnimal(int animalId, const std::string& kind);
    // Whether one more animal id still fits the body buffer (the kinds are not sent).
    bool hasRoom() const { return 2 + 4 * (static_cast<int>(animalIds.size()) + 1) <= getCapacity(); }
    void putData();

    std::vector<int> animalIds;
    std::vector<std::string> animalKinds;
};
