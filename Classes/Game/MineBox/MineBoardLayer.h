#pragma once
// A layer of the mine map that holds nodes on a regular grid (the rock wall, the cell nodes, the
// clouds) and draws only those whose grid square meets the mine layer's view area. The window of
// squares is worked out from the view area once a frame; nothing outside it is visited or tested.
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/node/Node.h"

class CLayerPinchZoom;

class MineBoardLayer : public eng::Node {
  public:
    // The order the nodes of the window are drawn in.
    enum Order {
        // Rows from the top one down, each from the left (the wall).
        kRowsFromTop,
        // The nodes' z-orders (the cells).
        kByZOrder,
        // Columns from the left, each from the bottom (the clouds).
        kColumns,
    };

    // Square (i, j) covers origin + (i, j) * step .. origin + (i + 1, j + 1) * step, widened by margin
    // on every side (what a node draws beyond its square).
    static MineBoardLayer* create(int columns, int rows, const eng::Point& origin, const eng::Size& step,
                                  const eng::Size& margin, Order order);

    // Adds the node as a child and files it at square (i, j); a node outside the grid is refused.
    void put(int i, int j, eng::Node* node, int zOrder);
    eng::Node* at(int i, int j) const;

    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) override;

    // The squares drawn by the last visit, and how many nodes that was.
    const eng::Rect& getWindow() const { return window; }
    int getVisitedCount() const { return visited; }
    // The window of squares a view area (in the layer's units) asks for: first and last column and row.
    void windowFor(const eng::Rect& view, int& i0, int& i1, int& j0, int& j1) const;

  private:
    MineBoardLayer() = default;
    const CLayerPinchZoom* viewOwner() const;

    int columns = 0;
    int rows = 0;
    eng::Point origin;
    eng::Size step;
    eng::Size margin;
    Order order = kColumns;
    std::vector<eng::Node*> nodes;
    std::vector<eng::Node*> drawList;
    eng::Rect window;
    int visited = 0;
};
