#pragma once
// Line breaking and alignment shared by the bitmap-font and system-font labels. Works in font
// pixels; the labels scale the result to points. Deterministic: the same text and metrics give the
// same positions.
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace eng {

// What a layout needs to know of a font.
class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    virtual bool hasGlyph(char32_t cp) const = 0;
    virtual float advance(char32_t cp) const = 0;
    virtual float kerning(char32_t first, char32_t second) const { return 0; }
    virtual float lineHeight() const = 0;
};

struct PlacedGlyph {
    char32_t cp;
    float x;   // pen position on its line, alignment applied
    int line;  // 0 is the top line
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    float width = 0;   // the wrap width when wrapping, else the widest line
    float height = 0;  // lines x line height
};

class TextLayout {
  public:
    // maxWidth <= 0 means no wrapping: lines break only at '\n'. Glyphs the font lacks are skipped.
    static TextLayoutResult layout(const FontMetrics& font, const std::u32string& text, float maxWidth,
                                   TextHAlignment alignment);
};

}  // namespace eng
