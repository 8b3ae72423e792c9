#include "engine/label/TextLayout.h"

#include <algorithm>

namespace eng {
namespace {

struct Line {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
};

bool isSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t';
}

class LineBuilder {
  public:
    LineBuilder(const FontMetrics& font, float maxWidth) : font_(font), maxWidth_(maxWidth) {}

    void addWord(const std::u32string& word) {
        float w = measure(word, current().glyphs.empty() ? 0 : prev_);
        if (maxWidth_ > 0 && !current().glyphs.empty() && pen_ + w > maxWidth_) newLine();
        for (char32_t cp : word) {
            float a = font_.advance(cp);
            // A word wider than the whole line breaks between its characters.
            if (maxWidth_ > 0 && !current().glyphs.empty() && pen_ + a > maxWidth_ && !isSpace(cp)) newLine();
            if (!current().glyphs.empty()) pen_ += font_.kerning(prev_, cp);
            current().glyphs.push_back({cp, pen_, static_cast<int>(lines_.size()) - 1});
            pen_ += a;
            if (!isSpace(cp)) current().width = pen_;
            prev_ = cp;
        }
    }

    void addSpaces(const std::u32string& spaces) {
        // Spaces that would overflow end the line and are dropped, so wrapped lines align on their ink.
        for (char32_t cp : spaces) {
            float a = font_.advance(cp);
            if (maxWidth_ > 0 && pen_ + a > maxWidth_) {
                newLine();
                continue;
            }
            if (current().glyphs.empty() && wrapped_) continue;
            current().glyphs.push_back({cp, pen_, static_cast<int>(lines_.size()) - 1});
            pen_ += a;
            prev_ = cp;
        }
    }

    void hardBreak() {
        newLine();
        wrapped_ = false;
    }

    std::vector<Line>& finish() { return lines_; }

  private:
    Line& current() {
        if (lines_.empty()) lines_.emplace_back();
        return lines_.back();
    }

    void newLine() {
        current();
        lines_.emplace_back();
        pen_ = 0;
        wrapped_ = true;
    }

    float measure(const std::u32string& word, char32_t before) const {
        float w = 0;
        char32_t prev = before;
        for (char32_t cp : word) {
            if (prev) w += font_.kerning(prev, cp);
            w += font_.advance(cp);
            prev = cp;
        }
        return w;
    }

    const FontMetrics& font_;
    float maxWidth_;
    std::vector<Line> lines_;
    float pen_ = 0;
    char32_t prev_ = 0;
    bool wrapped_ = false;
};

}  // namespace

TextLayoutResult TextLayout::layout(const FontMetrics& font, const std::u32string& text, float maxWidth,
                                    TextHAlignment alignment) {
    LineBuilder builder(font, maxWidth);
    std::u32string run;
    bool runIsSpace = false;
    auto flush = [&] {
        if (run.empty()) return;
        if (runIsSpace) {
            builder.addSpaces(run);
        } else {
            builder.addWord(run);
        }
        run.clear();
    };
    for (char32_t cp : text) {
        if (cp == U'\n') {
            flush();
            builder.hardBreak();
            continue;
        }
        if (!font.hasGlyph(cp)) continue;
        if (isSpace(cp) != runIsSpace) flush();
        runIsSpace = isSpace(cp);
        run.push_back(cp);
    }
    flush();
    std::vector<Line>& lines = builder.finish();
    if (lines.empty()) lines.emplace_back();

    TextLayoutResult result;
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    result.width = maxWidth > 0 ? maxWidth : widest;
    result.height = font.lineHeight() * static_cast<float>(lines.size());
    for (const Line& l : lines) {
        float shift = 0;
        if (alignment == TextHAlignment::Center) shift = (result.width - l.width) / 2;
        if (alignment == TextHAlignment::Right) shift = result.width - l.width;
        for (PlacedGlyph g : l.glyphs) {
            g.x += shift;
            result.glyphs.push_back(g);
        }
        result.lineWidths.push_back(l.width);
    }
    return result;
}

}  // namespace eng
