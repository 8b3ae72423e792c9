#include "Screens.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "FrameNames.h"
#include "engine/image/Image.h"

namespace e2e {

std::vector<ShownNode> readNodes(const std::string& path) {
    std::vector<ShownNode> out;
    std::ifstream in(path);
    std::string line;
    std::vector<int> stack;  // the last node at each depth
    while (std::getline(in, line)) {
        ShownNode n;
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        n.depth = static_cast<int>(start / 2);
        n.line = line;
        std::istringstream words(line.substr(start));
        words >> n.type;
        const size_t box = line.find(" box=(");
        if (box != std::string::npos)
            std::sscanf(line.c_str() + box, " box=(%f,%f %fx%f)", &n.x, &n.y, &n.w, &n.h);
        n.hidden = line.find(" hidden") != std::string::npos;
        stack.resize(static_cast<size_t>(n.depth) + 1, -1);
        n.parent = n.depth > 0 ? stack[static_cast<size_t>(n.depth) - 1] : -1;
        stack[static_cast<size_t>(n.depth)] = static_cast<int>(out.size());
        out.push_back(n);
    }
    return out;
}

bool shown(const std::vector<ShownNode>& nodes, size_t i) {
    for (int at = static_cast<int>(i); at >= 0; at = nodes[static_cast<size_t>(at)].parent)
        if (nodes[static_cast<size_t>(at)].hidden) return false;
    return true;
}

namespace {

std::string attribute(const std::string& line, const std::string& name) {
    const size_t at = line.find(" " + name + "=");
    if (at == std::string::npos) return "";
    size_t pos = at + name.size() + 2;
    if (pos < line.size() && line[pos] == '"') {
        std::string out;
        for (++pos; pos < line.size() && line[pos] != '"'; ++pos) {
            if (line[pos] == '\\' && pos + 1 < line.size()) ++pos;
            out += line[pos];
        }
        return out;
    }
    const size_t end = line.find(' ', pos);
    return line.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A text the language files lack shows as its key: one word of letters, digits and underscores.
bool looksLikeKey(const std::string& text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])) ||
        text.find('_') == std::string::npos)
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '_' || std::isalnum(static_cast<unsigned char>(c)); });
}

bool hasText(const ShownNode& n) {
    return n.type == "LabelBM" && !attribute(n.line, "text").empty() && n.w > 0 && n.h > 0;
}

// Inside a table or scroll view, which shows only the part of its content in its view.
bool inList(const std::vector<ShownNode>& nodes, size_t i) {
    for (int at = static_cast<int>(i); at >= 0; at = nodes[static_cast<size_t>(at)].parent) {
        const std::string& type = nodes[static_cast<size_t>(at)].type;
        if (type.find("Table") != std::string::npos || type.find("Scroll") != std::string::npos) return true;
    }
    return false;
}

// Boxes that share more than a sliver: a glyph's side bearing may touch its neighbour's box.
bool overlap(const ShownNode& a, const ShownNode& b) {
    const float across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float up = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return across > 2 && up > 2;
}

// Where the generator writes a placeholder's label: centred, at most a third of its height and 22
// points tall, across its width but a margin.
ShownNode labelBand(const ShownNode& picture) {
    ShownNode band = picture;
    const float tall = std::min(picture.h / 3, 22.0f);
    band.x = picture.x + 0.05f * picture.w;
    band.w = 0.9f * picture.w;
    band.y = picture.y + (picture.h - tall) / 2;
    band.h = tall;
    return band;
}

}  // namespace

std::set<std::string> labelledFrames() {
    std::set<std::string> out;
    assetgen::Plan plan;
    std::string error;
    if (!plan.read(std::string(FARM_SOURCE_DIR) + "/tools/assetgen/frames.txt", error)) return out;
    const std::string assets = FARM_TEST_ASSETS;
    const assetgen::Resolved resolved =
        assetgen::resolve(plan, assetgen::scanCode(std::string(FARM_SOURCE_DIR) + "/Classes"),
                          assetgen::scanTables(assets, plan.itemPrefixes), assets);
    for (const assetgen::Pack& pack : resolved.packs)
        for (const assetgen::Frame& frame : pack.frames)
            if (frame.look.label) out.insert(frame.name);
    return out;
}

std::vector<std::string> screenFaults(const std::string& png, const std::set<std::string>& labelledFrames) {
    std::vector<std::string> faults;
    const std::vector<ShownNode> nodes = readNodes(png + ".nodes");
    if (nodes.empty()) faults.push_back("no node tree beside " + png);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& n = nodes[i];
        if (!shown(nodes, i)) continue;
        if (const std::string text = attribute(n.line, "text"); looksLikeKey(text))
            faults.push_back("the key \"" + text + "\" shows instead of its text: " + n.line);
        if (n.line.find(" lines=\"") != std::string::npos) {
            // Wrapped text keeps inside its width and breaks between words, never inside one.
            const std::string text = attribute(n.line, "text");
            const float width = std::strtof(attribute(n.line, "width").c_str(), nullptr);
            const float widest = std::strtof(attribute(n.line, "widest").c_str(), nullptr);
            std::string lines = attribute(n.line, "lines");
            if (width > 0 && widest > width + 0.5f)
                faults.push_back("text \"" + text + "\" is wider than its box: " + n.line);
            std::replace(lines.begin(), lines.end(), '|', ' ');
            if (width > 0 && wordsOf(lines) != wordsOf(text))
                faults.push_back("text \"" + text + "\" breaks inside a word: " + n.line);
        } else {
            // A picture the package lacks shows as a fallback or a placeholder, at the wrong size.
            const std::string frame = attribute(n.line, "frame");
            if (frame == "icon_none.png" || frame == "img_none.png")
                faults.push_back("a fallback picture stands in for a missing one: " + n.line);
            if (n.line.find(" nopicture") != std::string::npos && n.w > 0 && n.h > 0)
                faults.push_back("a sprite without a picture: " + n.line);
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& text = nodes[i];
        if (!hasText(text) || !shown(nodes, i)) continue;
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            // Texts of one element (a row, a button, a box) are laid out side by side, never over each other.
            const ShownNode& other = nodes[j];
            if (other.parent == text.parent && hasText(other) && shown(nodes, j) && overlap(text, other))
                faults.push_back("two texts over each other: " + text.line + " / " + other.line);
        }
        // A caption, count or amount of an element is drawn on a bare picture, or beside a labelled one:
        // over a labelled placeholder the two labels cross.
        for (size_t j = 0; j < nodes.size(); ++j) {
            const ShownNode& picture = nodes[j];
            const int holder = picture.parent >= 0 ? nodes[static_cast<size_t>(picture.parent)].parent : -1;
            const bool sameElement = text.parent == static_cast<int>(j) ||
                                     (picture.parent >= 0 && text.parent == picture.parent) ||
                                     (holder >= 0 && text.parent == holder);
            if (j == i || !sameElement || !labelledFrames.count(attribute(picture.line, "frame")) ||
                !shown(nodes, j) || !overlap(text, labelBand(picture)))
                continue;
            faults.push_back("a text over a labelled picture: " + text.line + " / " + picture.line);
        }
    }
    // The map is seen: where no popup covers it the ground is drawn, not black nor magenta.
    eng::Image picture;
    if (!picture.initWithImageFile(png)) {
        faults.push_back("cannot read " + png);
        return faults;
    }
    // A text is on the screen or wholly off it (a list clips its own rows), never cut by the frame's
    // edge; a few points of a line's box may stand out.
    const float frameW = static_cast<float>(picture.getWidth()),
                frameH = static_cast<float>(picture.getHeight());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& n = nodes[i];
        if (!hasText(n) || !shown(nodes, i) || inList(nodes, i)) continue;
        const bool off = n.x >= frameW || n.y >= frameH || n.x + n.w <= 0 || n.y + n.h <= 0;
        const bool in = n.x >= -4 && n.y >= -4 && n.x + n.w <= frameW + 4 && n.y + n.h <= frameH + 4;
        if (!off && !in) faults.push_back("a text cut by the screen's edge: " + n.line);
    }
    // A popup's dimming layer over the whole frame darkens the map under it: black is then what stays
    // black under the dimming.
    float dimmed = 1;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& n = nodes[i];
        if (n.type != "eng::LayerColor" || !shown(nodes, i) || n.x > 0 || n.y > 0 ||
            n.w < picture.getWidth() || n.h < picture.getHeight())
            continue;
        int r = 0, g = 0, b = 0, opacity = 0;
        const size_t at = n.line.find(" color=(");
        if (at == std::string::npos ||
            std::sscanf(n.line.c_str() + at, " color=(%d,%d,%d) opacity=%d", &r, &g, &b, &opacity) != 4 ||
            r + g + b > 96)
            continue;
        dimmed *= 1.0f - static_cast<float>(opacity) / 255.0f;
    }
    const int black = std::max(1, static_cast<int>(16 * dimmed));
    long dark = 0, magenta = 0, total = 0;
    for (int y = 0; y < picture.getHeight(); y += 4)
        for (int x = 0; x < picture.getWidth(); x += 4) {
            const uint32_t p = picture.pixelAt(x, y);
            const int r = static_cast<int>(p >> 24), g = (p >> 16) & 255, b = (p >> 8) & 255;
            ++total;
            if (r < black && g < black && b < black) ++dark;
            if (r > 200 && g < 60 && b > 200) ++magenta;
        }
    if (dark * 10 > total) faults.push_back(png + ": a tenth of the picture or more is black");
    if (magenta * 200 > total) faults.push_back(png + ": missing pictures show as magenta squares");
    return faults;
}

}  // namespace e2e
