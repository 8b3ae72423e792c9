#pragma once
// Byte helpers of the farm-load tests: a request's body and a reply payload built field by field.
#include <vector>

#include "Network/packet/CPacket.h"

namespace farmtest {

using Bytes = std::vector<unsigned char>;

inline Bytes body(const CPacket& p) {
    return Bytes(p.getData(), p.getData() + p.getSize());
}

// A reply payload: header (controller 1, command, error) then a body written by the caller.
struct ReplyBuilder : CPacket {
    ReplyBuilder(int command, int error) : CPacket(8192) {
        putByte(1);
        putShort(command);
        putByte(error);
    }
    Bytes bytes() const { return Bytes(getData(), getData() + getSize()); }
};

}  // namespace farmtest
