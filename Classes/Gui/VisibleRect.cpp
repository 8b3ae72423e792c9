/*
 * Answers where the visible area's edges, corners and center lie, and shifts boxes so that they
 * stay inside it and off obstacles. The named points come from a rectangle cached by init, whereas
 * keepOnScreen asks the director for the size on every call and works in a range from 0 to that
 * size, without the origin. addDrawnBoxes gathers rectangles from a node's children, in the form
 * keepClear takes as obstacles.
 */
#include "Gui/VisibleRect.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/node/Node.h"

using namespace eng;

Rect VisibleRect::visibleRect;

void VisibleRect::init() {
    // A zero size marks the cache as unfilled, so a zero reported by the director is asked for
    // again next time; any other size stays for good.
    if (visibleRect.size.width != 0.0f || visibleRect.size.height != 0.0f) return;
    Director* director = Director::getInstance();
    visibleRect = Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

Rect VisibleRect::getVisibleRect() {
    init();
    return visibleRect;
}

Point VisibleRect::left() {
    init();
    return Point(visibleRect.origin.x, visibleRect.origin.y + visibleRect.size.height / 2);
}

Point VisibleRect::right() {
    init();
    return Point(visibleRect.origin.x + visibleRect.size.width,
                 visibleRect.origin.y + visibleRect.size.height / 2);
}

Point VisibleRect::top() {
    init();
    return Point(visibleRect.origin.x + visibleRect.size.width / 2,
                 visibleRect.origin.y + visibleRect.size.height);
}

Point VisibleRect::bottom() {
    init();
    return Point(visibleRect.origin.x + visibleRect.size.width / 2, visibleRect.origin.y);
}

Point VisibleRect::center() {
    init();
    // With origin (0, 60) and size (800, 480) this gives (400, 300).
    return Point(visibleRect.origin.x + visibleRect.size.width / 2,
                 visibleRect.origin.y + visibleRect.size.height / 2);
}

Point VisibleRect::leftTop() {
    init();
    return Point(visibleRect.origin.x, visibleRect.origin.y + visibleRect.size.height);
}

Point VisibleRect::rightTop() {
    init();
    return Point(visibleRect.origin.x + visibleRect.size.width,
                 visibleRect.origin.y + visibleRect.size.height);
}

Point VisibleRect::leftBottom() {
    init();
    return visibleRect.origin;
}

Point VisibleRect::rightBottom() {
    init();
    return Point(visibleRect.origin.x + visibleRect.size.width, visibleRect.origin.y);
}

eng::Point VisibleRect::keepOnScreen(eng::Point p, float left, float right, float bottom, float top) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // With visible width 800, left -100 and right 100, p.x 50 becomes 100 and p.x 780 becomes 700.
    // The right and top tests run last and so have the final say.
    if (p.x + left < 0) p.x = -left;
    if (p.x + right > visible.width) p.x = visible.width - right;
    if (p.y + bottom < 0) p.y = -bottom;
    if (p.y + top > visible.height) p.y = visible.height - top;
    return p;
}

namespace {

// Points kept between a placed box and an obstacle it was moved off.
constexpr float kClearance = 4;

bool overlapsAny(const Rect& box, const std::vector<Rect>& obstacles) {
    for (const Rect& o : obstacles)
        if (box.intersectsRect(o)) return true;
    return false;
}

// The union of the world boxes of what a node and its descendants on show draw (zero-sized nodes,
// such as a button's holder, draw nothing of their own).
bool drawnBox(const Node* node, Rect& out, bool& any) {
    // A hidden node cuts off its whole subtree; any still tells whether nodes visited earlier drew
    // something.
    if (!node->isVisible()) return any;
    // The bounding box is in the parent's space, hence the parent's transform.
    const Rect box = node->getParent()
                         ? node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox())
                         : node->getBoundingBox();
    if (box.size.width >= 1 && box.size.height >= 1) {
        out = any ? out.unionWithRect(box) : box;
        any = true;
    }
    for (const Node* child : node->getChildren()) drawnBox(child, out, any);
    return any;
}

}  // namespace

Point VisibleRect::keepClear(Point p, float left, float right, float bottom, float top,
                             const std::vector<Rect>& obstacles) {
    const Point start = keepOnScreen(p, left, right, bottom, top);
    auto boxAt = [&](const Point& at) {
        return Rect(at.x + left, at.y + bottom, right - left, top - bottom);
    };
    auto onScreen = [&](const Point& at) { return keepOnScreen(at, left, right, bottom, top) == at; };
    if (!overlapsAny(boxAt(start), obstacles)) return start;
    // Candidates: the box moved just past a side of an obstacle it meets, and from there once more past
    // a side of the next one it meets (a corner between two HUD buttons).
    std::vector<Point> tried{start};
    bool found = false;
    Point best = start;
    float bestDistance = 0;
    // The list grows only while the start is examined, so the search is at most two moves deep; 64
    // caps the places looked at.
    for (size_t next = 0; next < tried.size() && next < 64; ++next) {
        // A copy, since push_back below may reallocate the vector.
        const Point from = tried[next];
        const Rect box = boxAt(from);
        for (const Rect& o : obstacles) {
            if (!box.intersectsRect(o)) continue;
            // A box with left -50 and right 50 and an obstacle from x 100 to 200 give x 254 (box
            // starts at 204) and x 46 (box ends at 96).
            const Point moves[4] = {Point(o.getMaxX() + kClearance - left, from.y),
                                    Point(o.getMinX() - kClearance - right, from.y),
                                    Point(from.x, o.getMaxY() + kClearance - bottom),
                                    Point(from.x, o.getMinY() - kClearance - top)};
            for (const Point& at : moves) {
                if (!onScreen(at)) continue;
                const float distance = std::fabs(at.x - start.x) + std::fabs(at.y - start.y);
                if (!overlapsAny(boxAt(at), obstacles)) {
                    // Distance is the horizontal plus the vertical shift from start; on a tie the
                    // earlier find stays.
                    if (!found || distance < bestDistance) {
                        best = at;
                        bestDistance = distance;
                        found = true;
                    }
                } else if (next == 0) {
                    tried.push_back(at);
                }
            }
        }
    }
    return best;
}

void VisibleRect::addDrawnBoxes(const Node* node, std::vector<Rect>& out) {
    if (!node || !node->isVisible()) return;
    for (const Node* child : node->getChildren()) {
        Rect box;
        // Starts false for each child, so a child that draws nothing adds no box.
        bool any = false;
        if (drawnBox(child, box, any)) out.push_back(box);
    }
}
