/*
 * Encodes and decodes big-endian values in one owned array. Multi-byte readers and writers ask
 * canRead or canWrite for the whole value first, so a refused number is never half read or half
 * written, and the caller gets 0 or nothing stored. Strings are a two-byte length followed by the
 * bytes, built on the same calls. The flags stay set until reload, so a caller can make a run of
 * calls and test the outcome once at the end.
 */
#include "Network/packet/MessageBuffer.h"

#include <cstring>

#include "engine/base/Log.h"

namespace {
const char* const kOutOfBounds = "IndexOutOfBoundsException";
}

MessageBuffer::MessageBuffer() = default;

// Members are initialised in declaration order, so capacity must stay declared before limit and
// data, which use its clamped value.
MessageBuffer::MessageBuffer(int capacity)
    : capacity(capacity > 0 ? capacity : 0), limit(this->capacity), data(new char[this->capacity]()) {}

MessageBuffer::MessageBuffer(const char* bytes, int length) {
    reload(bytes, length);
}

MessageBuffer::~MessageBuffer() = default;

// The old array is freed before the copy, so bytes must not point into this buffer. A negative
// length, or null bytes with a positive length, gives an empty buffer.
void MessageBuffer::reload(const char* bytes, int length) {
    if (length < 0 || (length > 0 && bytes == nullptr)) length = 0;
    data.reset(new char[length > 0 ? length : 1]);
    if (length > 0) std::memcpy(data.get(), bytes, static_cast<size_t>(length));
    capacity = length;
    limit = length;
    position = 0;
    underflow = false;
    overflow = false;
    quietReads = false;
}

bool MessageBuffer::canRead(int n) {
    // Comparing n with the space left avoids position + n, which could overflow for a huge n.
    if (n >= 0 && n <= limit - position) return true;
    if (!quietReads) ENG_ASSERT(false, kOutOfBounds);
    underflow = true;
    return false;
}

bool MessageBuffer::canWrite(int n, const char* what) {
    if (n >= 0 && n <= capacity - position) return true;
    ENG_ASSERT(false, kOutOfBounds);
    if (what) eng::log("%s", what);
    overflow = true;
    return false;
}

void MessageBuffer::putByte(int v) {
    if (!canWrite(1, "putByte")) return;
    data[position++] = static_cast<char>(v & 0xFF);
}

void MessageBuffer::putShort(int v) {
    if (!canWrite(2, nullptr)) return;
    data[position++] = static_cast<char>((v >> 8) & 0xFF);
    data[position++] = static_cast<char>(v & 0xFF);
}

void MessageBuffer::putInt(int v) {
    if (!canWrite(4, nullptr)) return;
    const unsigned u = static_cast<unsigned>(v);
    for (int k = 3; k >= 0; --k) data[position++] = static_cast<char>((u >> (8 * k)) & 0xFF);
}

void MessageBuffer::putLong(long long v) {
    if (!canWrite(8, nullptr)) return;
    const unsigned long long u = static_cast<unsigned long long>(v);
    for (int k = 7; k >= 0; --k) data[position++] = static_cast<char>((u >> (8 * k)) & 0xFF);
}

void MessageBuffer::putBytes(const char* p, int n) {
    if (n == 0) return;
    if (p == nullptr || !canWrite(n, nullptr)) return;
    std::memcpy(data.get() + position, p, static_cast<size_t>(n));
    position += n;
}

void MessageBuffer::putByteArray(const char* p, int n) {
    // A count the two-byte field cannot carry would desynchronise the reader: refuse it whole.
    if (n < 0 || n > 0xFFFF || (n > 0 && p == nullptr)) {
        ENG_ASSERT(false, kOutOfBounds);
        overflow = true;
        return;
    }
    // Reserves prefix and bytes together, so a length is never written without its content.
    if (!canWrite(2 + n, nullptr)) return;
    putShort(n);
    putBytes(p, n);
}

void MessageBuffer::putString(const std::string& s) {
    // The clamp keeps the cast from turning negative; putByteArray then refuses the length as
    // above 0xFFFF.
    putByteArray(s.data(), static_cast<int>(s.size() > 0x7FFFFFFF ? 0x7FFFFFFF : s.size()));
}

int MessageBuffer::getByte() {
    if (!canRead(1)) return 0;
    // Sign-extends: 0xFF reads as -1, so getBool is false for bytes 0x80 to 0xFF.
    return static_cast<signed char>(data[position++]);
}

bool MessageBuffer::getBool() {
    return getByte() > 0;
}

int MessageBuffer::getShort() {
    if (!canRead(2)) return 0;
    const int high = static_cast<unsigned char>(data[position]);
    const int low = static_cast<unsigned char>(data[position + 1]);
    position += 2;
    // The cast restores the sign: FF FE gives 255 * 256 + 254 = 65534, which becomes -2.
    return static_cast<short>(static_cast<unsigned short>(high * 256 + low));
}

int MessageBuffer::getUnsignedShort() {
    if (!canRead(2)) return 0;
    const int high = static_cast<unsigned char>(data[position]);
    const int low = static_cast<unsigned char>(data[position + 1]);
    position += 2;
    return high * 256 + low;
}

int MessageBuffer::getInt() {
    if (!canRead(4)) return 0;
    unsigned u = 0;
    for (int k = 0; k < 4; ++k) u = (u << 8) | static_cast<unsigned char>(data[position++]);
    return static_cast<int>(u);
}

long long MessageBuffer::getLong() {
    if (!canRead(8)) return 0;
    unsigned long long u = 0;
    for (int k = 0; k < 8; ++k) u = (u << 8) | static_cast<unsigned char>(data[position++]);
    return static_cast<long long>(u);
}

std::vector<char> MessageBuffer::getBytes(int n) {
    if (!canRead(n)) return {};
    std::vector<char> out(data.get() + position, data.get() + position + n);
    position += n;
    return out;
}

std::vector<char> MessageBuffer::getCharArray(int& n) {
    const int start = position;
    n = getUnsignedShort();
    // The flag is sticky, so a short read earlier in the body also yields an empty result here.
    if (underflow) {
        n = 0;
        return {};
    }
    if (!canRead(n)) {
        // Keep the position where it was, so that the whole string counts as unread.
        position = start;
        n = 0;
        return {};
    }
    return getBytes(n);
}

std::string MessageBuffer::getString() {
    int n = 0;
    std::vector<char> bytes = getCharArray(n);
    return std::string(bytes.begin(), bytes.end());
}

int MessageBuffer::boundedCount(int count, int minRecordBytes) {
    // A negative count is an empty list and does not mark the buffer short.
    if (count <= 0) return 0;
    if (minRecordBytes < 1) minRecordBytes = 1;
    // With 10 bytes left and 4 per record, a count of 5 is cut to 2 and sets underflow.
    const int fit = remaining() / minRecordBytes;
    if (count > fit) {
        if (!quietReads) ENG_ASSERT(false, kOutOfBounds);
        underflow = true;
        return fit;
    }
    return count;
}
