#pragma once
// Answer to 9013: int16 count, then per notice byte type, bool unread, text title, text date. Each
// entry's index is its place in the answer.
#include <vector>

#include "Game/Notice/NoticeData.h"
#include "Network/packet/CPacket.h"

class CmdGetListNotice : public CPacket {
  public:
    CmdGetListNotice(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    std::vector<NoticeData> notices;
};
