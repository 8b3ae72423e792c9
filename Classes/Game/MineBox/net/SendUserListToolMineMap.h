#pragma once
// A batch of tool uses on the mine map (command 7019): four parallel lists (tool ids, cells x, cells y,
// bought-with-ruby flags), each written with its own count.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class SendUserListToolMineMap : public CPacket {
  public:
    SendUserListToolMineMap();
    void addUse(const std::string& tool, int x, int y, bool boughtWithRuby);
    // Encodes the lists gathered so far.
    void putData();

    int size() const { return static_cast<int>(tools.size()); }

  private:
    std::vector<std::string> tools;
    std::vector<int> xs;
    std::vector<int> ys;
    std::vector<char> rubies;
};
