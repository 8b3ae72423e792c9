#include "Utility/TextFit.h"

#include <algorithm>
#include <vector>

#include "engine/label/LabelProtocol.h"
#include "engine/node/Node.h"

namespace textfit {

namespace {
float widthOf(const eng::Node& node) {
    return node.getContentSize().width * node.getScaleX();
}

// The byte offsets at which a character of `text` starts, past the first: where the text may be cut
// without splitting a multi-byte character.
std::vector<size_t> cutPoints(const std::string& text) {
    std::vector<size_t> points;
    for (size_t i = 1; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) points.push_back(i);
    return points;
}
}  // namespace

void fitOrCut(eng::Node& node, eng::LabelProtocol& label, const std::string& text, float room, float scale) {
    node.setScale(scale);
    label.setString(text);
    if (room <= 0 || widthOf(node) <= room) return;
    node.setScale(std::max(kSmallestScale * scale, scale * room / widthOf(node)));
    if (widthOf(node) <= room) return;
    // The longest start that fits with its "..": found by halving, as a text the server sends may be
    // thousands of characters long and each try lays the label out again.
    const std::vector<size_t> points = cutPoints(text);
    size_t low = 0, high = points.size();  // points[low - 1] fits (or low == 0); points[high] does not
    while (low < high) {
        const size_t mid = (low + high) / 2;
        label.setString(text.substr(0, points[mid]) + "..");
        if (widthOf(node) <= room)
            low = mid + 1;
        else
            high = mid;
    }
    const size_t cut = low == 0 ? (points.empty() ? text.size() : points[0]) : points[low - 1];
    label.setString(text.substr(0, cut) + "..");
}

}  // namespace textfit
