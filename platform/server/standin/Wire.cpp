/*
 * Turns values into big-endian bytes and back, and builds or cuts the frames that carry them. The
 * writer appends to one buffer and returns itself, so calls chain; the reader moves a cursor and
 * remembers a failure, so a caller can read several fields and test ok() once at the end. Server
 * frames are built with the writer. Client frames are cut from a buffer the caller keeps between
 * calls, since a frame may arrive in pieces.
 */
#include "server/standin/Wire.h"

#include <zlib.h>

namespace standin {

WireWriter& WireWriter::u8(int v) {
    out.push_back(static_cast<uint8_t>(v));
    return *this;
}
// Sends the low 16 bits only, high byte first: 24001 is 0x5DC1 and goes out as 5D C1.
WireWriter& WireWriter::i16(int v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
    return *this;
}
WireWriter& WireWriter::i32(int v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(u >> s));
    return *this;
}
WireWriter& WireWriter::i64(long long v) {
    const uint64_t u = static_cast<uint64_t>(v);
    for (int s = 56; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(u >> s));
    return *this;
}
WireWriter& WireWriter::text(const std::string& s) {
    i16(static_cast<int>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
    return *this;
}
WireWriter& WireWriter::raw(const Bytes& b) {
    out.insert(out.end(), b.begin(), b.end());
    return *this;
}

// Checks for n bytes without moving the cursor; the callers advance it. A failure sticks, so later
// reads fail too, even those that would still fit.
bool WireReader::take(size_t n) {
    if (!good || in.size() - at < n) {
        good = false;
        return false;
    }
    return true;
}
int WireReader::u8() {
    return take(1) ? in[at++] : 0;
}
int WireReader::i8() {
    return static_cast<int8_t>(u8());
}
int WireReader::i16() {
    if (!take(2)) return 0;
    // The cast to int16_t restores the sign: FF FE reads as -2, not 65534.
    const int v = static_cast<int16_t>((in[at] << 8) | in[at + 1]);
    at += 2;
    return v;
}
int WireReader::i32() {
    if (!take(4)) return 0;
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u = (u << 8) | in[at++];
    return static_cast<int32_t>(u);
}
long long WireReader::i64() {
    if (!take(8)) return 0;
    uint64_t u = 0;
    for (int k = 0; k < 8; ++k) u = (u << 8) | in[at++];
    return static_cast<long long>(u);
}
std::string WireReader::text() {
    if (!take(2)) return "";
    const size_t n = (static_cast<size_t>(in[at]) << 8) | in[at + 1];
    // The cursor still stands on the count, hence the 2 taken off; it moves only once the whole
    // text is known to fit.
    if (in.size() - at - 2 < n) {
        good = false;
        return "";
    }
    at += 2;
    std::string s(in.begin() + static_cast<long>(at), in.begin() + static_cast<long>(at + n));
    at += n;
    return s;
}

Bytes encodeServerFrame(int controllerId, int commandId, int errorCode, const Bytes& body, bool compressed,
                        bool longLength) {
    Bytes payload = WireWriter().u8(controllerId).i16(commandId).u8(errorCode).raw(body).bytes();
    if (compressed) {
        uLongf size = compressBound(payload.size());
        Bytes z(size);
        compress2(z.data(), &size, payload.data(), payload.size(), Z_BEST_SPEED);
        // compressBound gave the worst-case size; compress2 has since put the real length into
        // size.
        z.resize(size);
        payload.swap(z);
    }
    uint8_t header = 0x90;
    if (compressed) header |= 0x20;
    if (longLength) header |= 0x08;
    WireWriter w;
    w.u8(header);
    if (longLength)
        w.i32(static_cast<int>(payload.size()));
    else
        w.i16(static_cast<int>(payload.size()));
    return w.raw(payload).bytes();
}

bool takeClientFrames(Bytes& buf, std::vector<Frame>& out) {
    size_t at = 0;
    bool usable = true;
    while (buf.size() - at >= 3) {
        const bool longLength = (buf[at] & 0x08) != 0;
        const size_t head = longLength ? 5 : 3;
        if (buf.size() - at < head) break;
        size_t length = (static_cast<size_t>(buf[at + 1]) << 8) | buf[at + 2];
        if (longLength)
            length = (static_cast<size_t>(buf[at + 1]) << 24) | (static_cast<size_t>(buf[at + 2]) << 16) |
                     (static_cast<size_t>(buf[at + 3]) << 8) | buf[at + 4];
        // Three bytes are the least a frame can hold: a controller id and a 16-bit command id.
        if (length < 3 || length > (1u << 20)) {
            usable = false;  // a client never sends this
            break;
        }
        // An incomplete frame stays in buf until a later call finds the rest.
        if (buf.size() - at < head + length) break;
        Frame f;
        f.whole.assign(buf.begin() + static_cast<long>(at),
                       buf.begin() + static_cast<long>(at + head + length));
        f.controllerId = buf[at + head];
        f.commandId = static_cast<int16_t>((buf[at + head + 1] << 8) | buf[at + head + 2]);
        f.body.assign(buf.begin() + static_cast<long>(at + head + 3),
                      buf.begin() + static_cast<long>(at + head + length));
        out.push_back(std::move(f));
        at += head + length;
    }
    // Whole frames cut before an unusable one are still delivered in out.
    buf.erase(buf.begin(), buf.begin() + static_cast<long>(at));
    return usable;
}

}  // namespace standin
