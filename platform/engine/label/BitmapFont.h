#pragma once
// A bitmap font read from the text form of a .fnt file (info, common, page, chars, char, kerning
// lines). Loaded fonts are shared by path; a file that is missing or lacks its common line, its page
// or its glyphs gives null and a log line.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/label/TextLayout.h"

namespace eng {

struct BitmapGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // rectangle on the page, pixels, y down
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

class BitmapFont : public FontMetrics {
  public:
    // Caps that keep a hostile file from allocating without bound.
    static constexpr size_t kMaxGlyphs = 65536;
    static constexpr size_t kMaxPages = 16;

    // Reads fnt text; pages are resolved against the folder of fntPath.
    static std::shared_ptr<BitmapFont> parse(const char* data, size_t size, const std::string& fntPath);
    // Loads through the shared cache (fullPath is the cache key).
    static std::shared_ptr<BitmapFont> load(const std::string& fullPath);
    static void purgeCache();

    bool hasGlyph(char32_t cp) const override;
    float advance(char32_t cp) const override;
    float kerning(char32_t first, char32_t second) const override;
    float lineHeight() const override { return static_cast<float>(lineHeight_); }

    const BitmapGlyph* glyph(char32_t cp) const;
    int base() const { return base_; }
    int scaleW() const { return scaleW_; }
    int scaleH() const { return scaleH_; }
    // Full paths of the page pictures, by page id.
    const std::vector<std::string>& pages() const { return pages_; }
    const std::string& path() const { return path_; }

  private:
    bool parseLine(const std::string& line);

    std::string path_;
    int lineHeight_ = 0, base_ = 0, scaleW_ = 0, scaleH_ = 0;
    bool haveCommon_ = false;
    std::vector<std::string> pages_;
    std::unordered_map<char32_t, BitmapGlyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kerning_;
};

}  // namespace eng
