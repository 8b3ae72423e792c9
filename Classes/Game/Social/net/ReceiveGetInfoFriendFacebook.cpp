#include "Game/Social/net/ReceiveGetInfoFriendFacebook.h"

ReceiveGetInfoFriendFacebook::ReceiveGetInfoFriendFacebook(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetInfoFriendFacebook::readData() {
    parseHeader();
    readTexts(socialIds);
    readInts(levels);
    readTexts(farmNames);
    readInts(userIds);
    readFlags(needHelp);
}

// Whether the body still holds a whole text: its 16-bit length and that many bytes.
bool ReceiveGetInfoFriendFacebook::holdsText() const {
    if (remaining() < 2) return false;
    const auto* at = reinterpret_cast<const unsigned char*>(storage()) + getPosition();
    return remaining() - 2 >= ((at[0] << 8) | at[1]);
}

// Each reader stops at the first value the body no longer holds, and reads nothing once an earlier
// list was cut: what follows a cut is not where the next list would begin.
int ReceiveGetInfoFriendFacebook::readCount() {
    if (cut || remaining() < 2) return 0;
    return getShort();
}

void ReceiveGetInfoFriendFacebook::readTexts(std::vector<std::string>& out) {
    const int count = readCount();
    for (int i = 0; i < count && !cut; ++i) {
        cut = !holdsText();
        if (!cut) out.push_back(getString());
    }
}

void ReceiveGetInfoFriendFacebook::readInts(std::vector<int>& out) {
    const int count = readCount();
    for (int i = 0; i < count && !cut; ++i) {
        cut = remaining() < 4;
        if (!cut) out.push_back(getInt());
    }
}

void ReceiveGetInfoFriendFacebook::readFlags(std::vector<bool>& out) {
    const int count = readCount();
    for (int i = 0; i < count && !cut; ++i) {
        cut = remaining() < 1;
        if (!cut) out.push_back(getByte() != 0);
    }
}
