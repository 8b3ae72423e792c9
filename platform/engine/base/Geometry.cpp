// Brace-string parsers and the few out-of-line geometry helpers.
#include <algorithm>
#include <cstdio>

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

namespace eng {
namespace {

// Reads up to `count` floats separated by commas and braces; true when all were found.
bool readNumbers(const std::string& text, float* out, int count) {
    std::string cleaned = text;
    for (char& c : cleaned) {
        if (c == '{' || c == '}' || c == ',') c = ' ';
    }
    const char* p = cleaned.c_str();
    for (int i = 0; i < count; ++i) {
        int used = 0;
        if (std::sscanf(p, "%f%n", &out[i], &used) != 1) return false;
        p += used;
    }
    return true;
}

}  // namespace

Point Point::fromString(const std::string& text) {
    float v[2];
    return readNumbers(text, v, 2) ? Point(v[0], v[1]) : Point();
}

Size Size::fromString(const std::string& text) {
    float v[2];
    return readNumbers(text, v, 2) ? Size(v[0], v[1]) : Size();
}

Rect Rect::fromString(const std::string& text) {
    float v[4];
    return readNumbers(text, v, 4) ? Rect(v[0], v[1], v[2], v[3]) : Rect();
}

Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace eng
