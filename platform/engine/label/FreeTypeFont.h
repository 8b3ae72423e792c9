#pragma once
// A system font at one pixel size, read with FreeType from a Debian font file. Every font name the
// game asks for ("Arial", "Helvetica", ...) maps to DejaVu Sans unless it names a .ttf file that
// exists. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/label/TextLayout.h"

namespace eng {

class FreeTypeFont : public FontMetrics {
  public:
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Null (logged) when no font file can be opened.
    static std::shared_ptr<FreeTypeFont> get(const std::string& fontName, float pixelSize);
    static void purgeCache();
    ~FreeTypeFont() override;

    bool hasGlyph(char32_t cp) const override;
    float advance(char32_t cp) const override;
    float kerning(char32_t first, char32_t second) const override;
    float lineHeight() const override { return lineHeight_; }
    float ascender() const { return ascender_; }

    // Coverage of the glyph (alpha, rows top first) with its placement from the pen on the baseline.
    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;  // top: rows above the baseline
        std::vector<uint8_t> alpha;
    };
    Bitmap render(char32_t cp) const;

  private:
    FreeTypeFont() = default;

    void* face_ = nullptr;
    float lineHeight_ = 0;
    float ascender_ = 0;
};

}  // namespace eng
