// Frame decoder: any bytes as a received frame, plain or compressed. A decoded packet must name its
// command, read as a refusal when it has no error byte, and never be read past its end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Network/packet/PacketFactory.h"
#include "engine/base/Log.h"
#include "support/ReplyFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    const char* bytes = reinterpret_cast<const char*>(data);
    const int count = static_cast<int>(size);
    const int frame = PacketFactory::getValidSize(bytes, count);
    if (frame > PacketFactory::kMaxFrameBytes) std::abort();
    PacketFactory::Decode status;
    auto packet = PacketFactory::analyzeData(bytes, count, &status);
    if (packet) {
        if (status != PacketFactory::Decode::Ok || packet->getCapacity() < CPacket::kReplyCommandBytes)
            std::abort();
        CPacket reply(packet->getData(), packet->getCapacity());
        reply.parseHeader();
        if (packet->getCapacity() < CPacket::kReplyHeaderBytes && reply.getErrorCode() == 0) std::abort();
        while (reply.remaining() > 0 && !reply.readPastEnd()) reply.getString();
        reply.getLong();
    }
    return 0;
}
