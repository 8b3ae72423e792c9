#pragma once
// One tool use on the mine map (command 7006), sent on its own while the mine tutorial runs.
#include <string>

#include "Network/packet/CPacket.h"

class SendUseToolMineMap : public CPacket {
  public:
    SendUseToolMineMap();
    void putData(const std::string& tool, int x, int y, bool boughtWithRuby);
};
