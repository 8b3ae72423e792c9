/*
 * Keeps nodes in a flat array indexed by grid square and draws just the squares that the parent's
 * view area reaches. put files a node and makes it a child; visit asks windowFor for the range of
 * squares, gathers their nodes in the chosen order and visits them itself, so a child that is not
 * in the array is not drawn. The window and the count left by visit describe the last frame.
 */
#include "Game/MineBox/MineBoardLayer.h"

#include <algorithm>
#include <cmath>

#include "Game/CLayerPinchZoom.h"
#include "engine/base/AffineTransform.h"

MineBoardLayer* MineBoardLayer::create(int columns, int rows, const eng::Point& origin, const eng::Size& step,
                                       const eng::Size& margin, Order order) {
    auto* layer = new MineBoardLayer();
    layer->columns = std::max(0, columns);
    layer->rows = std::max(0, rows);
    layer->origin = origin;
    // A step below 1 is raised to 1, so the divisions in windowFor never meet a zero.
    layer->step = eng::Size(std::max(1.0f, step.width), std::max(1.0f, step.height));
    layer->margin = margin;
    layer->order = order;
    // Column i takes a run of rows slots, so square (i, j) is at i * rows + j; put and at must use
    // the same formula.
    layer->nodes.assign(static_cast<size_t>(layer->columns) * layer->rows, nullptr);
    layer->autorelease();
    return layer;
}

void MineBoardLayer::put(int i, int j, eng::Node* node, int zOrder) {
    if (!node || i < 0 || j < 0 || i >= columns || j >= rows) return;
    eng::Node*& slot = nodes[static_cast<size_t>(i) * rows + j];
    // A node already in the square is detached, since once its slot is overwritten nothing here
    // would draw it.
    if (slot) slot->removeFromParent();
    addChild(node, zOrder);
    slot = node;
}

eng::Node* MineBoardLayer::at(int i, int j) const {
    if (i < 0 || j < 0 || i >= columns || j >= rows) return nullptr;
    return nodes[static_cast<size_t>(i) * rows + j];
}

const CLayerPinchZoom* MineBoardLayer::viewOwner() const {
    return dynamic_cast<const CLayerPinchZoom*>(getParent());
}

// The margin widens the view instead of each square. With origin 0, step 64 and margin 64, a view
// from x 200 to 500 gives floor(136 / 64) = 2 to floor(564 / 64) = 8. A view wholly off the grid
// gives a first index above the last, and the loops in visit then draw nothing.
void MineBoardLayer::windowFor(const eng::Rect& view, int& i0, int& i1, int& j0, int& j1) const {
    const auto first = [](float from, float o, float s) {
        return static_cast<int>(std::floor((from - o) / s));
    };
    i0 = std::max(0, first(view.getMinX() - margin.width, origin.x, step.width));
    i1 = std::min(columns - 1, first(view.getMaxX() + margin.width, origin.x, step.width));
    j0 = std::max(0, first(view.getMinY() - margin.height, origin.y, step.height));
    j1 = std::min(rows - 1, first(view.getMaxY() + margin.height, origin.y, step.height));
}

void MineBoardLayer::visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) {
    // Reset before the visibility test, so a hidden layer reports 0 nodes, while the window keeps
    // its earlier value.
    visited = 0;
    if (!isVisible()) return;
    const CLayerPinchZoom* owner = viewOwner();
    int i0 = 0, i1 = columns - 1, j0 = 0, j1 = rows - 1;
    // Under a parent that is not a pinch-zoom layer there is no view area, and the whole grid is
    // drawn.
    if (owner) windowFor(owner->getViewArea(), i0, i1, j0, j1);
    window = eng::Rect(static_cast<float>(i0), static_cast<float>(j0), static_cast<float>(i1 - i0 + 1),
                       static_cast<float>(j1 - j0 + 1));
    const eng::AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    drawList.clear();
    switch (order) {
        case kRowsFromTop:
            for (int j = j1; j >= j0; --j)
                for (int i = i0; i <= i1; ++i)
                    if (eng::Node* n = at(i, j)) drawList.push_back(n);
            break;
        case kByZOrder:
            for (int j = j1; j >= j0; --j)
                for (int i = i0; i <= i1; ++i)
                    if (eng::Node* n = at(i, j)) drawList.push_back(n);
            // Gathered row by row from the top, which is already the order of the plain cells.
            if (!std::is_sorted(drawList.begin(), drawList.end(),
                                [](eng::Node* a, eng::Node* b) { return a->getZOrder() < b->getZOrder(); }))
                std::stable_sort(drawList.begin(), drawList.end(),
                                 [](eng::Node* a, eng::Node* b) { return a->getZOrder() < b->getZOrder(); });
            break;
        case kColumns:
            for (int i = i0; i <= i1; ++i)
                for (int j = j0; j <= j1; ++j)
                    if (eng::Node* n = at(i, j)) drawList.push_back(n);
            break;
    }
    for (eng::Node* n : drawList) n->visit(renderer, world);
    visited = static_cast<int>(drawList.size());
}
