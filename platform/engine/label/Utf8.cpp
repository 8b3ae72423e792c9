#include "engine/label/Utf8.h"

namespace eng {
namespace {

// Decodes one code point at text[pos]; returns the bytes used (at least 1) and 0xFFFFFFFF when malformed.
size_t decode(const std::string& text, size_t pos, char32_t& cp) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b = byte(pos);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    cp = 0xFFFFFFFF;
    if (n == 0 || pos + n > text.size()) return 1;
    char32_t v = n == 1 ? b : b & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) return 1;
        v = v << 6 | (c & 0x3F);
    }
    static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < minimum[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 1;
    cp = v;
    return n;
}

}  // namespace

std::u32string utf8ToUtf32(const std::string& text) {
    std::u32string out;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp;
        pos += decode(text, pos, cp);
        if (cp != 0xFFFFFFFF) out.push_back(cp);
    }
    return out;
}

std::string utf32ToUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | cp >> 6));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | cp >> 12));
            out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp <= 0x10FFFF) {
            out.push_back(static_cast<char>(0xF0 | cp >> 18));
            out.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

size_t utf8Length(const std::string& text) {
    return utf8ToUtf32(text).size();
}

std::string utf8Truncate(const std::string& text, size_t maxChars) {
    // Malformed bytes are not characters and are not kept: a cut text holds at most maxChars
    // characters and nothing else, whatever the bytes typed.
    std::string out;
    size_t count = 0;
    for (size_t pos = 0; pos < text.size() && count < maxChars;) {
        char32_t cp;
        const size_t used = decode(text, pos, cp);
        if (cp != 0xFFFFFFFF) {
            out.append(text, pos, used);
            ++count;
        }
        pos += used;
    }
    return out;
}

std::string utf8DropLast(const std::string& text) {
    size_t pos = 0, last = 0;
    while (pos < text.size()) {
        char32_t cp;
        last = pos;
        pos += decode(text, pos, cp);
    }
    return text.substr(0, last);
}

}  // namespace eng
