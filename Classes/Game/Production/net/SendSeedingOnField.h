#pragma once
// The batched sowing of a drag (command 2002): the seeds, the fields they went on, and per field
// whether its seed was bought with ruby.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class SendSeedingOnField : public CPacket {
  public:
    SendSeedingOnField();
    void addSeed(const std::string& seedId, int fieldId, bool boughtWithRuby);
    // Whether one more field sown with that seed still fits the body buffer.
    bool hasRoomFor(const std::string& seedId) const;
    void putData();

    std::vector<std::string> seedIds;
    std::vector<int> fieldIds;
    std::vector<bool> boughtWithRuby;
};
