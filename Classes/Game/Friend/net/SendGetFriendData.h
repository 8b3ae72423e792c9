#pragma once
// Request for one data set of a visited farm (command 12001): the owner's user id as decimal text, the
// data set's name and a zero byte. The server answers under the own farm's reply command of that set.
#include <string>

#include "Network/packet/CPacket.h"

class SendGetFriendData : public CPacket {
  public:
    SendGetFriendData();
    void putData();

    std::string ownerId;
    std::string dataSet;
    int flag = 0;
};
