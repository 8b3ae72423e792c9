#pragma once
// Answer to 9014: int32 index, byte type, byte received, texts picture address, title and body,
// int16 gift count with per gift text item id and int32 count, then texts link, button text, in-app
// link and package name. The content it makes is handed over with takeContent().
#include <memory>

#include "Game/Notice/NoticeContentData.h"
#include "Network/packet/CPacket.h"

class CmdGetContentNotice : public CPacket {
  public:
    static constexpr const char* kScreenMark = "@screen@";

    CmdGetContentNotice(const char* payload, int length) : CPacket(payload, length) {}
    void readData();
    std::unique_ptr<NoticeContentData> takeContent() { return std::move(content); }

  private:
    std::unique_ptr<NoticeContentData> content;
};
