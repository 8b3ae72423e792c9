#pragma once
// Texts and icons written side by side on a button or a plate: measured, centred on the plate's
// middle and shrunk together when they would not fit, so that a long price or a translation never
// runs into its neighbour or past the plate's edge.
#include <vector>

namespace rowlayout {

struct Row {
    std::vector<float> centres;  // x of each part's centre, from the plate's middle
    float scale = 1.0f;          // for every part
};

// `widths` of the parts at scale 1, `gap` between two of them, `room` the width they may fill.
Row centred(const std::vector<float>& widths, float gap, float room);

}  // namespace rowlayout
