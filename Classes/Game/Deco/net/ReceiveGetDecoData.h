#pragma once
// Reply with a farm's decorations (command 15001): int16 n; n x {string type id; int16 count} (the
// stored kinds); int16 m; m x {string type id; int auto id; int x; int y; byte rotated (> 0)} (the
// placed ones).
#include <vector>

#include "Game/Deco/DecoObject.h"
#include "Game/Deco/DecoStoreObject.h"
#include "Network/packet/CPacket.h"

class ReceiveGetDecoData : public CPacket {
  public:
    ReceiveGetDecoData(const char* payload, int length);
    void readData();

    std::vector<DecoStoreObject> stored;
    std::vector<DecoObject> placed;
};
