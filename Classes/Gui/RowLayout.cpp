/*
 * Adds up widths and gaps, then walks from the left edge.
 */
#include "Gui/RowLayout.h"

namespace rowlayout {

Row centred(const std::vector<float>& widths, float gap, float room) {
    Row row;
    if (widths.empty()) return row;
    float total = gap * static_cast<float>(widths.size() - 1);
    for (float w : widths) total += w;
    // Widths 60 and 40, gap 10, room 55: scale 0.5, centres -12.5 and 17.5.
    if (total > room && total > 0 && room > 0) row.scale = room / total;
    float x = -0.5f * total * row.scale;
    for (float w : widths) {
        row.centres.push_back(x + 0.5f * w * row.scale);
        x += (w + gap) * row.scale;
    }
    return row;
}

}  // namespace rowlayout
