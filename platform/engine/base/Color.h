/*
 * Small value types for colour, with opaque white as the default, together with blend factors and
 * text alignment choices. Bytes convert to floats here, but not the other way.
 */
#pragma once
// Colours: bytes for nodes, floats for the renderer.
#include <cstdint>

namespace eng {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    // The parameters are bytes, so an int passed in parentheses wraps modulo 256 and 300 becomes
    // 44; clamp computed values first.
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Maps 0..255 onto 0..1, so 255 gives 1 and 51 gives 0.2. Being explicit, it keeps a byte
    // colour from turning into floats unnoticed.
    explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
};

// Blend factors carry the GL enum values, so a GL back end passes them through.
struct BlendFunc {
    static constexpr unsigned ZERO = 0;
    static constexpr unsigned ONE = 1;
    static constexpr unsigned SRC_ALPHA = 0x0302;
    static constexpr unsigned ONE_MINUS_SRC_ALPHA = 0x0303;

    // The defaults suit colours already multiplied by their alpha: result = source + destination *
    // (1 - source alpha). Colours that are not premultiplied need SRC_ALPHA here.
    unsigned src = ONE;
    unsigned dst = ONE_MINUS_SRC_ALPHA;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

}  // namespace eng
