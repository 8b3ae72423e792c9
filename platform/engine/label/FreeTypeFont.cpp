/*
 * Opens font files with FreeType and answers metric and picture requests for single characters. A
 * font comes from get, which picks a file, looks in a cache keyed by file and whole pixel size,
 * and opens a face only on a miss. Both advance and render load into the face's one glyph slot, so
 * each copies out what it needs before returning.
 */
#include "engine/label/FreeTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <sys/stat.h>

#include <cmath>
#include <map>

#include "engine/base/Log.h"
#include "engine/director/Engine.h"

namespace eng {
namespace {

// Started once, on first use; a failed start leaves null for the rest of the run, and get then
// returns null.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) logLevel(LogLevel::Error, "font", "FreeType does not start");
        return l;
    }();
    return lib;
}

std::map<std::pair<std::string, int>, std::shared_ptr<FreeTypeFont>>& cache() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<FreeTypeFont>> c;
    return c;
}

// The ending must be all lower or all upper case, so "a.Ttf" falls back to the default file.
std::string fileFor(const std::string& name) {
    struct stat st {};
    bool ttf = name.size() > 4 && (name.compare(name.size() - 4, 4, ".ttf") == 0 ||
                                   name.compare(name.size() - 4, 4, ".TTF") == 0);
    if (ttf && stat(name.c_str(), &st) == 0) return name;
    return FreeTypeFont::kDefaultFontFile;
}

FT_Face face(void* f) {
    return static_cast<FT_Face>(f);
}

}  // namespace

std::shared_ptr<FreeTypeFont> FreeTypeFont::get(const std::string& fontName, float pixelSize) {
    // Whole pixels, at least 1: 12.4 gives 12 and 0.3 gives 1, so "Arial" at 12.4 and at 12 share
    // one entry.
    int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    std::string file = fileFor(fontName);
    auto key = std::make_pair(file, size);
    auto it = cache().find(key);
    if (it != cache().end()) return it->second;
    if (!library()) return nullptr;
    FT_Face f = nullptr;
    if (FT_New_Face(library(), file.c_str(), 0, &f) != 0) {
        logLevel(LogLevel::Error, "font", "cannot open font %s", file.c_str());
        return nullptr;
    }
    // Width 0 means the same as the height. The metrics read below depend on this size, so it is
    // set first.
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size));
    std::shared_ptr<FreeTypeFont> font(new FreeTypeFont());
    font->face_ = f;
    // FreeType counts in 1/64 pixel here: 896 becomes 14.
    font->lineHeight_ = static_cast<float>(f->size->metrics.height) / 64;
    font->ascender_ = static_cast<float>(f->size->metrics.ascender) / 64;
    if (cache().empty()) Engine::addPurgeHook([] { FreeTypeFont::purgeCache(); });
    cache()[key] = font;
    return font;
}

void FreeTypeFont::purgeCache() {
    cache().clear();
}

FreeTypeFont::~FreeTypeFont() {
    if (face_) FT_Done_Face(face(face_));
}

bool FreeTypeFont::hasGlyph(char32_t cp) const {
    return cp == U' ' || FT_Get_Char_Index(face(face_), cp) != 0;
}

float FreeTypeFont::advance(char32_t cp) const {
    if (FT_Load_Char(face(face_), cp, FT_LOAD_DEFAULT) != 0) return 0;
    return static_cast<float>(face(face_)->glyph->advance.x) / 64;
}

float FreeTypeFont::kerning(char32_t first, char32_t second) const {
    if (!FT_HAS_KERNING(face(face_))) return 0;
    FT_Vector k{};
    FT_Get_Kerning(face(face_), FT_Get_Char_Index(face(face_), first), FT_Get_Char_Index(face(face_), second),
                   FT_KERNING_DEFAULT, &k);
    return static_cast<float>(k.x) / 64;
}

FreeTypeFont::Bitmap FreeTypeFont::render(char32_t cp) const {
    Bitmap out;
    if (FT_Load_Char(face(face_), cp, FT_LOAD_RENDER) != 0) return out;
    FT_GlyphSlot g = face(face_)->glyph;
    const FT_Bitmap& bm = g->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = g->bitmap_left;
    out.top = g->bitmap_top;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    // Source rows are pitch bytes apart, the copy's rows width bytes: with width 5 and pitch 8,
    // pixel x=2, y=1 moves from index 10 to 7.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<size_t>(y) * out.width + x] = bm.buffer[y * bm.pitch + x];
    return out;
}

}  // namespace eng
