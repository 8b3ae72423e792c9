#include "Game/Notice/net/CmdGetListNotice.h"

namespace {
// type, unread flag and two texts of at least their 16-bit lengths.
constexpr int kMinNoticeBytes = 1 + 1 + 2 + 2;
}  // namespace

void CmdGetListNotice::readData() {
    parseHeader();
    const int n = boundedCount(getShort(), kMinNoticeBytes);
    notices.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        NoticeData& notice = notices[static_cast<size_t>(i)];
        notice.type = getByte();
        notice.isNew = getBool();
        notice.title = getString();
        notice.date = getString();
        notice.index = i;
    }
}
