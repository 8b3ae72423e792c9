/*
 * Builds outgoing frames and turns received ones into packets. A receiver first asks getValidSize
 * how long the frame at the head of its data is, then hands that whole frame to analyzeData, which
 * inflates the payload when the header says so and reads the two ids. packPacket goes the other
 * way and writes the same layout, high byte first. The state kept between calls is a per-thread
 * inflate buffer inside analyzeData.
 */
#include "Network/packet/PacketFactory.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace {
// Bit positions for getBit and setBit, not masks: 5 stands for 0x20 and 3 for 0x08.
constexpr int kCompressedBit = 5;
constexpr int kLongLengthBit = 3;
// Starting size of the inflate buffer; four doublings from here reach the 4 MiB cap.
constexpr int kInflateHint = 262144;
// zlib or gzip header, detected automatically.
constexpr int kInflateWindowBits = 47;
}  // namespace

// Bits 7 and 4 are set in every header, so a plain frame gets 0x90, a long one 0x98 and a
// compressed one 0xB0.
unsigned char PacketFactory::genHeader(bool longLength, bool compressed) {
    unsigned char header = 0;
    setBit(header, 7, true);
    setBit(header, 6, false);
    setBit(header, kCompressedBit, compressed);
    setBit(header, 4, true);
    setBit(header, kLongLengthBit, longLength);
    return header;
}

int PacketFactory::getBit(const unsigned char& byte, int n) {
    return (byte >> n) & 1;
}

void PacketFactory::setBit(unsigned char& byte, int n, bool on) {
    if (on)
        byte = static_cast<unsigned char>(byte | (1u << n));
    else
        byte = static_cast<unsigned char>(byte & ~(1u << n));
}

// Writes the high byte first and leaves index just past the four bytes: 258 becomes 0, 0, 1, 2.
void PacketFactory::putIntAt(char* bytes, int& index, int value) {
    const unsigned u = static_cast<unsigned>(value);
    for (int k = 3; k >= 0; --k) bytes[index++] = static_cast<char>((u >> (8 * k)) & 0xFF);
}

void PacketFactory::putShortAt(char* bytes, int& index, short value) {
    const unsigned short u = static_cast<unsigned short>(value);
    bytes[index++] = static_cast<char>((u >> 8) & 0xFF);
    bytes[index++] = static_cast<char>(u & 0xFF);
}

int PacketFactory::getIntAt(const char* bytes, int index) {
    unsigned u = 0;
    // The unsigned cast keeps a byte such as 0xFF from being sign-extended over the higher bytes
    // already gathered.
    for (int k = 0; k < 4; ++k) u = (u << 8) | static_cast<unsigned char>(bytes[index + k]);
    return static_cast<int>(u);
}

int PacketFactory::getUnsignedShortAt(const char* bytes, int index) {
    return static_cast<unsigned char>(bytes[index]) * 256 + static_cast<unsigned char>(bytes[index + 1]);
}

std::vector<char> PacketFactory::packPacket(const CPacket* packet) {
    const int body = packet->getSize();
    // The length field counts the controller id, the two command bytes and the body, but not the
    // header byte or itself: a 10-byte body gives a length of 13 and a 16-byte frame.
    const int payloadLength = body + 3;
    std::vector<char> frame(static_cast<size_t>(payloadLength) + 3);
    int index = 1;
    putShortAt(frame.data(), index, static_cast<short>(payloadLength));
    frame[index++] = static_cast<char>(packet->getControllerId() & 0xFF);
    putShortAt(frame.data(), index, static_cast<short>(packet->getCommandId()));
    frame[0] = static_cast<char>(genHeader(false, false));
    if (body > 0) std::memcpy(frame.data() + index, packet->getData(), static_cast<size_t>(body));
    return frame;
}

int PacketFactory::getValidSize(const char* bytes, int count) {
    if (count <= 0) return kSizeUnknown;
    const unsigned char header = static_cast<unsigned char>(bytes[0]);
    long long size;
    if (getBit(header, kLongLengthBit)) {
        if (count <= 4) return kSizeUnknown;
        // Summed in 64 bits so a length near the int maximum cannot overflow; a negative one, such
        // as -1, gives 4 and is rejected next.
        size = 5LL + getIntAt(bytes, 1);
        if (size < 5) return kSizeInvalid;
    } else {
        if (count <= 2) return kSizeUnknown;
        size = 3LL + getUnsignedShortAt(bytes, 1);
    }
    // Only the long form can exceed the cap, as the short form tops out at 65538 bytes.
    if (size > kMaxFrameBytes) return kSizeInvalid;
    return static_cast<int>(size);
}

PacketFactory::Inflate PacketFactory::inflatePayload(const char* in, int count, int maxBytes,
                                                     std::vector<char>& out, size_t& produced) {
    produced = 0;
    z_stream zs{};
    if (maxBytes < 1 || inflateInit2(&zs, kInflateWindowBits) != Z_OK) return Inflate::Corrupt;
    // The buffer is kept by the caller between frames, so it is sized (and zeroed) once, not per frame.
    const size_t first = static_cast<size_t>(std::min(kInflateHint, maxBytes));
    if (out.size() < first) out.resize(first);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
    zs.avail_in = static_cast<uInt>(count);
    Inflate result = Inflate::Corrupt;
    for (;;) {
        const size_t room = std::min(out.size(), static_cast<size_t>(maxBytes));
        if (produced == room) {
            if (room >= static_cast<size_t>(maxBytes)) {
                // Full at the cap: acceptable only if the stream ends exactly here.
                unsigned char probe;
                // zlib may still have to read the stream's end marker or checksum after the last
                // output byte, so a one-byte probe tells an exact fit from further output.
                zs.next_out = &probe;
                zs.avail_out = 1;
                const int rc = inflate(&zs, Z_NO_FLUSH);
                if (rc == Z_STREAM_END && zs.avail_out == 1)
                    result = Inflate::Ok;
                else if (rc == Z_OK || rc == Z_STREAM_END)
                    result = Inflate::TooLarge;
                break;
            }
            out.resize(std::min(out.size() * 2, static_cast<size_t>(maxBytes)));
            continue;
        }
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        zs.avail_out = static_cast<uInt>(room - produced);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        produced = room - zs.avail_out;
        if (rc == Z_STREAM_END) {
            result = Inflate::Ok;
            break;
        }
        if (rc != Z_OK) break;                             // corrupt data
        // With avail_out at 0 the loop goes on even without input, because zlib can still hold
        // output that needs a larger buffer.
        if (zs.avail_in == 0 && zs.avail_out != 0) break;  // the input ended before the stream did
    }
    inflateEnd(&zs);
    if (result != Inflate::Ok) produced = 0;
    return result;
}

std::unique_ptr<CPacket> PacketFactory::analyzeData(const char* frame, int count, Decode* status) {
    Decode ignored;
    Decode& st = status ? *status : ignored;
    // Set up front so the early returns report Dropped by default; only the inflate overflow
    // changes it to Broken.
    st = Decode::Dropped;
    const int size = getValidSize(frame, count);
    if (size < 0 || size > count) {
        eng::log("PacketFactory: incomplete or oversized frame (%d of %d bytes)", count, size);
        return nullptr;
    }
    const unsigned char header = static_cast<unsigned char>(frame[0]);
    const int offset = getBit(header, kLongLengthBit) ? 5 : 3;
    const char* payload = frame + offset;
    const int length = size - offset;

    static thread_local std::vector<char> inflated;
    size_t inflatedLength = 0;
    if (getBit(header, kCompressedBit)) {
        const Inflate rc = inflatePayload(payload, length, kMaxFrameBytes, inflated, inflatedLength);
        if (rc == Inflate::TooLarge) {
            eng::log("PacketFactory: compressed frame inflates past %d bytes", kMaxFrameBytes);
            st = Decode::Broken;
            return nullptr;
        }
        if (rc != Inflate::Ok) {
            eng::log("PacketFactory: compressed frame of %d bytes does not inflate, dropped", length);
            return nullptr;
        }
        payload = inflated.data();
    }
    // The size of the inflated vector is the buffer's, not the payload's, so the length must come
    // from inflatedLength.
    const int payloadLength = getBit(header, kCompressedBit) ? static_cast<int>(inflatedLength) : length;
    // A payload that names its command goes to its handler even without its error byte: the handler
    // reads it as a refusal of its request (CPacket::parseHeader). One that does not name it has no
    // handler to settle anything.
    if (payloadLength < CPacket::kReplyCommandBytes) {
        eng::log("PacketFactory: payload of %d bytes names no command, dropped", payloadLength);
        return nullptr;
    }
    auto packet = std::make_unique<CPacket>(payload, payloadLength);
    // These two reads must stay in this order, one controller byte and then the two-byte command,
    // matching packPacket.
    packet->setControllerId(packet->getByte());
    packet->setCommandId(packet->getShort());
    st = Decode::Ok;
    return packet;
}
