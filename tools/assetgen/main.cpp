// Generates the package's pictures: the texture packs and the loading sheet (frame lists in format 2
// with their PNG pages) from frames.txt, and the five bitmap fonts (text .fnt with a PNG page)
// rendered with FreeType, for every resolution folder of screen.csv.
//
//   assetgen <frames.txt> <font.ttf> <assets folder>
//
// frames.txt: "pack <name>" starts a pack; "frame <name> <w> <h> <rrggbb> [rect|diamond|bar]" adds a
// frame, its size given for the 960x640 folder; other folders scale it by their texture ratio.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct Frame {
    std::string name;
    int w = 0, h = 0;
    unsigned rgb = 0;
    std::string shape = "rect";
};

struct Pack {
    std::string name;
    std::vector<Frame> frames;
};

struct Canvas {
    int w, h;
    std::vector<unsigned char> px;  // RGBA
    Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4, 0) {}
    void set(int x, int y, unsigned rgb, unsigned char a) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        p[0] = (rgb >> 16) & 255;
        p[1] = (rgb >> 8) & 255;
        p[2] = rgb & 255;
        p[3] = a;
    }
};

void makeDirs(const std::string& path) {
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

bool writePng(const std::string& path, const Canvas& c) {
    makeDirs(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, c.w, c.h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < c.h; ++y) png_write_row(png, const_cast<png_bytep>(&c.px[static_cast<size_t>(y) * c.w * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

unsigned darker(unsigned rgb) {
    unsigned r = ((rgb >> 16) & 255) * 3 / 5, g = ((rgb >> 8) & 255) * 3 / 5, b = (rgb & 255) * 3 / 5;
    return (r << 16) | (g << 8) | b;
}

void drawFrame(Canvas& c, int ox, int oy, int w, int h, const Frame& f) {
    const int border = std::max(1, std::min(w, h) / 16);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (f.shape == "diamond") {
                float dx = std::fabs((x + 0.5f) - w / 2.0f) / (w / 2.0f);
                float dy = std::fabs((y + 0.5f) - h / 2.0f) / (h / 2.0f);
                float d = dx + dy;
                if (d > 1.0f) continue;
                c.set(ox + x, oy + y, d > 0.93f ? darker(f.rgb) : f.rgb, 255);
            } else {
                bool edge = x < border || y < border || x >= w - border || y >= h - border;
                c.set(ox + x, oy + y, edge ? darker(f.rgb) : f.rgb, 255);
            }
        }
    }
}

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char ch : s) {
        if (ch == '&') out += "&amp;";
        else if (ch == '<') out += "&lt;";
        else if (ch == '>') out += "&gt;";
        else out += ch;
    }
    return out;
}

// Shelf packing into a page of fixed width; returns the page height.
int layout(const std::vector<std::pair<int, int>>& sizes, int pageW, std::vector<std::pair<int, int>>& at) {
    int x = 0, y = 0, shelf = 0;
    at.clear();
    for (auto [w, h] : sizes) {
        if (x + w > pageW) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        at.emplace_back(x, y);
        x += w + 2;
        shelf = std::max(shelf, h);
    }
    return std::max(1, y + shelf);
}

bool writePack(const std::string& folder, const Pack& pack, float ratio) {
    std::vector<std::pair<int, int>> sizes;
    int widest = 0;
    for (const Frame& f : pack.frames) {
        int w = std::max(1, static_cast<int>(std::lround(f.w * ratio)));
        int h = std::max(1, static_cast<int>(std::lround(f.h * ratio)));
        sizes.emplace_back(w, h);
        widest = std::max(widest, w);
    }
    int pageW = std::max(widest, 1024);
    std::vector<std::pair<int, int>> at;
    int pageH = layout(sizes, pageW, at);
    Canvas canvas(pageW, pageH);
    std::ostringstream plist;
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
    for (size_t i = 0; i < pack.frames.size(); ++i) {
        auto [w, h] = sizes[i];
        auto [x, y] = at[i];
        drawFrame(canvas, x, y, w, h, pack.frames[i]);
        plist << "\t\t<key>" << xmlEscape(pack.frames[i].name) << "</key>\n\t\t<dict>\n"
              << "\t\t\t<key>frame</key>\n\t\t\t<string>{{" << x << "," << y << "},{" << w << "," << h << "}}</string>\n"
              << "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n"
              << "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
              << "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{" << w << "," << h << "}</string>\n\t\t</dict>\n";
    }
    std::string base = pack.name.substr(pack.name.rfind('/') + 1);
    plist << "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
          << "\t\t<key>size</key>\n\t\t<string>{" << pageW << "," << pageH << "}</string>\n"
          << "\t\t<key>textureFileName</key>\n\t\t<string>" << base << ".png</string>\n\t</dict>\n</dict>\n</plist>\n";
    std::string stem = folder + "/" + pack.name;
    if (!writePng(stem + ".png", canvas)) return false;
    std::ofstream(stem + ".plist") << plist.str();
    return true;
}

struct FontSpec {
    const char* file;
    int size;  // pixels in the 960x640 folder
    bool outline;
};

bool writeFont(FT_Face face, const std::string& folder, const FontSpec& spec, float ratio) {
    const int px = std::max(6, static_cast<int>(std::lround(spec.size * ratio)));
    const int pad = spec.outline ? std::max(1, px / 10) : 0;
    FT_Set_Pixel_Sizes(face, 0, px);
    struct Glyph {
        int code, w, h, left, top, advance;
        std::vector<unsigned char> alpha;
    };
    std::vector<Glyph> glyphs;
    for (int code = 32; code < 127; ++code) {
        if (FT_Load_Char(face, code, FT_LOAD_RENDER)) continue;
        FT_Bitmap& bm = face->glyph->bitmap;
        Glyph g{code, static_cast<int>(bm.width) + 2 * pad, static_cast<int>(bm.rows) + 2 * pad,
                face->glyph->bitmap_left - pad, face->glyph->bitmap_top + pad,
                static_cast<int>(face->glyph->advance.x >> 6), {}};
        g.alpha.assign(static_cast<size_t>(g.w) * g.h, 0);
        for (unsigned y = 0; y < bm.rows; ++y)
            for (unsigned x = 0; x < bm.width; ++x)
                g.alpha[(y + pad) * g.w + x + pad] = bm.buffer[y * bm.pitch + x];
        glyphs.push_back(std::move(g));
    }
    std::vector<std::pair<int, int>> sizes, at;
    for (const Glyph& g : glyphs) sizes.emplace_back(std::max(g.w, 1), std::max(g.h, 1));
    int pageW = 512;
    int pageH = layout(sizes, pageW, at);
    Canvas page(pageW, pageH);
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6) + pad;
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6) + 2 * pad;
    std::string pageFile = std::string(spec.file).substr(5);  // drop "font/"
    pageFile = pageFile.substr(0, pageFile.size() - 4) + ".png";
    std::ostringstream fnt;
    fnt << "info face=\"" << face->family_name << "\" size=" << px << " bold=1 italic=0 charset=\"\" unicode=1"
        << " stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n"
        << "common lineHeight=" << lineHeight << " base=" << ascent << " scaleW=" << pageW << " scaleH=" << pageH
        << " pages=1 packed=0\n"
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
        if (cells.size() < 7) continue;
        out.emplace_back(cells[4] + "_" + cells[5], std::stof(cells[6]));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: assetgen <frames.txt> <font.ttf> <assets folder>\n";
        return 2;
    }
    std::vector<Pack> packs;
    std::ifstream spec(argv[1]);
    std::string line;
    while (std::getline(spec, line)) {
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#') continue;
        if (word == "pack") {
            packs.push_back(Pack{});
            in >> packs.back().name;
        } else if (word == "frame" && !packs.empty()) {
            Frame f;
            std::string colour;
            in >> f.name >> f.w >> f.h >> colour >> f.shape;
            if (f.shape.empty()) f.shape = "rect";
            f.rgb = static_cast<unsigned>(std::strtoul(colour.c_str(), nullptr, 16));
            packs.back().frames.push_back(f);
        }
    }
    FT_Library ft;
    FT_Face face;
    if (FT_Init_FreeType(&ft) || FT_New_Face(ft, argv[2], 0, &face)) {
        std::cerr << "cannot load font " << argv[2] << "\n";
        return 1;
    }
    const FontSpec fonts[] = {{"font/small.fnt", 20, false},
                              {"font/outline_small.fnt", 20, true},
                              {"font/large.fnt", 30, false},
                              {"font/outline_large.fnt", 30, true},
                              {"font/num_font.fnt", 26, true}};
    std::string root = argv[3];
    for (auto [folder, ratio] : readScreens(root + "/screen.csv")) {
        std::string dir = root + "/" + folder;
        for (const Pack& pack : packs)
            if (!writePack(dir, pack, ratio)) {
                std::cerr << "cannot write " << dir << "/" << pack.name << "\n";
                return 1;
            }
        for (const FontSpec& font : fonts)
            if (!writeFont(face, dir, font, ratio)) {
                std::cerr << "cannot write " << dir << "/" << font.file << "\n";
                return 1;
            }
        std::cout << "wrote " << dir << "\n";
    }
    FT_Done_Face(face);
    FT_Done_FreeType(ft);
    return 0;
}
