#pragma once
// Reply with the game data of social-network friends (commands 12003 and 12010): five parallel lists,
// each with its own count; index i of every list describes the same player. A body that ends early
// yields the entries read whole and empty lists after them: its readers stop before the end, so the
// reply reads whole and wasCut() tells.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveGetInfoFriendFacebook : public CPacket {
  public:
    ReceiveGetInfoFriendFacebook(const char* payload, int length);
    virtual void readData();

    std::vector<std::string> socialIds;
    std::vector<int> levels;
    std::vector<std::string> farmNames;
    std::vector<int> userIds;
    std::vector<bool> needHelp;

    // Some list ended before its count.
    bool wasCut() const { return cut; }

  protected:
    void readTexts(std::vector<std::string>& out);
    void readInts(std::vector<int>& out);
    void readFlags(std::vector<bool>& out);

  private:
    int readCount();
    bool holdsText() const;

    bool cut = false;
};
