// Generates the package's pictures: the texture packs and the loading sheet (frame lists in format 2
// with their PNG pages), and the five bitmap fonts (text .fnt with a PNG page) rendered with
// FreeType, for every resolution folder of screen.csv. The packs hold the frames frames.txt lists and
// every frame the code and the tables name (see FrameNames.h), each drawn as a placeholder of its
// kind's shape and colour with a short label; and the market variants of skeletons frames.txt names.
//
//   assetgen <frames.txt> <font.ttf> <assets folder> <code folder>
//   assetgen --list <frames.txt> <assets folder> <code folder>   (prints each frame and who names it)
//
// `cmake --build <build dir> --target assets` runs it on the project's own files.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FrameNames.h"

namespace {

using assetgen::Frame;
using assetgen::Look;
using assetgen::Pack;

// A page in memory: rows run top to bottom with four bytes a pixel and no padding between rows,
// which lets writePng hand a row's address straight to libpng. It starts all zero, so what nothing
// draws on stays transparent. On a page 1024 wide, pixel (3,2) starts at byte (2*1024+3)*4 = 8204.
struct Canvas {
    int w, h;
    std::vector<unsigned char> px;  // RGBA
    Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4, 0) {}
    void set(int x, int y, unsigned rgb, unsigned char a) {
        // Points off the page are dropped, so callers need not clip. The test is against the whole
        // page, not one picture's rectangle. A later set replaces the pixel, alpha included;
        // nothing is blended.
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        p[0] = (rgb >> 16) & 255;
        p[1] = (rgb >> 8) & 255;
        p[2] = rgb & 255;
        p[3] = a;
    }
};

// Makes the parent folders of a file path, outermost first: "a/b/c.png" makes "a", then "a/b". The
// part after the last slash is left alone. Starting at 1 skips the leading slash of an absolute
// path. The result of mkdir is ignored because the folder usually exists already; a real failure
// shows when the file is opened.
void makeDirs(const std::string& path) {
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

// A page of placeholders says so: every picture on it is the same mirrored but for its label, so
// the renderer draws a mirrored one unmirrored and its label stays readable.
bool writePng(const std::string& path, const Canvas& c, bool mirrorSymmetric = false) {
    makeDirs(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so the jump target has to be set
    // before the first call that can fail. Any failure below ends in this branch, which frees both
    // structs and closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, c.w, c.h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    char key[] = "Mirror", value[] = "symmetric";
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = key;
    text.text = value;
    // The text has to be attached before png_write_info, which writes it ahead of the image.
    // png_write_end gets no info struct, so text added later would not reach the file.
    if (mirrorSymmetric) png_set_text(png, info, &text, 1);
    png_write_info(png, info);
    for (int y = 0; y < c.h; ++y)
        png_write_row(png, const_cast<png_bytep>(&c.px[static_cast<size_t>(y) * c.w * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

// Takes three fifths of each channel: 176 becomes 105.
unsigned darker(unsigned rgb) {
    unsigned r = ((rgb >> 16) & 255) * 3 / 5, g = ((rgb >> 8) & 255) * 3 / 5, b = (rgb & 255) * 3 / 5;
    return (r << 16) | (g << 8) | b;
}

// Moves each channel a third of the way to 255: 176 becomes 176 + 79/3 = 202. The result cannot
// pass 255, so no channel spills into the next one when they are packed again.
unsigned lighter(unsigned rgb) {
    auto up = [](unsigned c) { return c + (255 - c) / 3; };
    return (up((rgb >> 16) & 255) << 16) | (up((rgb >> 8) & 255) << 8) | up(rgb & 255);
}

// Perceived brightness times 1000, from 0 to 255000, with green weighing most; the limit is 140 on
// the 0 to 255 scale. The default grey 0xb0b0b0 gives 176000 and counts as light.
bool isLight(unsigned rgb) {
    return ((rgb >> 16) & 255) * 299 + ((rgb >> 8) & 255) * 587 + (rgb & 255) * 114 > 140000;
}

// Inside a rectangle with rounded corners of radius r.
bool inRounded(int x, int y, int w, int h, int r) {
    // Moves the point to the nearest spot of the inner rectangle that the corner centres span,
    // then measures the distance to it. For 64x64 and r = 16, (0,0) is 16 off both ways, 512 >
    // 256, so outside; (0,32) is 16 off one way only, so inside. Negative coordinates come out as
    // outside, which the rim test in drawShape relies on.
    const int cx = x < r ? r : (x >= w - r ? w - r - 1 : x);
    const int cy = y < r ? r : (y >= h - r ? h - r - 1 : y);
    const int dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}

// One placeholder: the shape of its kind in its colour, a darker rim so that neighbours stay apart.
void drawShape(Canvas& c, int ox, int oy, int w, int h, const Look& look) {
    // Each pixel of the w by h box is tested on its own, in coordinates local to the box; ox and
    // oy are added only when it is set. Pixels the shape does not claim are not touched and stay
    // transparent.
    const unsigned fill = look.rgb, rim = darker(look.rgb);
    // The rim grows with the smaller side and never vanishes: 64x64 gets 4 pixels, anything under
    // 32 gets 1.
    const int border = std::max(1, std::min(w, h) / 16);
    const std::string& shape = look.shape;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (shape == "diamond" || shape == "building") {
                // building: the footprint's diamond below, a box with a roof above it.
                const float fh = shape == "building" ? w / 2.0f : static_cast<float>(h);
                // Top of the footprint. A building's diamond is half as high as the picture is
                // wide and sits at the bottom: at 128x128 it fills rows 64 to 127, centred on 96.
                // A plain diamond has fh = h, so base is 0 and it fills the picture.
                const float base = h - fh;
                // Distances from the centre as shares of the half width and half height; their sum
                // is 1 exactly on the diamond's edge. Adding 0.5 samples the middle of the pixel,
                // which keeps both halves symmetric.
                float dx = std::fabs((x + 0.5f) - w / 2.0f) / (w / 2.0f);
                float dy = std::fabs((y + 0.5f) - (base + fh / 2)) / (fh / 2);
                bool inFoot = dx + dy <= 1.0f;
                if (shape == "diamond") {
                    if (inFoot) c.set(ox + x, oy + y, dx + dy > 0.93f ? rim : fill, 255);
                    continue;
                }
                const float left = w * 0.18f, right = w * 0.82f;
                const float wallTop = base + fh / 2 - (h - fh) * 0.55f,
                            roofTop = std::max(0.0f, base - fh * 0.1f);
                const float roofTopY = std::min(wallTop, roofTop);
                const bool inWall = x >= left && x < right && y >= wallTop && y < base + fh * 0.75f;
                const float half = (right - left) / 2 + w * 0.06f;
                // The roof widens linearly from a point at roofTopY to its full half width at
                // wallTop, where it overhangs each wall by 6% of the picture's width. The max
                // keeps the division valid when the roof has no height.
                const bool inRoof = y >= roofTopY && y < wallTop &&
                                    std::fabs(x + 0.5f - w / 2.0f) <=
                                        half * (y - roofTopY) / std::max(1.0f, wallTop - roofTopY);
                // The order decides what covers what: the roof hides the wall and the box hides
                // the footprint behind it, so only the parts of the diamond around the box remain
                // visible.
                if (inRoof)
                    c.set(ox + x, oy + y, darker(fill), 255);
                else if (inWall)
                    c.set(ox + x, oy + y, (x < left + border || x >= right - border) ? rim : lighter(fill),
                          255);
                else if (inFoot)
                    c.set(ox + x, oy + y, dx + dy > 0.93f ? rim : fill, 255);
            } else if (shape == "circle") {
                // An ellipse when the sides differ. d is a squared distance, so the rim begins at
                // about 0.89 of the radius, not at 0.8; the lighter cap covers the part more than
                // 0.3 of the radius above the centre.
                const float rx = w / 2.0f, ry = h / 2.0f;
                const float dx = (x + 0.5f - rx) / rx, dy = (y + 0.5f - ry) / ry;
                const float d = dx * dx + dy * dy;
                if (d <= 1.0f)
                    c.set(ox + x, oy + y, d > 0.8f ? rim : (dy < -0.3f ? lighter(fill) : fill), 255);
            } else if (shape == "button" || shape == "bubble" || shape == "bar") {
                // Half the height gives a bar fully round ends; buttons and bubbles round a
                // quarter of the smaller side.
                const int r = shape == "bar" ? h / 2 : std::min(w, h) / 4;
                if (!inRounded(x, y, w, h, r)) continue;
                // The same test on the shape shrunk by the border on every side: a pixel inside
                // the outer outline but outside the inner one is rim.
                const bool edge = !inRounded(x - border, y - border, w - 2 * border, h - 2 * border,
                                             std::max(0, r - border));
                unsigned colour = edge ? rim : fill;
                if (!edge && shape == "button" && y < h / 2) colour = lighter(fill);
                c.set(ox + x, oy + y, colour, 255);
            } else if (shape == "arrow") {
                // Pointing down: a shaft above, the head below, its tip at the bottom edge.
                const float mid = w / 2.0f, headTop = h * 0.45f, across = std::fabs(x + 0.5f - mid);
                // Half the arrow's width on this row: a fifth of the picture for the shaft, then
                // from half of it down to nearly nothing at the bottom. The rim is measured
                // sideways only, so the shaft's top edge has none.
                const float half = y < headTop ? w * 0.2f : mid * (1 - (y + 0.5f - headTop) / (h - headTop));
                if (across <= half) c.set(ox + x, oy + y, half - across < border ? rim : fill, 255);
            } else if (shape == "fill") {
                c.set(ox + x, oy + y, fill, 255);
            } else if (shape == "border") {
                // A frame laid over what it encloses: only its rim is drawn.
                const int frame = std::max(4, std::min(w, h) / 24);
                if (x < frame || y < frame || x >= w - frame || y >= h - frame)
                    c.set(ox + x, oy + y, rim, 255);
            } else if (shape == "panel") {
                const int frame = std::max(2, std::min(w, h) / 40);
                const bool edge = x < frame || y < frame || x >= w - frame || y >= h - frame;
                c.set(ox + x, oy + y, edge ? rim : fill, 255);
            } else {
                // Taken for "rect" and for any shape name the branches above do not match, so an
                // unknown name still gives a solid picture.
                const bool edge = x < border || y < border || x >= w - border || y >= h - border;
                c.set(ox + x, oy + y, edge ? rim : fill, 255);
            }
        }
    }
}

// The label: the largest size up to a third of the height that fits the width, centred on the
// shape's face (a building's wall), dark on light colours and white on dark ones.
void drawLabel(Canvas& c, FT_Face face, int ox, int oy, int w, int h, const Look& look, std::string text) {
    // Pictures too small for readable text are left blank instead of getting a cut-off label. The
    // text is a copy because it may be shortened below.
    if (text.empty() || w < 20 || h < 14) return;
    const int maxWidth = w - std::max(4, w / 10);
    // A third of the height, held between 8 and 22 pixels: a picture 48 high starts at 16, one 200
    // high at 22.
    int px = std::clamp(h / 3, 8, 22);
    // Measures at the size currently set on the face, so the size must be set before each call.
    // Advances are in 64ths of a pixel, hence the shift by 6; a character that fails to load
    // counts as no width, as the drawing loop skips it too.
    auto widthOf = [&](const std::string& s) {
        int width = 0;
        for (unsigned char ch : s)
            if (!FT_Load_Char(face, ch, FT_LOAD_DEFAULT))
                width += static_cast<int>(face->glyph->advance.x >> 6);
        return width;
    };
    // Shrinks first, down to 8 pixels, and only then cuts letters off the end, keeping at least
    // one. The face is left at the final size, which the metrics and the rendering below depend
    // on. This changes the face for whoever else holds it.
    FT_Set_Pixel_Sizes(face, 0, px);
    while (px > 8 && widthOf(text) > maxWidth) FT_Set_Pixel_Sizes(face, 0, --px);
    while (text.size() > 1 && widthOf(text) > maxWidth) text.pop_back();
    const int textW = widthOf(text);
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    // FreeType's descender is negative below the baseline, so subtracting it adds the depth to the
    // ascent.
    const int textH = static_cast<int>((face->size->metrics.ascender - face->size->metrics.descender) >> 6);
    int centreY = h / 2;
    // This comes to h - w/4, the centre of the footprint diamond, where the wall stands: row 96
    // for 128x128.
    if (look.shape == "building") centreY = static_cast<int>(h - w / 2.0f + w / 4.0f);
    int penX = ox + (w - textW) / 2;
    const int baseline = oy + centreY - textH / 2 + ascent;
    // The contrast is judged against the colour really under the text: a building's wall is
    // painted in the lighter shade, not in the look's own colour.
    const unsigned ink =
        isLight(look.shape == "building" ? lighter(look.rgb) : look.rgb) ? 0x202020 : 0xffffff;
    for (unsigned char ch : text) {
        if (FT_Load_Char(face, ch, FT_LOAD_RENDER)) continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        for (unsigned y = 0; y < bm.rows; ++y)
            for (unsigned x = 0; x < bm.width; ++x) {
                const unsigned a = bm.buffer[y * bm.pitch + x];
                // Coverage is cut to all or nothing. Since set replaces pixels, writing a partly
                // covered one with its own alpha would make a see-through hole in the shape.
                if (a < 96) continue;
                // bitmap_top counts upwards from the baseline while page rows count downwards, so
                // it is subtracted.
                c.set(penX + face->glyph->bitmap_left + static_cast<int>(x),
                      baseline - face->glyph->bitmap_top + static_cast<int>(y), ink, 255);
            }
        penX += static_cast<int>(face->glyph->advance.x >> 6);
    }
}

// Enough for text between tags, which is its one use here. Quotes pass unchanged, so the result is
// not fit for an attribute value.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char ch : s) {
        if (ch == '&')
            out += "&amp;";
        else if (ch == '<')
            out += "&lt;";
        else if (ch == '>')
            out += "&gt;";
        else
            out += ch;
    }
    return out;
}

// Shelf packing into a page of fixed width (tallest first when asked); returns the page height.
int layout(const std::vector<std::pair<int, int>>& sizes, int pageW, std::vector<std::pair<int, int>>& at,
           bool tallestFirst = false) {
    // Only the visiting order is sorted. Positions are stored under the original index, so at[i]
    // always belongs to sizes[i] whatever the order. The stable sort keeps equal heights in list
    // order, so the same input gives the same page.
    std::vector<size_t> order(sizes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (tallestFirst)
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
    int x = 0, y = 0, shelf = 0;
    at.assign(sizes.size(), {0, 0});
    for (size_t i : order) {
        auto [w, h] = sizes[i];
        // The gap of two pixels is not counted here, so a picture may end flush with the page's
        // right side. With pageW 512 and sizes 300x40, 200x30 and 100x20, the first two start at x
        // = 0 and 302; the third would end at 604, so it opens a shelf at y = 42, and the page is
        // 62 high.
        if (x + w > pageW) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        at[i] = {x, y};
        x += w + 2;
        shelf = std::max(shelf, h);
    }
    // An empty list still gives a height of 1, because a PNG cannot have zero rows.
    return std::max(1, y + shelf);
}

// What every page with labels needs. It is passed as const, but the face is a handle: drawLabel
// changes its pixel size, so nobody may rely on the size between calls.
struct Drawing {
    FT_Face face;
    std::vector<std::string> itemPrefixes;
    std::map<std::string, Look> atlasFrames;
};

// Works in steps: decide which frames share a picture, pick a page width, place the pictures, draw
// each once, then list every frame. A pack that does not fit returns false before either of its
// files is touched.
bool writePack(const std::string& folder, const Pack& pack, float ratio, const Drawing& drawing) {
    // Frames that look alike and carry no label share one picture.
    std::vector<std::pair<int, int>> sizes;
    // For each frame of the pack, the index of its picture. pictures, sizes and later at run in
    // parallel under that index, and are shorter than the frame list when frames share.
    std::vector<size_t> pictureOf;
    std::map<std::string, size_t> shared;
    std::vector<const Frame*> pictures;
    long area = 0;
    int widest = 0;
    for (const Frame& f : pack.frames) {
        // Rounded to the nearest pixel but never to nothing: 65 at ratio 0.5 gives 33, and 1 at
        // 0.4 still gives 1.
        const int w = std::max(1, static_cast<int>(std::lround(f.look.w * ratio)));
        const int h = std::max(1, static_cast<int>(std::lround(f.look.h * ratio)));
        std::string key;
        // Labelled frames keep an empty key and never share, as their text differs. The key uses
        // scaled sizes, so frames of different planned sizes can share once they round alike. Any
        // new field of Look that changes the drawing has to join the key, or frames that differ
        // would get the first one's picture.
        if (!f.look.label) {
            std::ostringstream k;
            k << w << 'x' << h << ' ' << f.look.rgb << ' ' << f.look.shape << ' ' << f.look.margin << ' '
              << f.look.clearLeft;
            key = k.str();
            auto it = shared.find(key);
            if (it != shared.end()) {
                pictureOf.push_back(it->second);
                continue;
            }
        }
        if (!key.empty()) shared[key] = pictures.size();
        pictureOf.push_back(pictures.size());
        pictures.push_back(&f);
        sizes.emplace_back(w, h);
        widest = std::max(widest, w);
        area += static_cast<long>(w + 2) * (h + 2);
    }
    // Near square pages, but no side past what a phone's GPU takes: a full pack grows taller
    // instead, up to that side too.
    constexpr int kMaxSide = 4096;
    // The width doubles until a square page would hold the area plus a quarter for the space
    // shelves waste, and the widest picture fits. An area of 1000000 needs 1250000, more than
    // 1024*1024 = 1048576, so the page becomes 2048 wide.
    int pageW = 1024;
    while (pageW < kMaxSide && (pageW < widest || static_cast<long>(pageW) * pageW < area * 5 / 4))
        pageW *= 2;
    std::vector<std::pair<int, int>> at;
    const int pageH = layout(sizes, pageW, at, true);
    // The game cannot load a page past this side: the whole pack's pictures would be missing.
    if (widest > kMaxSide || pageH > kMaxSide) {
        std::cerr << pack.name << " needs a " << pageW << "x" << pageH
                  << " page, past 4096: move frames to another pack or share their pictures\n";
        return false;
    }
    // Only the width is a power of two; the height is just what the shelves take.
    Canvas canvas(pageW, pageH);
    for (size_t i = 0; i < pictures.size(); ++i) {
        auto [w, h] = sizes[i];
        auto [x, y] = at[i];
        // A margin stays transparent: the shape and its label are drawn inside it.
        const Look& look = pictures[i]->look;
        // For a picture 200 wide with margin 0.1 and clearLeft 0.15, mx is 20 and left is 20 + 30
        // = 50, so the shape is 200 - 50 - 20 = 130 wide. The frame list still gives the full 200,
        // which keeps the empty strips part of the frame.
        const int mx = static_cast<int>(std::lround(w * look.margin)),
                  my = static_cast<int>(std::lround(h * look.margin)),
                  left = mx + static_cast<int>(std::lround(w * look.clearLeft));
        drawShape(canvas, x + left, y + my, w - left - mx, h - 2 * my, look);
        if (look.label)
            drawLabel(canvas, drawing.face, x + left, y + my, w - left - mx, h - 2 * my, look,
                      look.text.empty() ? assetgen::shortLabel(pictures[i]->name, drawing.itemPrefixes)
                                        : look.text);
    }
    std::ostringstream plist;
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
             "version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
    // Goes over frames, not pictures, so names that share a picture get entries with the same
    // rectangle. Nothing is trimmed or turned, hence the zero offset and a source size equal to
    // the frame's.
    for (size_t i = 0; i < pack.frames.size(); ++i) {
        auto [w, h] = sizes[pictureOf[i]];
        auto [x, y] = at[pictureOf[i]];
        plist << "\t\t<key>" << xmlEscape(pack.frames[i].name) << "</key>\n\t\t<dict>\n"
              << "\t\t\t<key>frame</key>\n\t\t\t<string>{{" << x << "," << y << "},{" << w << "," << h
              << "}}</string>\n"
              << "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n"
              << "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
              << "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{" << w << "," << h
              << "}</string>\n\t\t</dict>\n";
    }
    // The pack's name may hold a folder, but the list names its page without one, as both lie side
    // by side. Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    std::string base = pack.name.substr(pack.name.rfind('/') + 1);
    plist << "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
          << "\t\t<key>size</key>\n\t\t<string>{" << pageW << "," << pageH << "}</string>\n"
          << "\t\t<key>textureFileName</key>\n\t\t<string>" << base
          << ".png</string>\n\t</dict>\n</dict>\n</plist>\n";
    std::string stem = folder + "/" + pack.name;
    // The page goes first: writePng makes the folders that the list's stream needs to open its
    // file, and a failed page leaves the list unwritten.
    if (!writePng(stem + ".png", canvas, true)) return false;
    std::ofstream(stem + ".plist") << plist.str();
    return true;
}

// The file must start with "font/" and end in an extension of four characters with its dot,
// because writeFont cuts both off by length.
struct FontSpec {
    const char* file;
    int size;  // pixels in the 960x640 folder
    bool outline;
};

bool writeFont(FT_Face face, const std::string& folder, const FontSpec& spec, float ratio) {
    const int px = std::max(6, static_cast<int>(std::lround(spec.size * ratio)));
    // Width of the black ring, a tenth of the size and at least 1: a font of 30 pixels gets 3.
    // Fonts without an outline get no padding at all.
    const int pad = spec.outline ? std::max(1, px / 10) : 0;
    FT_Set_Pixel_Sizes(face, 0, px);
    struct Glyph {
        int code, w, h, left, top, advance;
        std::vector<unsigned char> alpha;
    };
    std::vector<Glyph> glyphs;
    // Printable ASCII, from the space to the tilde. A character that fails to load is left out,
    // and the count in the .fnt comes from the glyphs kept, so both agree.
    for (int code = 32; code < 127; ++code) {
        if (FT_Load_Char(face, code, FT_LOAD_RENDER)) continue;
        FT_Bitmap& bm = face->glyph->bitmap;
        // The box grows by pad on all sides, so its left edge moves left and its top moves up by
        // the same amount; the letter itself stays where it was relative to the pen.
        Glyph g{code,
                static_cast<int>(bm.width) + 2 * pad,
                static_cast<int>(bm.rows) + 2 * pad,
                face->glyph->bitmap_left - pad,
                face->glyph->bitmap_top + pad,
                static_cast<int>(face->glyph->advance.x >> 6),
                {}};
        // The pixels are copied because the face has a single glyph slot, which the next
        // FT_Load_Char overwrites.
        g.alpha.assign(static_cast<size_t>(g.w) * g.h, 0);
        for (unsigned y = 0; y < bm.rows; ++y)
            for (unsigned x = 0; x < bm.width; ++x)
                g.alpha[(y + pad) * g.w + x + pad] = bm.buffer[y * bm.pitch + x];
        glyphs.push_back(std::move(g));
    }
    std::vector<std::pair<int, int>> sizes, at;
    // The space has an empty bitmap; it takes at least a 1x1 place here while its own size stays
    // as it is for the .fnt.
    for (const Glyph& g : glyphs) sizes.emplace_back(std::max(g.w, 1), std::max(g.h, 1));
    int pageW = 512;
    int pageH = layout(sizes, pageW, at);
    Canvas page(pageW, pageH);
    // The pad is added to the ascent and to each glyph's top, so it cancels out in yoffset: an
    // ascent of 24 and a bitmap_top of 20 give 4 with or without an outline.
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6) + pad;
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6) + 2 * pad;
    // "font/small.fnt" becomes "small.fnt", then "small.png". The .fnt names its page without a
    // folder, and the page is written next to it.
    std::string pageFile = std::string(spec.file).substr(5);  // drop "font/"
    pageFile = pageFile.substr(0, pageFile.size() - 4) + ".png";
    std::ostringstream fnt;
    fnt << "info face=\"" << face->family_name << "\" size=" << px
        << " bold=1 italic=0 charset=\"\" unicode=1"
        << " stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n"
        << "common lineHeight=" << lineHeight << " base=" << ascent << " scaleW=" << pageW
        << " scaleH=" << pageH << " pages=1 packed=0\n"
        << "page id=0 file=\"" << pageFile << "\"\n"
        << "chars count=" << glyphs.size() << "\n";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        auto [ox, oy] = at[i];
        for (int y = 0; y < g.h; ++y) {
            for (int x = 0; x < g.w; ++x) {
                unsigned char a = g.alpha[static_cast<size_t>(y) * g.w + x];
                unsigned char ring = 0;
                if (spec.outline) {
                    // Takes the strongest coverage within pad pixels in each direction, a square
                    // around the pixel, which thickens the letter into its ring. The pixel itself
                    // is included, so ring is never less than a here.
                    for (int dy = -pad; dy <= pad; ++dy)
                        for (int dx = -pad; dx <= pad; ++dx) {
                            int sx = x + dx, sy = y + dy;
                            if (sx >= 0 && sy >= 0 && sx < g.w && sy < g.h)
                                ring = std::max(ring, g.alpha[static_cast<size_t>(sy) * g.w + sx]);
                        }
                }
                if (a > 0) {
                    // Outlined fonts: white glyphs blended into their black ring.
                    unsigned grey = spec.outline ? a : 255;
                    // The grey stands in for blending white over black: coverage 128 next to a
                    // solid part gives grey 128 at alpha 255, so the letter's edge fades into the
                    // ring and not into the background. Without an outline the pixel is pure white
                    // and its coverage is the alpha.
                    page.set(ox + x, oy + y, (grey << 16) | (grey << 8) | grey, std::max(a, ring));
                } else if (ring > 0) {
                    page.set(ox + x, oy + y, 0x000000, ring);
                }
            }
        }
        fnt << "char id=" << g.code << " x=" << ox << " y=" << oy << " width=" << g.w << " height=" << g.h
            << " xoffset=" << g.left << " yoffset=" << (ascent - g.top) << " xadvance=" << g.advance + pad
            << " page=0 chnl=15\n";
    }
    std::string fntPath = folder + "/" + spec.file;
    makeDirs(fntPath);
    std::ofstream(fntPath) << fnt.str();
    return writePng(folder + "/font/" + pageFile, page);
}

// Redraws a skeleton atlas's page in place: every frame of its list, at its rectangle, in the
// atlas's look with the frame's label. The list and the page size stay as they are.
bool redrawAtlas(const std::string& folder, const std::string& name, const Look& look,
                 const Drawing& drawing) {
    // The list is only read: it says where each frame lies, so skeletons that use it keep working
    // with the new page.
    std::ifstream in(folder + "/" + name + ".plist");
    if (!in) return true;  // an atlas this folder does not have
    std::stringstream text;
    text << in.rdbuf();
    const std::string list = text.str();
    int pageW = 0, pageH = 0;
    // The page size comes from the list's metadata, not from the old PNG. It is checked before the
    // canvas is made, so a broken list cannot ask for a huge or negative page.
    const size_t size = list.find("<key>size</key>");
    if (size == std::string::npos ||
        std::sscanf(list.c_str() + list.find("<string>", size) + 8, "{%d,%d}", &pageW, &pageH) != 2 ||
        pageW <= 0 || pageH <= 0 || pageW > 4096 || pageH > 4096)
        return false;
    Canvas canvas(pageW, pageH);
    for (size_t at = list.find("<key>"); at != std::string::npos; at = list.find("<key>", at + 1)) {
        const size_t end = list.find("</key>", at);
        const std::string frame = list.substr(at + 5, end - at - 5);
        // Every key of the list passes through here, also "frame", "offset" and the like; only
        // keys that end in ".png" with something before it name a picture.
        if (frame.size() < 5 || frame.compare(frame.size() - 4, 4, ".png") != 0) continue;
        // Of a frame's values only the rectangle opens with two braces, so this search passes over
        // offsets and sizes. It counts on the rectangle being the first such value after the name.
        // The 8 added below skips the tag itself.
        const size_t rect = list.find("<string>{{", end);
        int x = 0, y = 0, w = 0, h = 0;
        if (rect == std::string::npos ||
            std::sscanf(list.c_str() + rect + 8, "{{%d,%d},{%d,%d}}", &x, &y, &w, &h) != 4)
            continue;
        // A look given for "atlas/frame", with the atlas's folder but without ".png", wins over
        // the atlas's common look.
        const auto own = drawing.atlasFrames.find(name + "/" + frame.substr(0, frame.size() - 4));
        const Look& drawn = own != drawing.atlasFrames.end() ? own->second : look;
        drawShape(canvas, x, y, w, h, drawn);
        if (drawn.label)
            drawLabel(canvas, drawing.face, x, y, w, h, drawn,
                      assetgen::shortLabel(frame, drawing.itemPrefixes));
    }
    return writePng(folder + "/" + name + ".png", canvas, true);
}

// Sets found as soon as the file opens, so an empty file is told apart from a missing one. Binary
// mode keeps every byte, which the copied PNG pages and the table comparison in main need.
std::string fileText(const std::string& path, bool& found) {
    std::ifstream in(path, std::ios::binary);
    found = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes each variant of a skeleton of the folder: its files renamed, its atlas page as the base's.
bool writeVariants(const std::string& folder, const std::string& skeleton,
                   const std::vector<std::string>& suffixes) {
    const std::string base = skeleton.substr(skeleton.rfind('/') + 1);
    const std::string stem = folder + "/" + skeleton;
    bool xmlFound = false, plistFound = false, pngFound = false;
    const std::string xml = fileText(stem + ".xml", xmlFound);
    const std::string plist = fileText(stem + ".plist", plistFound);
    const std::string png = fileText(stem + ".png", pngFound);
    // All three files are required up front, so a missing one stops the work before any variant is
    // half written.
    if (!xmlFound || !plistFound || !pngFound) {
        std::cerr << "no skeleton " << stem << " (.xml, .plist, .png) to make variants of\n";
        return false;
    }
    for (const std::string& suffix : suffixes) {
        // The suffix goes before the extension: "animation_gui/tut_chicken" with "_id" gives
        // tut_chicken_id.xml. The two text files also have the name changed inside, while the page
        // is copied byte for byte.
        std::ofstream(stem + suffix + ".xml", std::ios::binary)
            << assetgen::renamedSkeleton(xml, base, suffix);
        std::ofstream(stem + suffix + ".plist", std::ios::binary)
            << assetgen::renamedSkeleton(plist, base, suffix);
        std::ofstream(stem + suffix + ".png", std::ios::binary) << png;
    }
    return true;
}

// Resolution folders and texture ratios from screen.csv (header and type rows first).
std::vector<std::pair<std::string, float>> readScreens(const std::string& path) {
    std::vector<std::pair<std::string, float>> out;
    std::ifstream in(path);
    std::string line;
    for (int row = 0; std::getline(in, line); ++row) {
        if (row < 2 || line.empty()) continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, ',');) cells.push_back(cell);
        // Columns 4 and 5, counted from 0, joined by an underscore name the folder, and column 6
        // is its ratio; shorter rows are skipped. The ratio must be a number, since std::stof
        // throws on anything else.
        if (cells.size() < 7) continue;
        out.emplace_back(cells[4] + "_" + cells[5], std::stof(cells[6]));
    }
    return out;
}

bool plan(const std::string& framesFile, const std::string& assets, const std::string& code,
          assetgen::Plan& spec, assetgen::Resolved& resolved) {
    std::string error;
    // The plan has to be read first, because scanning the tables needs its item prefixes to tell
    // ids from other words.
    if (!spec.read(framesFile, error)) {
        std::cerr << error << "\n";
        return false;
    }
    resolved = assetgen::resolve(spec, assetgen::scanCode(code),
                                 assetgen::scanTables(assets, spec.itemPrefixes), assets);
    // Reports every prefix before failing, so all missing lines can be added at once. main stops
    // on false, so no picture is written from an incomplete frame list.
    for (const std::string& prefix : resolved.unexpanded)
        std::cerr << "the code builds frame names from \"" << prefix << "\" + …: add an 'expand " << prefix
                  << " …' line to " << framesFile << "\n";
    return resolved.unexpanded.empty();
}

}  // namespace

int main(int argc, char** argv) {
    assetgen::Plan spec;
    assetgen::Resolved resolved;
    // Tested first because both modes take four arguments; otherwise "--list" would be taken for
    // the frames file. Listing needs no font and writes no files.
    if (argc == 5 && std::string(argv[1]) == "--list") {
        if (!plan(argv[2], argv[3], argv[4], spec, resolved)) return 1;
        for (const Pack& pack : resolved.packs)
            for (const Frame& f : pack.frames)
                std::cout << pack.name << " " << f.name << " " << f.look.w << "x" << f.look.h << " "
                          << f.look.shape << " (" << resolved.origin[f.name] << ")\n";
        return 0;
    }
    if (argc != 5) {
        std::cerr << "usage: assetgen <frames.txt> <font.ttf> <assets folder> <code folder>\n"
                     "       assetgen --list <frames.txt> <assets folder> <code folder>\n";
        return 2;
    }
    if (!plan(argv[1], argv[3], argv[4], spec, resolved)) return 1;
    FT_Library ft;
    FT_Face face;
    if (FT_Init_FreeType(&ft) || FT_New_Face(ft, argv[2], 0, &face)) {
        std::cerr << "cannot load font " << argv[2] << "\n";
        return 1;
    }
    // A second face from the same font file, because the pixel size belongs to the face: drawLabel
    // keeps changing this one while writeFont sets its own size on the other.
    FT_Face labelFace;
    if (FT_New_Face(ft, argv[2], 0, &labelFace)) return 1;
    const Drawing drawing{labelFace, spec.itemPrefixes, spec.atlasFrames};
    const FontSpec fonts[] = {{"font/small.fnt", 20, false},
                              {"font/outline_small.fnt", 20, true},
                              {"font/large.fnt", 30, false},
                              {"font/outline_large.fnt", 30, true},
                              {"font/num_font.fnt", 26, true}};
    std::string root = argv[3];
    // Everything is made anew for each folder at its own ratio, not scaled from one master. The
    // first failure ends the run and leaves folders already written as they are.
    for (auto [folder, ratio] : readScreens(root + "/screen.csv")) {
        std::string dir = root + "/" + folder;
        for (const Pack& pack : resolved.packs)
            if (!writePack(dir, pack, ratio, drawing)) {
                std::cerr << "cannot write " << dir << "/" << pack.name << "\n";
                return 1;
            }
        // Single pictures fill their whole canvas: margins are not applied and no label is drawn,
        // and the page is not marked as mirror symmetric.
        for (const Frame& file : spec.files) {
            Canvas canvas(std::max(1, static_cast<int>(std::lround(file.look.w * ratio))),
                          std::max(1, static_cast<int>(std::lround(file.look.h * ratio))));
            drawShape(canvas, 0, 0, canvas.w, canvas.h, file.look);
            if (!writePng(dir + "/" + file.name, canvas)) {
                std::cerr << "cannot write " << dir << "/" << file.name << "\n";
                return 1;
            }
        }
        for (const auto& [atlas, look] : spec.atlases)
            if (!redrawAtlas(dir, atlas, look, drawing)) {
                std::cerr << "cannot redraw " << dir << "/" << atlas << "\n";
                return 1;
            }
        // Has to follow the atlas redraw: variants copy the base's PNG as it is on disk, so made
        // earlier they would carry the page from before this run.
        for (const auto& [skeleton, suffixes] : spec.variants)
            if (!writeVariants(dir, skeleton, suffixes)) return 1;
        for (const FontSpec& font : fonts)
            if (!writeFont(face, dir, font, ratio)) {
                std::cerr << "cannot write " << dir << "/" << font.file << "\n";
                return 1;
            }
        std::cout << "wrote " << dir << "\n";
    }
    // The GUI animations are made only when their table lists them.
    const std::string guiTable = root + "/common/config/animationGuiConfig.csv";
    bool tableFound = false;
    const std::string table = fileText(guiTable, tableFound);
    if (tableFound) {
        const std::string updated = assetgen::withVariantRows(table, spec);
        // Written only when rows were added, so a run that changes nothing leaves the file alone.
        if (updated != table) std::ofstream(guiTable, std::ios::binary) << updated;
    }
    // Faces go before the library, since FT_Done_FreeType also destroys the faces it still owns
    // and the handles would then be dead.
    FT_Done_Face(labelFace);
    FT_Done_Face(face);
    FT_Done_FreeType(ft);
    return 0;
}
