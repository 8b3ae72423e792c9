#pragma once
// What a run left to look at: the node trees the host writes beside its screenshots (one node a
// line, as the engine's dump).
#include <set>
#include <string>
#include <vector>

namespace e2e {

struct ShownNode {
    int depth = 0;
    std::string type;
    float x = 0, y = 0, w = 0, h = 0;  // world box, GL points
    bool hidden = false;               // itself; see shown() for its parents
    std::string line;
    int parent = -1;
};

std::vector<ShownNode> readNodes(const std::string& path);
// Visible with every parent.
bool shown(const std::vector<ShownNode>& nodes, size_t i);

// What a screenshot (and the node tree beside it) shows wrong, one line a fault: wrapped text wider
// than its box or broken inside a word, a text running past the popup (or inner panel) it is written
// on, a localisation key shown for want of its text, two texts of
// one row or element over each other, a caption or count over the label of a picture of its element
// that carries one (one of `labelledFrames`), a text cut by the screen's edge, a text out of its row
// in a list or out of its edit field, a text of a screen under a picture drawn after it, a caption
// or price running past its button's end, an item out of its speech bubble, a ruby button of a window over
// the map object the window is placed by, a fallback or missing picture shown, the map not seen
// (mostly black, or magenta placeholders).
// Also the tutorial's arrow or hint on show once the tutorial is over (the node tree marks them), the
// tutorial's hint over the HUD's counters, and a screen opened over the tutorial's farewell or its
// demonstration's panel. And: two rows of a list drawn over each other; a count or label straddling
// the edge of the slot it is written in; a window's button a few points off the frame, or over one of
// the HUD's buttons that no dimming or picture of the window hides. And what a window draws off its
// own: a slot over the band of the frame it stands in, the ruby of a button's price past the button's
// end, a count across a slot laid beside it, a badge's count over its button's labelled picture, a
// tooltip over the window's other texts, two texts of the window over each other.
std::vector<std::string> screenFaults(const std::string& png,
                                      const std::set<std::string>& labelledFrames = {});

// The screens a node tree shows drawn: each shown surface (or node of a screen drawn in the scene)
// with something drawn at a size, by class.
std::vector<std::string> screensOnShow(const std::string& nodesFile);

// The package's frames that the generator draws with a label on them.
std::set<std::string> labelledFrames();

// Asks the X window (its id in decimal) to close as a window manager does (WM_DELETE_WINDOW).
bool askToClose(const std::string& display, const std::string& windowId);

}  // namespace e2e
