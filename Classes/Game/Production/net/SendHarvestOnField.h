#pragma once
// The batched field harvest of a drag (command 2003): the harvested fields' ids.
#include <vector>

#include "Network/packet/CPacket.h"

class SendHarvestOnField : public CPacket {
  public:
    SendHarvestOnField();
    void addField(int fieldId) { fieldIds.push_back(fieldId); }
    // Whether one more field id still fits the body buffer.
    bool hasRoom() const { return 2 + 4 * (static_cast<int>(fieldIds.size()) + 1) <= getCapacity(); }
    void putData();

    std::vector<int> fieldIds;
};
