#pragma once
// Texture pixel formats. The numbering is the one the game stores and passes around (0 and 6 are
// what it uses); any other value is kept as given and treated as RGBA8888.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

enum class PixelFormat : int {
    RGBA8888 = 0,
    RGB888 = 1,
    RGB565 = 2,
    A8 = 3,
    I8 = 4,
    AI88 = 5,
    RGBA4444 = 6,
    RGB5A1 = 7,
};

// The format a texture is actually stored in: RGBA4444 as asked, everything else as RGBA8888.
PixelFormat storedPixelFormat(PixelFormat requested);

// Bytes per pixel of a stored format.
size_t bytesPerPixel(PixelFormat stored);

// RGBA8888 pixels (count = width * height) into the stored format's bytes. RGBA4444 packs each pixel
// into one native-endian 16-bit word, r in the top nibble, as GL's UNSIGNED_SHORT_4_4_4_4 expects.
std::vector<uint8_t> convertFromRgba8888(const uint8_t* rgba, size_t pixels, PixelFormat stored);

// The inverse, so that a 4444 texture can be read back as it would look on the device.
std::vector<uint8_t> convertToRgba8888(const uint8_t* data, size_t pixels, PixelFormat stored);

// Multiplies the colour channels by alpha in place (RGBA8888).
void premultiplyAlpha(uint8_t* rgba, size_t pixels);

}  // namespace eng
