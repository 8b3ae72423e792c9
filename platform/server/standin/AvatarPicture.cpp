/*
 * Builds an RGB PNG in memory with zlib as its only helper. avatarPng derives a fill colour from
 * the name's hash, writes the raw rows, compresses them and passes the result to chunk, which
 * frames each part with putU32. The chunks must follow the signature in the order IHDR, IDAT,
 * IEND.
 */
#include "server/standin/AvatarPicture.h"

#include <zlib.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace standin {

namespace {

// Most significant byte first, the order PNG demands.
void putU32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

// The length counts the data alone, while the checksum covers the four type letters too, so both
// are joined before crc32 runs.
void chunk(std::string& out, const char* type, const std::string& data) {
    putU32(out, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    putU32(out, static_cast<uint32_t>(
                    crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

}  // namespace

std::string avatarPng(const std::string& name, int size) {
    const size_t hash = std::hash<std::string>()(name);
    // Seven hash bits per channel give 96 to 223, and the halved border 48 to 111.
    const uint8_t fill[3] = {static_cast<uint8_t>(96 + (hash & 0x7f)), static_cast<uint8_t>(96 + ((hash >> 8) & 0x7f)),
                             static_cast<uint8_t>(96 + ((hash >> 16) & 0x7f))};
    // Rows of RGB, each after its filter byte (none); a border a sixteenth wide, darker.
    const int border = size / 16 + 1;
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(size) * (size * 3 + 1));
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);
        for (int x = 0; x < size; ++x) {
            const bool edge = x < border || y < border || x >= size - border || y >= size - border;
            for (uint8_t c : fill) raw.push_back(edge ? static_cast<uint8_t>(c / 2) : c);
        }
    }
    // compress needs room for the worst case and writes the real size back, to which the buffer is
    // then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);

    std::string header;
    putU32(header, static_cast<uint32_t>(size));
    putU32(header, static_cast<uint32_t>(size));
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    std::string png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}

}  // namespace standin
