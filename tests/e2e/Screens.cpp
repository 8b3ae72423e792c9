#include "Screens.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <utility>

#include "FrameNames.h"
#include "engine/image/Image.h"

namespace e2e {

std::vector<ShownNode> readNodes(const std::string& path) {
    std::vector<ShownNode> out;
    std::ifstream in(path);
    std::string line;
    std::vector<int> stack;  // the last node at each depth
    // A tree holds tens of thousands of nodes (every tile of the map) and the checks read hundreds of
    // trees: each line is taken apart once, without a stream of its own.
    while (std::getline(in, line)) {
        ShownNode n;
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        n.depth = static_cast<int>(start / 2);
        n.type = line.substr(start, line.find_first_of(" \t", start) - start);
        const size_t box = line.find(" box=(");
        if (box != std::string::npos)
            std::sscanf(line.c_str() + box, " box=(%f,%f %fx%f)", &n.x, &n.y, &n.w, &n.h);
        n.hidden = line.find(" hidden") != std::string::npos;
        n.line = std::move(line);
        stack.resize(static_cast<size_t>(n.depth) + 1, -1);
        n.parent = n.depth > 0 ? stack[static_cast<size_t>(n.depth) - 1] : -1;
        stack[static_cast<size_t>(n.depth)] = static_cast<int>(out.size());
        out.push_back(std::move(n));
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

// Every frame of the package with the look the generator gives it; read once per process.
const std::map<std::string, assetgen::Look>& frameLooks() {
    static const std::map<std::string, assetgen::Look> looks = [] {
        std::map<std::string, assetgen::Look> out;
        assetgen::Plan plan;
        std::string error;
        if (!plan.read(std::string(FARM_SOURCE_DIR) + "/tools/assetgen/frames.txt", error)) return out;
        const std::string assets = FARM_TEST_ASSETS;
        const assetgen::Resolved resolved =
            assetgen::resolve(plan, assetgen::scanCode(std::string(FARM_SOURCE_DIR) + "/Classes"),
                              assetgen::scanTables(assets, plan.itemPrefixes), assets);
        for (const assetgen::Pack& pack : resolved.packs)
            for (const assetgen::Frame& frame : pack.frames) out[frame.name] = frame.look;
        return out;
    }();
    return looks;
}

// The screen a node belongs to: its nearest surface's class, or "" for the map and the scene.
int surfaceOf(const std::vector<ShownNode>& nodes, size_t i) {
    for (int at = static_cast<int>(i); at >= 0; at = nodes[static_cast<size_t>(at)].parent)
        if (nodes[static_cast<size_t>(at)].type == "RenderingSurface") return at;
    return -1;
}

std::string screenName(const std::vector<ShownNode>& nodes, size_t i) {
    const int surface = surfaceOf(nodes, i);
    return surface < 0 ? "" : attribute(nodes[static_cast<size_t>(surface)].line, "screen");
}

// "screen X: " before a fault of a node that a screen draws.
std::string onScreen(const std::vector<ShownNode>& nodes, size_t i) {
    const std::string name = screenName(nodes, i);
    return name.empty() ? "" : "screen " + name + ": ";
}

bool transparent(const ShownNode& n) {
    const size_t at = n.line.find(" opacity=");
    return at != std::string::npos && std::atoi(n.line.c_str() + at + 9) == 0;
}

// A picture or a text that the frame shows, whatever its size.
bool drawsSomething(const ShownNode& n) {
    if (transparent(n)) return false;
    if (n.type == "LabelBM") return !attribute(n.line, "text").empty();
    return !attribute(n.line, "frame").empty();
}

bool hasSize(const ShownNode& n) {
    return n.w >= 1 && n.h >= 1;
}

// The tutorial's arrow and hint end with it: once its arrow's line says the tutorial is finished, a
// node the game names the tutorial's pointer (the arrow where the tutorial pointed it, the tip
// character, its bubble) is not on show, with anything it draws.
void tutorialFaults(const std::vector<ShownNode>& nodes, std::vector<std::string>& faults) {
    const bool finished = std::any_of(nodes.begin(), nodes.end(), [](const ShownNode& n) {
        return n.line.find(" tutorial=finished") != std::string::npos;
    });
    if (!finished) return;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].line.find(" pointer=tutorial") == std::string::npos || !shown(nodes, i)) continue;
        bool drawn = drawsSomething(nodes[i]) && hasSize(nodes[i]);
        for (size_t k = i + 1; !drawn && k < nodes.size() && nodes[k].depth > nodes[i].depth; ++k)
            drawn = shown(nodes, k) && drawsSomething(nodes[k]) && hasSize(nodes[k]);
        if (drawn) faults.push_back("the tutorial's arrow or hint on show after its end: " + nodes[i].line);
    }
}

// The shown nodes under node i (itself included) that draw something at a size.
std::vector<size_t> drawnParts(const std::vector<ShownNode>& nodes, size_t i) {
    std::vector<size_t> parts;
    for (size_t k = i; k < nodes.size() && (k == i || nodes[k].depth > nodes[i].depth); ++k)
        if (shown(nodes, k) && drawsSomething(nodes[k]) && hasSize(nodes[k])) parts.push_back(k);
    return parts;
}

// The tutorial's hint tells what to do without hiding what the player has: drawn over the main
// screen's panels, it never lies over the HUD's counters (the balances with their Add buttons, the
// level and experience), wherever the map has carried its character.
void hintOverCountersFaults(const std::vector<ShownNode>& nodes, std::vector<std::string>& faults) {
    std::vector<size_t> counters;
    for (size_t s = 0; s < nodes.size(); ++s) {
        const std::string screen = attribute(nodes[s].line, "screen");
        if (nodes[s].type != "RenderingSurface" || (screen != "GUIGoldInfo" && screen != "GUIExpInfo") ||
            !shown(nodes, s))
            continue;
        for (size_t k : drawnParts(nodes, s)) counters.push_back(k);
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].line.find(" pointer=tutorial") == std::string::npos || !shown(nodes, i)) continue;
        bool named = false;
        for (size_t part : drawnParts(nodes, i)) {
            for (size_t counter : counters) {
                if (counter > part || !overlap(nodes[part], nodes[counter])) continue;
                faults.push_back("the tutorial's hint over the HUD's counters: " + nodes[part].line + " / " +
                                 nodes[counter].line);
                named = true;
                break;
            }
            if (named) break;
        }
    }
}

// An offer or any other screen opens after the tutorial's farewell or its demonstration's panel is
// closed, never over it: the tap the player meant for the tutorial would land on the screen on top.
// (The welcome talk and the first offer come with the same farm load, the offer on top.)
void offerOverTutorialFaults(const std::vector<ShownNode>& nodes, std::vector<std::string>& faults) {
    const bool finished = std::any_of(nodes.begin(), nodes.end(), [](const ShownNode& n) {
        return n.line.find(" tutorial=finished") != std::string::npos;
    });
    for (size_t t = 0; t < nodes.size(); ++t) {
        if (nodes[t].type != "RenderingSurface" || attribute(nodes[t].line, "screen") != "GUITutorial" ||
            !shown(nodes, t))
            continue;
        // Its farewell once the tutorial is over; before, a demonstration's panel.
        std::vector<size_t> tutorial;
        for (size_t k : drawnParts(nodes, t))
            if (finished || attribute(nodes[k].line, "frame") == "bg_common_popup.png") tutorial.push_back(k);
        if (tutorial.empty()) continue;
        const char* what = finished ? "farewell" : "demonstration";
        for (size_t s = t + 1; s < nodes.size(); ++s) {
            if (nodes[s].type != "RenderingSurface" || !shown(nodes, s)) continue;
            const std::vector<size_t> parts = drawnParts(nodes, s);
            const auto over = std::find_if(parts.begin(), parts.end(), [&](size_t part) {
                return std::any_of(tutorial.begin(), tutorial.end(),
                                   [&](size_t k) { return overlap(nodes[part], nodes[k]); });
            });
            if (over != parts.end())
                faults.push_back("screen " + attribute(nodes[s].line, "screen") +
                                 ": opens over the tutorial's " + what + ": " + nodes[*over].line);
        }
    }
}

// Inside a list, a scroll view or a clipping node, which show only the part of their content in
// their view.
bool clipped(const std::vector<ShownNode>& nodes, size_t i) {
    for (int at = nodes[i].parent; at >= 0; at = nodes[static_cast<size_t>(at)].parent) {
        const std::string& type = nodes[static_cast<size_t>(at)].type;
        if (type.find("Table") != std::string::npos || type.find("Scroll") != std::string::npos ||
            type.find("Clipping") != std::string::npos)
            return true;
    }
    return false;
}

// A window's background or an inner panel of it, as the generator draws them.
bool isPanel(const std::string& frame) {
    const auto& looks = frameLooks();
    const auto it = looks.find(frame);
    if (it == looks.end()) return false;
    const assetgen::Look& look = it->second;
    return look.shape == "panel" || (look.shape == "rect" && !look.label && look.w >= 300 && look.h >= 200);
}

bool contains(const ShownNode& outer, float x, float y) {
    return x >= outer.x && x <= outer.x + outer.w && y >= outer.y && y <= outer.y + outer.h;
}

// How far a box stands out of another on its worst side.
float overhang(const ShownNode& n, float left, float bottom, float right, float top) {
    return std::max({left - n.x, bottom - n.y, n.x + n.w - right, n.y + n.h - top, 0.0f});
}

std::string show(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

// What a picture of the package paints of its box, as the generator draws it: the box but its
// transparent margin and the strip it leaves clear on its left.
ShownNode paintedBox(const ShownNode& picture) {
    ShownNode out = picture;
    const auto& looks = frameLooks();
    const auto it = looks.find(attribute(picture.line, "frame"));
    if (it == looks.end()) return out;
    const assetgen::Look& look = it->second;
    out.x += (look.margin + look.clearLeft) * picture.w;
    out.y += look.margin * picture.h;
    out.w -= (2 * look.margin + look.clearLeft) * picture.w;
    out.h -= 2 * look.margin * picture.h;
    return out;
}

// A panel narrower than this is a slot, whose count or label the slot rule holds to it.
constexpr float kLeastPopupWidth = 200;

// A text written on a popup (no button or picture of its own under its middle: the smallest panel
// there, the window's background or an inner panel drawn before it) keeps inside that panel: past its
// edge the text runs over the frame's band, the map or the screen behind. A wrapped line's box is its
// box's width, its letters the widest line's, wherever its alignment puts them; the letters stand a
// little inside a line's height.
void pastPopupFault(const std::vector<ShownNode>& nodes, size_t i, std::vector<std::string>& faults) {
    const ShownNode& n = nodes[i];
    const int screen = surfaceOf(nodes, i);
    const float cx = n.x + n.w / 2, cy = n.y + n.h / 2;
    int on = -1;
    for (size_t j = 0; j < i; ++j) {
        const ShownNode& p = nodes[j];
        if (surfaceOf(nodes, j) != screen || !shown(nodes, j) || transparent(p) || p.w < kLeastPopupWidth ||
            p.h < 1 || !contains(p, cx, cy) || !isPanel(attribute(p.line, "frame")))
            continue;
        if (on < 0 || p.w * p.h < nodes[static_cast<size_t>(on)].w * nodes[static_cast<size_t>(on)].h)
            on = static_cast<int>(j);
    }
    if (on < 0) return;
    const ShownNode panel = paintedBox(nodes[static_cast<size_t>(on)]);
    const float width = std::strtof(attribute(n.line, "width").c_str(), nullptr);
    const float widest = std::strtof(attribute(n.line, "widest").c_str(), nullptr);
    // A wrapped text's letters may stand anywhere along its box (its alignment is not told): they are
    // taken where they cross the panel's sides least.
    const float play = width > 0 && widest > 0 && widest < n.w ? n.w - widest : 0;
    const float leftOut = panel.x - n.x, rightOut = n.x + n.w - play - (panel.x + panel.w);
    const float shift = std::clamp((leftOut - rightOut) / 2, 0.0f, play);
    const float across = std::max({leftOut - shift, rightOut + shift, 0.0f});
    const float halfH = 0.35f * n.h;
    const float up = std::max({panel.y - (cy - halfH), cy + halfH - (panel.y + panel.h), 0.0f});
    const float out = std::max(across, up);
    if (out > 4)
        faults.push_back(onScreen(nodes, i) + "text \"" + attribute(n.line, "text") + "\" runs " + show(out) +
                         " points past the popup it is written on: " + n.line + " / " +
                         nodes[static_cast<size_t>(on)].line);
}

// What the screens on show draw wrong, each fault naming its screen and node: a picture or text
// off the frame, an inner panel out of its window's background, a text wrapped a few letters a
// line, a text wider than the button or picture it is written on, a screen shown at no size.
void layoutFaults(const std::vector<ShownNode>& nodes, float frameW, float frameH,
                  std::vector<std::string>& faults) {
    // A screen on show is drawn: a surface scaled to nothing shows none of what it holds.
    for (size_t s = 0; s < nodes.size(); ++s) {
        if (nodes[s].type != "RenderingSurface" || !shown(nodes, s)) continue;
        bool drawn = false, sized = false;
        for (size_t i = s + 1; i < nodes.size() && nodes[i].depth > nodes[s].depth; ++i) {
            if (!shown(nodes, i) || !drawsSomething(nodes[i])) continue;
            drawn = true;
            sized = sized || hasSize(nodes[i]);
        }
        if (drawn && !sized)
            faults.push_back("screen " + attribute(nodes[s].line, "screen") +
                             ": on show but drawn at no size: " + nodes[s].line);
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& n = nodes[i];
        if (!shown(nodes, i) || !drawsSomething(n) || !hasSize(n) || surfaceOf(nodes, i) < 0) continue;
        // On the frame: a few points may stand out, a big picture a little more.
        // (A text partly on the frame is flagged below as cut by its edge.)
        const bool partly = n.x < frameW && n.y < frameH && n.x + n.w > 0 && n.y + n.h > 0;
        if (!clipped(nodes, i) && !(n.type == "LabelBM" && partly)) {
            const float across = std::max(-n.x, n.x + n.w - frameW), up = std::max(-n.y, n.y + n.h - frameH);
            const bool offAcross = across > 4 && (across > 24 || across > 0.3f * n.w);
            const bool offUp = up > 4 && (up > 24 || up > 0.3f * n.h);
            if (offAcross || offUp)
                faults.push_back(onScreen(nodes, i) + show(std::max(across, up)) +
                                 " points off the frame: " + n.line);
        }
        if (n.type == "LabelBM") {
            // Wrapped a few letters a line, the text cannot be read.
            const std::vector<std::string> lines = [&] {
                std::vector<std::string> out;
                std::istringstream in(attribute(n.line, "lines"));
                for (std::string line; std::getline(in, line, '|');) out.push_back(line);
                return out;
            }();
            size_t letters = 0;
            for (const std::string& line : lines)
                letters += static_cast<size_t>(
                    std::count_if(line.begin(), line.end(), [](char c) { return c != ' '; }));
            if (lines.size() >= 3 && letters < 6 * lines.size())
                faults.push_back(onScreen(nodes, i) + "text \"" + attribute(n.line, "text") +
                                 "\" is broken into lines of a few letters: " + n.line);
            // Written on a button or a picture (the smallest of its element under the text's middle),
            // a text stays inside its width.
            const float cx = n.x + n.w / 2, cy = n.y + n.h / 2;
            int on = -1;
            for (size_t j = 0; j < nodes.size(); ++j) {
                const ShownNode& p = nodes[j];
                if (j == i || p.type == "LabelBM" || !drawsSomething(p) || !hasSize(p) || !shown(nodes, j) ||
                    !contains(p, cx, cy) || isPanel(attribute(p.line, "frame")))
                    continue;
                const int grand = n.parent >= 0 ? nodes[static_cast<size_t>(n.parent)].parent : -1;
                const bool sameElement =
                    n.parent == static_cast<int>(j) || p.parent == n.parent ||
                    (grand >= 0 && p.parent == grand) ||
                    (p.parent >= 0 && nodes[static_cast<size_t>(p.parent)].parent == n.parent);
                if (!sameElement) continue;
                if (on < 0 || p.w * p.h < nodes[static_cast<size_t>(on)].w * nodes[static_cast<size_t>(on)].h)
                    on = static_cast<int>(j);
            }
            if (on >= 0 && n.w > nodes[static_cast<size_t>(on)].w + 4)
                faults.push_back(onScreen(nodes, i) + "text \"" + attribute(n.line, "text") +
                                 "\" is wider than the picture it is written on: " + n.line + " / " +
                                 nodes[static_cast<size_t>(on)].line);
            if (on < 0 && !clipped(nodes, i)) pastPopupFault(nodes, i, faults);
        }
    }
    // An inner panel stays inside its window's background (the screen's largest panel).
    for (size_t s = 0; s < nodes.size(); ++s) {
        if (nodes[s].type != "RenderingSurface" || !shown(nodes, s)) continue;
        std::vector<size_t> panels;
        for (size_t i = s + 1; i < nodes.size() && nodes[i].depth > nodes[s].depth; ++i)
            if (shown(nodes, i) && surfaceOf(nodes, i) == static_cast<int>(s) && drawsSomething(nodes[i]) &&
                hasSize(nodes[i]) && !clipped(nodes, i) && isPanel(attribute(nodes[i].line, "frame")))
                panels.push_back(i);
        if (panels.size() < 2) continue;
        size_t bg = panels[0];
        for (size_t i : panels)
            if (nodes[i].w * nodes[i].h > nodes[bg].w * nodes[bg].h) bg = i;
        const ShownNode& back = nodes[bg];
        if (back.w < 200 || back.h < 150) continue;
        for (size_t i : panels) {
            const ShownNode& p = nodes[i];
            if (i == bg || !overlap(p, back)) continue;
            const float out = overhang(p, back.x, back.y, back.x + back.w, back.y + back.h);
            if (out > 8)
                faults.push_back(onScreen(nodes, i) + "an inner panel stands " + show(out) +
                                 " points out of its window's background: " + p.line + " / " + back.line);
        }
    }
}

// The box a node's attribute gives as (x,y WxH); false when it has none.
bool boxAttribute(const ShownNode& n, const char* name, ShownNode& out) {
    const size_t at = n.line.find(std::string(" ") + name + "=(");
    if (at == std::string::npos) return false;
    out = n;
    return std::sscanf(n.line.c_str() + at + std::strlen(name) + 2, "(%f,%f %fx%f)", &out.x, &out.y, &out.w,
                       &out.h) == 4;
}

// A text keeps to the room it is given: a list's row to its slot (past it, it runs under the next row
// or is clipped by the list's view), an edit field's text to the field.
void roomFaults(const std::vector<ShownNode>& nodes, std::vector<std::string>& faults) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& n = nodes[i];
        if (!shown(nodes, i) || n.w < 1 || n.h < 1 || attribute(n.line, "text").empty()) continue;
        const bool inField = n.parent >= 0 && nodes[static_cast<size_t>(n.parent)].type == "eng::EditBox";
        if (!inField) {
            for (int at = n.parent; at >= 0; at = nodes[static_cast<size_t>(at)].parent) {
                ShownNode slot;
                if (!boxAttribute(nodes[static_cast<size_t>(at)], "slot", slot)) continue;
                if (slot.w > 0 && slot.h > 0) {
                    const float out = overhang(n, slot.x, slot.y, slot.x + slot.w, slot.y + slot.h);
                    if (out > 4)
                        faults.push_back(onScreen(nodes, i) + "text \"" + attribute(n.line, "text") +
                                         "\" runs " + show(out) + " points out of its row in a list: " +
                                         n.line + " / " + nodes[static_cast<size_t>(at)].line);
                }
                break;
            }
        } else {
            // The field's text starts a little in from its left edge; it ends inside the field.
            const ShownNode& field = nodes[static_cast<size_t>(n.parent)];
            const float out = overhang(n, field.x, field.y, field.x + field.w, field.y + field.h);
            if (out > 2)
                faults.push_back(onScreen(nodes, i) + "text \"" + attribute(n.line, "text") + "\" runs " +
                                 show(out) + " points out of its edit field: " + n.line + " / " + field.line);
        }
    }
}

// Where a picture of the package paints, as the generator draws its look: a circle or a diamond
// within its box, the rest inside the box but a transparent margin.
bool paints(const ShownNode& picture, float x, float y) {
    const auto& looks = frameLooks();
    const auto it = looks.find(attribute(picture.line, "frame"));
    const ShownNode box = paintedBox(picture);
    const float left = box.x, bottom = box.y, w = box.w, h = box.h;
    if (it != looks.end()) {
        const assetgen::Look& look = it->second;
        if (look.shape == "border") return false;
        const float dx = (x - (left + w / 2)) / (w / 2), dy = (y - (bottom + h / 2)) / (h / 2);
        if (look.shape == "circle") return dx * dx + dy * dy <= 1;
        if (look.shape == "diamond") return std::fabs(dx) + std::fabs(dy) <= 1;
    }
    return x >= left && x <= left + w && y >= bottom && y <= bottom + h;
}

// A picture that texts of its own element are written on: a tooltip's or a panel's background, laid
// over the screen on purpose.
bool isBackdrop(const std::vector<ShownNode>& nodes, size_t picture) {
    for (size_t k = picture + 1; k < nodes.size() && nodes[k].depth >= nodes[picture].depth; ++k)
        if (nodes[k].parent == nodes[picture].parent && hasText(nodes[k]) && shown(nodes, k) &&
            overlap(nodes[k], nodes[picture]))
            return true;
    return false;
}

// A text of a screen stays readable: no picture of the same screen drawn after it (the node tree is
// in drawing order) paints over a third of it, as an item's picture over the count on its corner or
// a slot over a button's price. A backdrop laid over with texts of its own (a tooltip) and what a
// list's view clips are not covers.
void coveredTextFaults(const std::vector<ShownNode>& nodes, std::vector<std::string>& faults) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& text = nodes[i];
        const int screen = surfaceOf(nodes, i);
        if (screen < 0 || !hasText(text) || !shown(nodes, i)) continue;
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            const ShownNode& picture = nodes[j];
            if (picture.type == "LabelBM" || !drawsSomething(picture) || !hasSize(picture) ||
                !overlap(text, picture) || surfaceOf(nodes, j) != screen || !shown(nodes, j) ||
                clipped(nodes, j) || isBackdrop(nodes, j))
                continue;
            int under = 0, points = 0;
            for (int a = 0; a < 5; ++a)
                for (int b = 0; b < 3; ++b, ++points)
                    under += paints(picture, text.x + text.w * (0.1f + 0.2f * a),
                                    text.y + text.h * (0.2f + 0.3f * b));
            if (3 * under >= points)
                faults.push_back(onScreen(nodes, i) + "text \"" + attribute(text.line, "text") +
                                 "\" is covered by a picture drawn after it: " + text.line + " / " +
                                 picture.line);
        }
    }
}

bool isButton(const ShownNode& n) {
    return n.type == "Image" && (" " + n.line + " ").find(" button ") != std::string::npos;
}

// The picture of an image node: its first sprite that shows a frame.
int pictureOf(const std::vector<ShownNode>& nodes, size_t image) {
    for (size_t k = image + 1; k < nodes.size() && nodes[k].depth > nodes[image].depth; ++k)
        if (nodes[k].parent == static_cast<int>(image) && !attribute(nodes[k].line, "frame").empty())
            return static_cast<int>(k);
    return -1;
}

// What a button or a speech bubble carries stands on it: a caption or price of a button does not run
// past the button's end (written across its side, it is cut there), an item in a bubble stands inside
// the bubble. (Wider than the button is a fault of its own; a count beside a button or over its
// corner is laid out so.)
void outOfHolderFaults(const std::vector<ShownNode>& nodes, std::vector<std::string>& faults) {
    const auto& looks = frameLooks();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& n = nodes[i];
        const bool isText = hasText(n);
        if ((!isText && (n.type != "Image" || n.parent < 0)) || !shown(nodes, i)) continue;
        // The holder: the image node the thing hangs on, directly or through the holder's picture.
        int holder = n.parent;
        if (holder >= 0 && nodes[static_cast<size_t>(holder)].type == "CScaleSprite")
            holder = nodes[static_cast<size_t>(holder)].parent;
        if (holder < 0 || nodes[static_cast<size_t>(holder)].type != "Image") continue;
        const int picture = pictureOf(nodes, static_cast<size_t>(holder));
        if (picture < 0 || picture == static_cast<int>(i) || !shown(nodes, static_cast<size_t>(picture)))
            continue;
        const ShownNode& on = nodes[static_cast<size_t>(picture)];
        if (!hasSize(on)) continue;
        if (isText && isButton(nodes[static_cast<size_t>(holder)])) {
            const float middle = n.y + n.h / 2;
            if (n.w > on.w + 4 || middle < on.y || middle > on.y + on.h) continue;
            const float left = on.x - n.x, right = n.x + n.w - (on.x + on.w);
            const float out = std::max(left < n.w ? left : 0.0f, right < n.w ? right : 0.0f);
            if (out > 4)
                faults.push_back(onScreen(nodes, i) + "text \"" + attribute(n.line, "text") + "\" runs " +
                                 show(out) + " points past the end of the button it belongs to: " + n.line +
                                 " / " + on.line);
            continue;
        }
        const auto look = looks.find(attribute(on.line, "frame"));
        if (isText || look == looks.end() || look->second.shape != "bubble") continue;
        const int own = pictureOf(nodes, i);
        if (own < 0) continue;
        const ShownNode& item = nodes[static_cast<size_t>(own)];
        if (!hasSize(item) || item.w > on.w + 4 || item.h > on.h + 4) continue;
        const float out = overhang(item, on.x, on.y, on.x + on.w, on.y + on.h);
        if (out > 4)
            faults.push_back(onScreen(nodes, i) + "a picture stands " + show(out) +
                             " points out of the bubble it belongs to: " + item.line + " / " + on.line);
    }
}

// A window placed by a map object (its surface says "by=") keeps its spending buttons (those with
// the ruby on them) off the object's pictures: a tap on the object, as a player taps it again to
// close or reopen its window, must never spend.
void spendingOverObjectFaults(const std::vector<ShownNode>& nodes, std::vector<std::string>& faults) {
    for (size_t s = 0; s < nodes.size(); ++s) {
        const std::string by = attribute(nodes[s].line, "by");
        if (nodes[s].type != "RenderingSurface" || by.empty() || !shown(nodes, s)) continue;
        // The object's pictures: its sprites and the bones its animations draw.
        std::vector<ShownNode> parts;
        // Named by its server id where it has one (a sown field changes its type id), else its type id.
        const size_t hash = by.find('#');
        for (size_t m = 0; m < nodes.size() && parts.empty(); ++m) {
            const std::string id = attribute(nodes[m].line, "id");
            const bool named = hash == std::string::npos
                                   ? id.empty() && attribute(nodes[m].line, "typeId") == by
                                   : id == by.substr(hash + 1);
            if (surfaceOf(nodes, m) >= 0 || !named || !shown(nodes, m)) continue;
            for (size_t k = m + 1; k < nodes.size() && nodes[k].depth > nodes[m].depth; ++k) {
                if (!shown(nodes, k) || transparent(nodes[k])) continue;
                ShownNode drawn;
                if (boxAttribute(nodes[k], "drawn", drawn) && hasSize(drawn))
                    parts.push_back(drawn);
                else if (drawsSomething(nodes[k]) && hasSize(nodes[k]) && nodes[k].type != "LabelBM")
                    parts.push_back(nodes[k]);
            }
        }
        for (size_t b = s + 1; b < nodes.size() && nodes[b].depth > nodes[s].depth; ++b) {
            if (!isButton(nodes[b]) || !shown(nodes, b)) continue;
            bool ruby = false;
            for (size_t k = b + 1; k < nodes.size() && nodes[k].depth > nodes[b].depth; ++k)
                ruby = ruby || (shown(nodes, k) &&
                                attribute(nodes[k].line, "frame").rfind("payment_gem/icon_gem", 0) == 0);
            const int picture = pictureOf(nodes, b);
            if (!ruby || picture < 0 || !hasSize(nodes[static_cast<size_t>(picture)])) continue;
            for (const ShownNode& part : parts)
                if (overlap(nodes[static_cast<size_t>(picture)], part)) {
                    faults.push_back(onScreen(nodes, b) + "a button that spends stands over " + by +
                                     ", the map object its window belongs to: " +
                                     nodes[static_cast<size_t>(picture)].line + " / " + part.line);
                    break;
                }
        }
    }
}

// The rows of a list (the children of a table's or a scroll view's content node) stand side by side:
// nothing one row draws lies over what another draws, as a row's avatar over the score of the row
// before.
void overlappingRowsFaults(const std::vector<ShownNode>& nodes, std::vector<std::string>& faults) {
    for (size_t c = 0; c < nodes.size(); ++c) {
        const int view = nodes[c].parent;
        if (view < 0 || !shown(nodes, c)) continue;
        const std::string& viewType = nodes[static_cast<size_t>(view)].type;
        if (viewType != "eng::TableView" && viewType != "eng::ScrollView") continue;
        // Each row's drawn pictures and texts.
        std::vector<size_t> rows;
        std::vector<std::vector<size_t>> drawn;
        for (size_t r = c + 1; r < nodes.size() && nodes[r].depth > nodes[c].depth; ++r) {
            if (nodes[r].parent != static_cast<int>(c)) continue;
            rows.push_back(r);
            drawn.emplace_back();
            for (size_t k = r; k < nodes.size() && (k == r || nodes[k].depth > nodes[r].depth); ++k)
                if (shown(nodes, k) && drawsSomething(nodes[k]) && hasSize(nodes[k]))
                    drawn.back().push_back(k);
        }
        for (size_t a = 0; a < rows.size(); ++a)
            for (size_t b = a + 1; b < rows.size(); ++b) {
                bool reported = false;
                for (size_t i : drawn[a]) {
                    for (size_t j : drawn[b])
                        if (overlap(nodes[i], nodes[j])) {
                            faults.push_back(onScreen(nodes, i) +
                                             "two rows of a list drawn over each other: " + nodes[i].line +
                                             " / " + nodes[j].line);
                            reported = true;
                            break;
                        }
                    if (reported) break;
                }
            }
    }
}

// A count or a label written in a slot (a picture without a label of its own, of the element the text
// hangs on, that holds the text's middle) keeps inside it: across the slot's edge it is cut by the
// edge's line, or reads as the neighbour's. A line's box stands higher than its letters; the letters
// are the box but a sixth at the top and the bottom. (Wider than the slot, and past the end of its own
// button, are faults of their own.)
// The corners of what a text's letters cover, from its box and the turn of it and of its parents up
// to `until`: the box of a turned text is the upright box around it.
std::vector<std::pair<float, float>> inkCorners(const std::vector<ShownNode>& nodes, size_t text, int until) {
    float degrees = 0;
    for (int at = static_cast<int>(text); at >= 0 && at != until; at = nodes[static_cast<size_t>(at)].parent)
        degrees += std::strtof(attribute(nodes[static_cast<size_t>(at)].line, "rotation").c_str(), nullptr);
    const ShownNode& n = nodes[text];
    const float turn = degrees * 3.14159265f / 180;
    const float c = std::cos(turn), s = std::sin(turn), a = std::fabs(c), b = std::fabs(s);
    float w = n.w, h = n.h;
    // The upright box of a w x h text turned by t is (w a + h b) x (w b + h a).
    if (std::fabs(a - b) > 0.2f) {
        w = (n.w * a - n.h * b) / (a * a - b * b);
        h = (n.h * a - n.w * b) / (a * a - b * b);
    }
    // A line's box stands higher than its letters: they leave about a seventh of it at the top and
    // at the bottom.
    const float halfW = w / 2, halfH = 0.35f * h, cx = n.x + n.w / 2, cy = n.y + n.h / 2;
    std::vector<std::pair<float, float>> out;
    for (float x : {-halfW, halfW})
        for (float y : {-halfH, halfH}) out.emplace_back(cx + x * c + y * s, cy - x * s + y * c);
    return out;
}

void straddlingTextFaults(const std::vector<ShownNode>& nodes, float frameW, float frameH,
                          std::vector<std::string>& faults) {
    const auto& looks = frameLooks();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& text = nodes[i];
        // A list's rows scrolled off the frame are not seen.
        const bool onFrame = text.x < frameW && text.y < frameH && text.x + text.w > 0 && text.y + text.h > 0;
        if (!hasText(text) || !shown(nodes, i) || !onFrame) continue;
        const float cx = text.x + text.w / 2, cy = text.y + text.h / 2;
        int level = 0;
        for (int at = text.parent; at >= 0 && level < 3;
             at = nodes[static_cast<size_t>(at)].parent, ++level) {
            const ShownNode& holder = nodes[static_cast<size_t>(at)];
            if (holder.type.find("Image") == std::string::npos) continue;
            const int picture = pictureOf(nodes, static_cast<size_t>(at));
            if (picture < 0 || !shown(nodes, static_cast<size_t>(picture))) continue;
            const ShownNode& slot = nodes[static_cast<size_t>(picture)];
            const auto look = looks.find(attribute(slot.line, "frame"));
            if (look == looks.end() || look->second.label || !hasSize(slot) || !contains(slot, cx, cy) ||
                text.w > slot.w + 0.5f || 0.7f * text.h > slot.h)
                continue;
            // A caption across its own button's end is told as running past it.
            const bool ownButton = at == text.parent && isButton(holder);
            float out = 0;
            for (const auto& [x, y] : inkCorners(nodes, i, at))
                out = std::max({out, ownButton ? 0.0f : slot.x - x, slot.y - y,
                                ownButton ? 0.0f : x - (slot.x + slot.w), y - (slot.y + slot.h)});
            if (out > 3)
                faults.push_back(onScreen(nodes, i) + "text \"" + attribute(text.line, "text") +
                                 "\" straddles the edge of its slot by " + show(out) +
                                 " points: " + text.line + " / " + slot.line);
            break;
        }
    }
}

// The screens of the HUD, whose buttons stand at the frame's edges for the whole game (the mine's
// own in the mine).
bool isHud(const std::string& screen) {
    return screen == "GUIMain" || screen == "GUIGoldInfo" || screen == "GUIExpInfo" ||
           screen == "GuiMineMain";
}

// A button: an image the screen takes taps on, or a node of a button class of its own.
bool isAnyButton(const ShownNode& n) {
    return isButton(n) || n.type.find("Button") != std::string::npos;
}

// The window a node belongs to: its surface, or the screen node of its own class it is drawn in (the
// newspaper).
int windowOf(const std::vector<ShownNode>& nodes, size_t i) {
    const int surface = surfaceOf(nodes, i);
    if (surface >= 0) return surface;
    for (int at = static_cast<int>(i); at >= 0; at = nodes[static_cast<size_t>(at)].parent)
        if (nodes[static_cast<size_t>(at)].type.rfind("GUI", 0) == 0) return at;
    return -1;
}

std::string windowName(const std::vector<ShownNode>& nodes, int window) {
    if (window < 0) return "";
    const ShownNode& n = nodes[static_cast<size_t>(window)];
    return n.type == "RenderingSurface" ? attribute(n.line, "screen") : n.type;
}

// A window's button stands whole on the frame and off the HUD's buttons: a tap meant for one must
// not land on the other. Where the window draws its own background over the HUD button there, the
// HUD button is not seen and the window's button is alone.
void windowButtonFaults(const std::vector<ShownNode>& nodes, float frameW, float frameH,
                        std::vector<std::string>& faults) {
    // The dimming of a popup over the whole frame: what lies under it takes no taps.
    std::vector<size_t> dimmings;
    for (size_t f = 0; f < nodes.size(); ++f)
        if (nodes[f].type == "eng::LayerColor" && shown(nodes, f) && !transparent(nodes[f]) &&
            nodes[f].x <= 0 && nodes[f].y <= 0 && nodes[f].w >= frameW && nodes[f].h >= frameH)
            dimmings.push_back(f);
    std::vector<size_t> hudButtons;
    for (size_t h = 0; h < nodes.size(); ++h) {
        if (!isAnyButton(nodes[h]) || !shown(nodes, h) || !isHud(screenName(nodes, h))) continue;
        const int picture = pictureOf(nodes, h);
        if (picture >= 0 && shown(nodes, static_cast<size_t>(picture)) &&
            hasSize(nodes[static_cast<size_t>(picture)]))
            hudButtons.push_back(static_cast<size_t>(picture));
    }
    for (size_t b = 0; b < nodes.size(); ++b) {
        if (!isAnyButton(nodes[b]) || !shown(nodes, b) || clipped(nodes, b)) continue;
        const int window = windowOf(nodes, b);
        const std::string name = windowName(nodes, window);
        if (window < 0 || isHud(name)) continue;
        const int at = pictureOf(nodes, b);
        if (at < 0 || !shown(nodes, static_cast<size_t>(at)) || !hasSize(nodes[static_cast<size_t>(at)]))
            continue;
        const size_t picture = static_cast<size_t>(at);
        const ShownNode& button = nodes[picture];
        const std::string prefix = "screen " + name + ": ";
        // A button a few points off the frame; further off, it is told as a picture off the frame.
        const float across = std::max(-button.x, button.x + button.w - frameW),
                    up = std::max(-button.y, button.y + button.h - frameH);
        const bool toldElsewhere = (across > 4 && (across > 24 || across > 0.3f * button.w)) ||
                                   (up > 4 && (up > 24 || up > 0.3f * button.h));
        if (std::max(across, up) > 4 && !toldElsewhere)
            faults.push_back(prefix + "a button stands " + show(std::max(across, up)) +
                             " points off the frame: " + button.line);
        for (size_t h : hudButtons) {
            const ShownNode& hud = nodes[h];
            if (!overlap(button, hud) ||
                std::any_of(dimmings.begin(), dimmings.end(), [&](size_t f) { return f > h && f < picture; }))
                continue;
            ShownNode shared = button;
            shared.x = std::max(button.x, hud.x);
            shared.y = std::max(button.y, hud.y);
            shared.w = std::min(button.x + button.w, hud.x + hud.w) - shared.x;
            shared.h = std::min(button.y + button.h, hud.y + hud.h) - shared.y;
            // Hidden under a picture of the window drawn after the HUD button.
            bool covered = false;
            for (size_t k = h + 1; k < nodes.size() && !covered; ++k)
                covered = k != picture && windowOf(nodes, k) == window && shown(nodes, k) &&
                          drawsSomething(nodes[k]) && nodes[k].type != "LabelBM" && hasSize(nodes[k]) &&
                          contains(nodes[k], shared.x, shared.y) &&
                          contains(nodes[k], shared.x + shared.w, shared.y + shared.h);
            if (!covered)
                faults.push_back(prefix + "a button stands over the HUD's button: " + button.line + " / " +
                                 hud.line);
        }
    }
}

// Where what a window draws keeps to it: inside the frames it stands in, on the buttons it belongs to,
// clear of the HUD and of the window's other texts.

// The band a panel's picture draws round its inside, in drawn points, as the generator draws it: a
// plain rectangle's border, a panel's thinner rim; 0 for other pictures.
float bandOf(const ShownNode& panel) {
    const auto& looks = frameLooks();
    const auto it = looks.find(attribute(panel.line, "frame"));
    if (it == looks.end() || it->second.w < 1 || it->second.h < 1) return 0;
    const assetgen::Look& look = it->second;
    const float scale = std::min(panel.w / static_cast<float>(look.w), panel.h / static_cast<float>(look.h));
    const float least = static_cast<float>(std::min(look.w, look.h));
    if (look.shape == "panel") return scale * std::max(2.0f, std::floor(least / 40));
    if (look.shape == "rect") return scale * std::max(1.0f, std::floor(least / 16));
    return 0;
}

// The inside of a panel, within its band.
ShownNode insideOf(const ShownNode& panel) {
    ShownNode in = panel;
    const float band = bandOf(panel);
    in.x += band;
    in.y += band;
    in.w -= 2 * band;
    in.h -= 2 * band;
    return in;
}

// A frame a window draws its content in: its background or an inner panel, at a popup's size (a slot
// or a price tag is content, not a frame).
bool isFrame(const ShownNode& n) {
    return isPanel(attribute(n.line, "frame")) && n.w >= 300 && n.h >= 150;
}

// The frames of a surface that a node of it is drawn on: the shown frames before it whose inside holds
// the point, smallest first.
std::vector<size_t> framesUnder(const std::vector<ShownNode>& nodes, size_t i, float x, float y) {
    const int screen = surfaceOf(nodes, i);
    std::vector<size_t> out;
    for (size_t p = 0; p < i; ++p) {
        const ShownNode& n = nodes[p];
        if (surfaceOf(nodes, p) != screen || !shown(nodes, p) || !hasSize(n) || transparent(n) ||
            clipped(nodes, p) || !isFrame(n) || !contains(insideOf(n), x, y))
            continue;
        out.push_back(p);
    }
    std::sort(out.begin(), out.end(),
              [&](size_t a, size_t b) { return nodes[a].w * nodes[a].h < nodes[b].w * nodes[b].h; });
    return out;
}

// A picture of the package drawn as a panel: a slot, a price tag, a plate.
bool isPanelLook(const ShownNode& n) {
    const auto& looks = frameLooks();
    const auto it = looks.find(attribute(n.line, "frame"));
    return it != looks.end() && it->second.shape == "panel";
}

// A slot a window draws inside a frame (a plate or a tag drawn as a panel, short of a frame's size)
// stays off the frame's band: across the band's inner edge it stands on the frame, as a price tag over
// the popup's border or a key slot on an inner panel's foot.
void frameBandFaults(const std::vector<ShownNode>& nodes, std::vector<std::string>& faults) {
    for (size_t j = 0; j < nodes.size(); ++j) {
        const ShownNode& q = nodes[j];
        if (surfaceOf(nodes, j) < 0 || !shown(nodes, j) || !hasSize(q) || transparent(q) ||
            clipped(nodes, j) || !isPanelLook(q) || isFrame(q))
            continue;
        const std::vector<size_t> under = framesUnder(nodes, j, q.x + q.w / 2, q.y + q.h / 2);
        if (under.empty()) continue;
        const ShownNode& frame = nodes[under.front()];
        const ShownNode in = insideOf(frame);
        if (q.w > in.w || q.h > in.h) continue;
        // A ribbon hung from the frame's top edge (a discount's percent) stands on its band on purpose.
        const bool ribbon = q.y + q.h >= frame.y + frame.h - 2 && q.y >= in.y + in.h - q.h;
        const float out = overhang(q, in.x, in.y, in.x + in.w, ribbon ? frame.y + frame.h : in.y + in.h);
        if (out > 4)
            faults.push_back(onScreen(nodes, j) + "a slot lies " + show(out) +
                             " points over the band of the frame it stands in: " + q.line + " / " +
                             frame.line);
    }
}

// The ruby's and the gold's icons.
bool isCurrency(const std::string& frame) {
    return frame.rfind("payment_gem/icon_gem", 0) == 0 || frame.rfind("guiInfo/icon_gold", 0) == 0 ||
           frame == "guiInfo/iconGold.png";
}

// A price: digits, with the dots or commas that group them.
bool isPrice(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',';
    }) && std::isdigit(static_cast<unsigned char>(text[0]));
}

// The ruby or the gold beside a button's price stands on the button: past its end it is cut there, or
// reads as the neighbour's.
void iconPastButtonFaults(const std::vector<ShownNode>& nodes, std::vector<std::string>& faults) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].type != "Image" || nodes[i].parent < 0 || !shown(nodes, i) || isButton(nodes[i]))
            continue;
        int holder = nodes[i].parent;
        if (nodes[static_cast<size_t>(holder)].type == "CScaleSprite")
            holder = nodes[static_cast<size_t>(holder)].parent;
        if (holder < 0 || !isButton(nodes[static_cast<size_t>(holder)])) continue;
        const int own = pictureOf(nodes, i), button = pictureOf(nodes, static_cast<size_t>(holder));
        if (own < 0 || button < 0 || !shown(nodes, static_cast<size_t>(own)) ||
            !hasSize(nodes[static_cast<size_t>(own)]))
            continue;
        const ShownNode& icon = nodes[static_cast<size_t>(own)];
        const ShownNode& on = nodes[static_cast<size_t>(button)];
        if (!isCurrency(attribute(icon.line, "frame"))) continue;
        const float cy = icon.y + icon.h / 2;
        bool inRow = false;
        for (size_t k = static_cast<size_t>(holder) + 1;
             k < nodes.size() && nodes[k].depth > nodes[static_cast<size_t>(holder)].depth; ++k)
            inRow = inRow || (nodes[k].parent == nodes[i].parent && hasText(nodes[k]) && shown(nodes, k) &&
                              isPrice(attribute(nodes[k].line, "text")) &&
                              std::fabs(nodes[k].y + nodes[k].h / 2 - cy) < nodes[k].h / 2);
        if (!inRow || icon.w > on.w || cy < on.y || cy > on.y + on.h) continue;
        const float out = std::max(on.x - icon.x, icon.x + icon.w - (on.x + on.w));
        if (out > 4)
            faults.push_back(onScreen(nodes, i) + "a picture runs " + show(out) +
                             " points past the end of the button it belongs to: " + icon.line + " / " +
                             on.line);
    }
}

// A count or label written on a slot its element lays beside it (a sibling picture drawn as a slot,
// without a label of its own, holding the text's middle) keeps inside the slot, as on a slot it hangs
// on.
void siblingSlotFaults(const std::vector<ShownNode>& nodes, float frameW, float frameH,
                       std::vector<std::string>& faults) {
    const auto& looks = frameLooks();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& text = nodes[i];
        const bool onFrame = text.x < frameW && text.y < frameH && text.x + text.w > 0 && text.y + text.h > 0;
        if (!hasText(text) || !shown(nodes, i) || !onFrame || text.parent < 0 || clipped(nodes, i)) continue;
        const float cx = text.x + text.w / 2, cy = text.y + text.h / 2;
        int slot = -1;
        for (size_t k = 0; k < nodes.size(); ++k) {
            if (k == i || nodes[k].parent != text.parent || nodes[k].type != "Image" || isButton(nodes[k]) ||
                !shown(nodes, k))
                continue;
            const int picture = pictureOf(nodes, k);
            if (picture < 0 || !shown(nodes, static_cast<size_t>(picture))) continue;
            const ShownNode& p = nodes[static_cast<size_t>(picture)];
            const auto look = looks.find(attribute(p.line, "frame"));
            if (look == looks.end() || look->second.label || look->second.shape != "panel" || !hasSize(p) ||
                !contains(p, cx, cy) || isFrame(p) || text.w > p.w + 0.5f || 0.7f * text.h > p.h)
                continue;
            if (slot < 0 ||
                p.w * p.h < nodes[static_cast<size_t>(slot)].w * nodes[static_cast<size_t>(slot)].h)
                slot = picture;
        }
        if (slot < 0) continue;
        const ShownNode& p = nodes[static_cast<size_t>(slot)];
        float out = 0;
        for (const auto& [x, y] : inkCorners(nodes, i, text.parent))
            out = std::max({out, p.x - x, p.y - y, x - (p.x + p.w), y - (p.y + p.h)});
        if (out > 3)
            faults.push_back(onScreen(nodes, i) + "text \"" + attribute(text.line, "text") +
                             "\" straddles the edge of its slot by " + show(out) + " points: " + text.line +
                             " / " + p.line);
    }
}

// A button's badge (a picture on the button with its count on it) keeps its count off the label of the
// button's own labelled picture: over it the two read as one.
void badgeOverLabelFaults(const std::vector<ShownNode>& nodes, const std::set<std::string>& labelledFrames,
                          std::vector<std::string>& faults) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& text = nodes[i];
        if (!hasText(text) || !shown(nodes, i) || text.parent < 0) continue;
        const ShownNode& badge = nodes[static_cast<size_t>(text.parent)];
        const int button = badge.parent;
        if (badge.type != "Image" || button < 0 || !isButton(nodes[static_cast<size_t>(button)])) continue;
        for (size_t j = 0; j < nodes.size(); ++j) {
            const ShownNode& picture = nodes[j];
            // An avatar shows the player's own picture once it is downloaded.
            if (picture.type == "CAvatar" ||
                attribute(picture.line, "frame").find("avatar") != std::string::npos || picture.parent < 0 ||
                picture.parent == text.parent ||
                nodes[static_cast<size_t>(picture.parent)].parent != button ||
                !labelledFrames.count(attribute(picture.line, "frame")) || !shown(nodes, j) ||
                !overlap(text, labelBand(picture)))
                continue;
            faults.push_back(onScreen(nodes, i) + "a badge's count over its button's labelled picture: " +
                             text.line + " / " + picture.line);
        }
    }
}

// A tooltip (a picture laid over the window with texts of its own) opens clear of the window's other
// texts: laid over them, it hides what the player held it open for.
void tooltipOverWindowFaults(const std::vector<ShownNode>& nodes, std::vector<std::string>& faults) {
    for (size_t j = 0; j < nodes.size(); ++j) {
        const ShownNode& tip = nodes[j];
        const int screen = surfaceOf(nodes, j);
        if (screen < 0 || tip.type == "LabelBM" || !drawsSomething(tip) || !hasSize(tip) ||
            !shown(nodes, j) || clipped(nodes, j) || !isBackdrop(nodes, j) ||
            isPanel(attribute(tip.line, "frame")))
            continue;
        for (size_t i = 0; i < j; ++i) {
            const ShownNode& text = nodes[i];
            if (surfaceOf(nodes, i) != screen || !hasText(text) || !shown(nodes, i) || clipped(nodes, i) ||
                text.parent == tip.parent || !overlap(text, tip))
                continue;
            int under = 0, points = 0;
            for (int a = 0; a < 5; ++a)
                for (int b = 0; b < 3; ++b, ++points)
                    under +=
                        paints(tip, text.x + text.w * (0.1f + 0.2f * a), text.y + text.h * (0.2f + 0.3f * b));
            if (3 * under >= points)
                faults.push_back(onScreen(nodes, i) + "text \"" + attribute(text.line, "text") +
                                 "\" is hidden under a tooltip of its window: " + text.line + " / " +
                                 tip.line);
        }
    }
}

// Whether a node or one of its parents is turned: the box of a turned text is the upright box around
// it, larger than its letters.
bool turned(const std::vector<ShownNode>& nodes, size_t i) {
    for (int at = static_cast<int>(i); at >= 0; at = nodes[static_cast<size_t>(at)].parent)
        if (std::fabs(std::strtof(attribute(nodes[static_cast<size_t>(at)].line, "rotation").c_str(),
                                  nullptr)) > 0.5f)
            return true;
    return false;
}

// Texts of one window stand apart even when they belong to different elements (a gift's count and the
// guide's text): over each other neither reads. Lists, whose rows are told apart of their own, aside.
void textsOfAWindowOverEachOtherFaults(const std::vector<ShownNode>& nodes,
                                       std::vector<std::string>& faults) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& a = nodes[i];
        const int screen = surfaceOf(nodes, i);
        if (screen < 0 || !hasText(a) || !shown(nodes, i) || clipped(nodes, i) || turned(nodes, i)) continue;
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            const ShownNode& b = nodes[j];
            if (b.parent == a.parent || surfaceOf(nodes, j) != screen || !hasText(b) || !shown(nodes, j) ||
                clipped(nodes, j) || turned(nodes, j))
                continue;
            if (overlap(a, b))
                faults.push_back(onScreen(nodes, i) + "two texts of the window over each other: " + a.line +
                                 " / " + b.line);
        }
    }
}

}  // namespace

std::vector<std::string> screensOnShow(const std::string& nodesFile) {
    const std::vector<ShownNode> nodes = readNodes(nodesFile);
    std::vector<std::string> out;
    // Most screens draw on a surface named after them; a few (the newspaper, the toast) are nodes of
    // their own class in the scene.
    for (size_t s = 0; s < nodes.size(); ++s) {
        if (!shown(nodes, s) || drawsSomething(nodes[s])) continue;
        for (size_t i = s + 1; i < nodes.size() && nodes[i].depth > nodes[s].depth; ++i)
            if (shown(nodes, i) && drawsSomething(nodes[i]) && hasSize(nodes[i])) {
                out.push_back(nodes[s].type == "RenderingSurface" ? attribute(nodes[s].line, "screen")
                                                                  : nodes[s].type);
                break;
            }
    }
    // A screen that draws over the map instead of on its surface (the hold arrow) names its node after
    // itself: it is on show while both its surface and that node are. The surfaces are gathered once:
    // a tree holds thousands of nodes, and the coverage reads every tree the scripts kept.
    std::set<std::string> surfacesShown;
    for (size_t s = 0; s < nodes.size(); ++s)
        if (nodes[s].type == "RenderingSurface" && shown(nodes, s))
            surfacesShown.insert(attribute(nodes[s].line, "screen"));
    for (size_t i = 0; i < nodes.size(); ++i) {
        const std::string owner = attribute(nodes[i].line, "name");
        if (!owner.empty() && surfacesShown.count(owner) && shown(nodes, i)) out.push_back(owner);
    }
    return out;
}

std::set<std::string> labelledFrames() {
    std::set<std::string> out;
    for (const auto& [name, look] : frameLooks())
        if (look.label) out.insert(name);
    return out;
}

std::vector<std::string> screenFaults(const std::string& png, const std::set<std::string>& labelledFrames) {
    std::vector<std::string> faults;
    const std::vector<ShownNode> nodes = readNodes(png + ".nodes");
    if (nodes.empty()) faults.push_back("no node tree beside " + png);
    tutorialFaults(nodes, faults);
    hintOverCountersFaults(nodes, faults);
    offerOverTutorialFaults(nodes, faults);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& n = nodes[i];
        if (!shown(nodes, i)) continue;
        // Only the game's own texts: what a player typed into a field may look like a key.
        if (const std::string text = attribute(n.line, "text"); n.type == "LabelBM" && looksLikeKey(text))
            faults.push_back(onScreen(nodes, i) + "the key \"" + text +
                             "\" shows instead of its text: " + n.line);
        if (n.line.find(" lines=\"") != std::string::npos) {
            // Wrapped text keeps inside its width and breaks between words, never inside one.
            const std::string text = attribute(n.line, "text");
            const float width = std::strtof(attribute(n.line, "width").c_str(), nullptr);
            const float widest = std::strtof(attribute(n.line, "widest").c_str(), nullptr);
            std::string lines = attribute(n.line, "lines");
            if (width > 0 && widest > width + 0.5f)
                faults.push_back(onScreen(nodes, i) + "text \"" + text +
                                 "\" is wider than its box: " + n.line);
            std::replace(lines.begin(), lines.end(), '|', ' ');
            if (width > 0 && wordsOf(lines) != wordsOf(text))
                faults.push_back(onScreen(nodes, i) + "text \"" + text +
                                 "\" breaks inside a word: " + n.line);
        } else {
            // A picture the package lacks shows as a fallback or a placeholder, at the wrong size.
            const std::string frame = attribute(n.line, "frame");
            if (frame == "icon_none.png" || frame == "img_none.png")
                faults.push_back(onScreen(nodes, i) +
                                 "a fallback picture stands in for a missing one: " + n.line);
            if (n.line.find(" nopicture") != std::string::npos && n.w > 0 && n.h > 0)
                faults.push_back(onScreen(nodes, i) + "a sprite without a picture: " + n.line);
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& text = nodes[i];
        if (!hasText(text) || !shown(nodes, i)) continue;
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            // Texts of one element (a row, a button, a box) are laid out side by side, never over each other.
            const ShownNode& other = nodes[j];
            if (other.parent == text.parent && hasText(other) && shown(nodes, j) && overlap(text, other))
                faults.push_back(onScreen(nodes, i) + "two texts over each other: " + text.line + " / " +
                                 other.line);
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
            faults.push_back(onScreen(nodes, i) + "a text over a labelled picture: " + text.line + " / " +
                             picture.line);
        }
    }
    // The map is seen: where no popup covers it the ground is drawn, not black nor magenta.
    eng::Image picture;
    if (!picture.initWithImageFile(png)) {
        faults.push_back("cannot read " + png);
        return faults;
    }
    // A text is on the screen or wholly off it (a list clips its own rows), never cut by the frame's
    // edge; a few points of a line's box may stand out, and a tenth of it more while the bubble of a
    // HUD icon or button (a 0.2 s swell to 117 %) swells it.
    const float frameW = static_cast<float>(picture.getWidth()),
                frameH = static_cast<float>(picture.getHeight());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ShownNode& n = nodes[i];
        if (!hasText(n) || !shown(nodes, i) || inList(nodes, i)) continue;
        const bool off = n.x >= frameW || n.y >= frameH || n.x + n.w <= 0 || n.y + n.h <= 0;
        const float slackX = 4 + 0.1f * n.w, slackY = 4 + 0.1f * n.h;
        const bool in =
            n.x >= -slackX && n.y >= -slackY && n.x + n.w <= frameW + slackX && n.y + n.h <= frameH + slackY;
        if (!off && !in) faults.push_back(onScreen(nodes, i) + "a text cut by the screen's edge: " + n.line);
    }
    layoutFaults(nodes, frameW, frameH, faults);
    roomFaults(nodes, faults);
    coveredTextFaults(nodes, faults);
    outOfHolderFaults(nodes, faults);
    spendingOverObjectFaults(nodes, faults);
    overlappingRowsFaults(nodes, faults);
    straddlingTextFaults(nodes, frameW, frameH, faults);
    windowButtonFaults(nodes, frameW, frameH, faults);
    frameBandFaults(nodes, faults);
    iconPastButtonFaults(nodes, faults);
    siblingSlotFaults(nodes, frameW, frameH, faults);
    badgeOverLabelFaults(nodes, labelledFrames, faults);
    tooltipOverWindowFaults(nodes, faults);
    textsOfAWindowOverEachOtherFaults(nodes, faults);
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
