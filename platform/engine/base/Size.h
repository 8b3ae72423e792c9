/*
 * A width and height pair, zero by default, whose scaling returns a new value and whose equality
 * compares both floats exactly, so sizes that differ only by rounding count as different.
 */
#pragma once
#include <string>

namespace eng {

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }

    // Parses "{w,h}"; anything unreadable gives (0, 0).
    static Size fromString(const std::string& text);
};

}  // namespace eng
