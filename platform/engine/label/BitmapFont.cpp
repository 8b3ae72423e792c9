/*
 * Reads a text bitmap font description into page, glyph and kerning tables and shares the parsed
 * fonts by path. load looks in the cache first, otherwise reads the whole file and hands it to
 * parse. That feeds each line to parseLine, then checks that a line height, page 0 and at least
 * one glyph came out. The cache is shared between threads, and each access to it takes its mutex.
 */
#include "engine/label/BitmapFont.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/director/Engine.h"

namespace eng {
namespace {

constexpr const char* kTag = "fnt";

// key=value pairs after the line's first word; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line, std::string& tag) {
    // For example, char id=65 letter="A b" gives the tag char, id as 65 and letter as A b, with
    // the blank kept.
    std::map<std::string, std::string> out;
    size_t i = 0, n = line.size();
    auto skipBlank = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipBlank();
    size_t start = i;
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    tag = line.substr(start, i - start);
    while (i < n) {
        skipBlank();
        size_t k = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key = line.substr(k, i - k);
        // A word without an equals sign is dropped; i already stands past it, so the loop still
        // moves on.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line as its value.
            if (close == std::string::npos) close = n;
            value = line.substr(i + 1, close - i - 1);
            i = close < n ? close + 1 : n;
        } else {
            size_t v = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(v, i - v);
        }
        // A key given twice keeps its last value.
        if (!key.empty()) out[key] = value;
    }
    return out;
}

// Integers out of range for a glyph metric are clamped; a font never needs more than this.
int number(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    // A missing field reads as 0, the same as one without digits, so callers cannot tell them
    // apart.
    if (it == f.end()) return 0;
    long v = std::strtol(it->second.c_str(), nullptr, 10);
    if (v > 1000000) v = 1000000;
    if (v < -1000000) v = -1000000;
    return static_cast<int>(v);
}

std::string folderOf(const std::string& path) {
    // The slash is kept for joining: "fonts/a.fnt" gives "fonts/", and "a.fnt" gives "".
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::mutex& cacheMutex() {
    // A local static is built on first use, so the mutex is ready even for a call made during
    // static initialization.
    static std::mutex m;
    return m;
}

std::map<std::string, std::shared_ptr<BitmapFont>>& cache() {
    static std::map<std::string, std::shared_ptr<BitmapFont>> c;
    return c;
}

}  // namespace

bool BitmapFont::parseLine(const std::string& line) {
    std::string tag;
    auto f = fields(line, tag);
    if (tag == "common") {
        lineHeight_ = number(f, "lineHeight");
        base_ = number(f, "base");
        scaleW_ = number(f, "scaleW");
        scaleH_ = number(f, "scaleH");
        haveCommon_ = true;
    } else if (tag == "page") {
        int id = number(f, "id");
        auto file = f.find("file");
        // The id is bounded before the resize below, so a huge one cannot force a huge allocation.
        // A bad page line fails the whole font, while a char line with a bad id is just skipped.
        if (id < 0 || static_cast<size_t>(id) >= kMaxPages || file == f.end() || file->second.empty()) {
            logLevel(LogLevel::Error, kTag, "bad page line in %s", path_.c_str());
            return false;
        }
        // Pages may come in any order; a gap stays an empty string, which parse later treats as an
        // unnamed page.
        if (pages_.size() <= static_cast<size_t>(id)) pages_.resize(id + 1);
        // Page files are named relative to the font file's own folder.
        pages_[id] = folderOf(path_) + file->second;
    } else if (tag == "char") {
        // Past the limit further glyphs are ignored, and the font still loads with those it has.
        if (glyphs_.size() >= kMaxGlyphs) return true;
        int id = number(f, "id");
        if (id < 0 || id > 0x10FFFF) return true;
        BitmapGlyph g;
        g.x = number(f, "x");
        g.y = number(f, "y");
        g.width = number(f, "width");
        g.height = number(f, "height");
        g.xOffset = number(f, "xoffset");
        g.yOffset = number(f, "yoffset");
        g.xAdvance = number(f, "xadvance");
        g.page = number(f, "page");
        // One negative side clears both, so the glyph has no area but keeps its advance.
        if (g.width < 0 || g.height < 0) g.width = g.height = 0;
        glyphs_[static_cast<char32_t>(id)] = g;
    } else if (tag == "kerning") {
        if (kerning_.size() >= kMaxGlyphs) return true;
        int first = number(f, "first"), second = number(f, "second");
        if (first >= 0 && second >= 0) {
            kerning_[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] = number(f, "amount");
        }
    }
    return true;
}

std::shared_ptr<BitmapFont> BitmapFont::parse(const char* data, size_t size, const std::string& fntPath) {
    auto font = std::make_shared<BitmapFont>();
    font->path_ = fntPath;
    // Null data becomes empty text whatever the size says, and then fails the common line check.
    std::string text(data ? data : "", data ? size : 0);
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        if (!font->parseLine(text.substr(pos, end - pos))) return nullptr;
        // Steps over the newline. A last line without one puts pos past the end, which ends the
        // loop.
        pos = end + 1;
    }
    if (!font->haveCommon_ || font->lineHeight_ <= 0) {
        logLevel(LogLevel::Error, kTag, "%s: no common line with a line height", fntPath.c_str());
        return nullptr;
    }
    if (font->pages_.empty() || font->pages_[0].empty()) {
        logLevel(LogLevel::Error, kTag, "%s: no page 0", fntPath.c_str());
        return nullptr;
    }
    if (font->glyphs_.empty()) {
        logLevel(LogLevel::Error, kTag, "%s: no glyphs", fntPath.c_str());
        return nullptr;
    }
    // Glyphs on a page the file never names draw from page 0 rather than from nothing.
    for (auto& entry : font->glyphs_) {
        // Done after all lines are read, because a page line may follow the glyphs that use it.
        // Page 0 is a valid fallback only because of the check above.
        BitmapGlyph& g = entry.second;
        if (g.page < 0 || static_cast<size_t>(g.page) >= font->pages_.size() ||
            font->pages_[g.page].empty()) {
            g.page = 0;
        }
    }
    return font;
}

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& fullPath) {
    {
        std::lock_guard<std::mutex> lock(cacheMutex());
        auto it = cache().find(fullPath);
        if (it != cache().end()) return it->second;
    }
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        logLevel(LogLevel::Error, kTag, "cannot open font %s", fullPath.c_str());
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto font = parse(bytes.data(), bytes.size(), fullPath);
    // Failures are not cached, so the next load of this path reads the file again.
    if (!font) return nullptr;
    // The file was read without the lock, so two threads may parse the same font at once. The
    // later one replaces the entry, and the earlier font lives on with its holder.
    std::lock_guard<std::mutex> lock(cacheMutex());
    // Added when the map goes from empty to filled. The cache mutex is held here and purgeCache
    // takes it too, so the hook must not run inside this call.
    if (cache().empty()) Engine::addPurgeHook([] { BitmapFont::purgeCache(); });
    cache()[fullPath] = font;
    return font;
}

void BitmapFont::purgeCache() {
    std::lock_guard<std::mutex> lock(cacheMutex());
    // Drops only the cache's references; a font still held elsewhere stays valid.
    cache().clear();
}

const BitmapGlyph* BitmapFont::glyph(char32_t cp) const {
    auto it = glyphs_.find(cp);
    // The pointer leads into this font's own table, so it must not outlive the font.
    return it == glyphs_.end() ? nullptr : &it->second;
}

bool BitmapFont::hasGlyph(char32_t cp) const {
    return glyphs_.count(cp) > 0;
}

float BitmapFont::advance(char32_t cp) const {
    const BitmapGlyph* g = glyph(cp);
    return g ? static_cast<float>(g->xAdvance) : 0;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    // The pair is ordered: an amount for A then V says nothing about V then A.
    auto it = kerning_.find({first, second});
    return it == kerning_.end() ? 0 : static_cast<float>(it->second);
}

}  // namespace eng
