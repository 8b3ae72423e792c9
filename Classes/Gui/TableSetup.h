#pragma once
// The set-up every list screen gives the engine's table view: a view size, the data source that gives
// the rows and the delegate told of taps and scrolling, the scroll direction, the first row at the top,
// who handles its touches, its place on the parent, and the first load of its rows.
#include <optional>

#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/ui/TableView.h"

namespace eng {
class Node;
}

struct TableSetup {
    explicit TableSetup(const eng::Size& viewSize) : size(viewSize) {}

    eng::Size size;
    eng::ScrollView::Direction direction = eng::ScrollView::Direction::Vertical;
    // Vertical lists show their first row at the top; horizontal strips leave the fill order alone.
    bool fromTop = true;
    // The holder passes the table its touches (its own scroll and row taps); when off, the table takes
    // them from the touch dispatch itself, as a targeted delegate of its touch priority.
    bool forwarded = true;
    std::optional<int> touchPriority;
    eng::Point position;
    // Loads the rows once it is on the parent; off when the rows come later.
    bool load = true;

    TableSetup& horizontal() {
        direction = eng::ScrollView::Direction::Horizontal;
        fromTop = false;
        return *this;
    }
    TableSetup& ownTouches() {
        forwarded = false;
        return *this;
    }
    TableSetup& at(const eng::Point& place) {
        position = place;
        return *this;
    }

    // The table, set up and added to `parent` (when there is one); null when the engine makes none.
    // Neither the data source nor the delegate is retained.
    eng::TableView* create(eng::TableViewDataSource* source, eng::TableViewDelegate* delegate,
                           eng::Node* parent) const;
};
