/*
 * Converts pixel buffers between RGBA8888 and the layout a texture is stored in, so only RGBA4444
 * needs packing and any other format is a plain copy.
 */
#include "engine/image/PixelFormat.h"

#include <cstring>

namespace eng {

PixelFormat storedPixelFormat(PixelFormat requested) {
    return requested == PixelFormat::RGBA4444 ? PixelFormat::RGBA4444 : PixelFormat::RGBA8888;
}

size_t bytesPerPixel(PixelFormat stored) {
    return stored == PixelFormat::RGBA4444 ? 2 : 4;
}

std::vector<uint8_t> convertFromRgba8888(const uint8_t* rgba, size_t pixels, PixelFormat stored) {
    if (stored != PixelFormat::RGBA4444) return std::vector<uint8_t>(rgba, rgba + pixels * 4);
    std::vector<uint8_t> out(pixels * 2);
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = rgba + i * 4;
        // Rounded to the nearest nibble so that 255 stays 15 and 128 becomes 8.
        auto n = [](uint8_t v) { return static_cast<uint16_t>((v * 15 + 127) / 255); };
        // For example 255, 128, 0, 255 packs to 0xF80F.
        uint16_t word = static_cast<uint16_t>(n(p[0]) << 12 | n(p[1]) << 8 | n(p[2]) << 4 | n(p[3]));
        std::memcpy(&out[i * 2], &word, 2);
    }
    return out;
}

std::vector<uint8_t> convertToRgba8888(const uint8_t* data, size_t pixels, PixelFormat stored) {
    if (stored != PixelFormat::RGBA4444) return std::vector<uint8_t>(data, data + pixels * 4);
    std::vector<uint8_t> out(pixels * 4);
    for (size_t i = 0; i < pixels; ++i) {
        uint16_t word;
        std::memcpy(&word, data + i * 2, 2);
        // The shift runs 12, 8, 4, 0 for r, g, b, a. Times 17 repeats the nibble in both halves of
        // the byte, so 15 gives 255 and 8 gives 136.
        for (int c = 0; c < 4; ++c)
            out[i * 4 + c] = static_cast<uint8_t>(((word >> (12 - 4 * c)) & 0xF) * 17);
    }
    return out;
}

void premultiplyAlpha(uint8_t* rgba, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i) {
        uint8_t* p = rgba + i * 4;
        unsigned a = p[3];
        // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100. A second pass
        // would darken the colours again.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * a + 127) / 255);
    }
}

}  // namespace eng
