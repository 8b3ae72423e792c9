/*
 * Builds taps, drags and pinches out of single touch steps, and delivers queued input when flush
 * is called. flush hands the events over in the order they were queued, touches to the touch
 * dispatcher and the back key to the keypad dispatcher. Two helpers work out locations, one from a
 * pixel and one from a node.
 */
#include "engine/touch/HostInput.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/node/Node.h"
#include "engine/touch/KeypadDispatcher.h"

namespace eng {

void HostInput::queue(Kind kind, std::vector<TouchDispatcher::TouchPoint> points) {
    events_.push_back({kind, std::move(points)});
}

void HostInput::tap(const Point& location, int id) {
    touchBegan(id, location);
    touchEnded(id, location);
}

void HostInput::drag(const std::vector<Point>& path, int id) {
    if (path.empty()) return;
    touchBegan(id, path.front());
    // Starts at 1 because the first point was the beginning: three points give a begin, two moves
    // and an end at the third, and a single point gives the same steps as a tap.
    for (size_t i = 1; i < path.size(); ++i) touchMoved(id, path[i]);
    touchEnded(id, path.back());
}

void HostInput::pinch(const Point& a0, const Point& b0, const Point& a1, const Point& b1, int moves,
                      int firstId) {
    const int second = firstId + 1;
    touchBegan(firstId, a0);
    touchBegan(second, b0);
    for (int i = 1; i <= moves; ++i) {
        // With 4 moves, a finger going from x = 0 to x = 100 is reported at 25, 50, 75 and 100.
        // Both fingers share one call, so they move together.
        float t = static_cast<float>(i) / static_cast<float>(moves);
        touchesMoved({{firstId, a0 + (a1 - a0) * t}, {second, b0 + (b1 - b0) * t}});
    }
    // Without moves the fingers never left their starting points, so they are lifted there.
    Point aEnd = moves > 0 ? a1 : a0, bEnd = moves > 0 ? b1 : b0;
    touchEnded(firstId, aEnd);
    touchEnded(second, bEnd);
}

Point HostInput::pixelToGL(const Point& pixel) {
    Director* director = Director::getInstance();
    GLView* view = director->getGLView();
    // Without a view the pixel is taken as a view point as it stands.
    Point inView = view ? view->framePixelToView(pixel) : pixel;
    return director->convertToGL(inView);
}

Point HostInput::worldCenterOf(const Node* node) {
    const Size& size = node->getContentSize();
    // The centre is found in the node's own space, (50, 20) for a size of 100 x 40, and only then
    // converted to world space.
    return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
}

void HostInput::flush() {
    std::vector<HostEvent> batch;
    // Emptying events_ before dispatching lets a handler queue new events without disturbing the
    // loop; those wait for the next flush.
    batch.swap(events_);
    Director* director = Director::getInstance();
    for (const HostEvent& e : batch) {
        TouchDispatcher* touches = director->getTouchDispatcher();
        switch (e.kind) {
            case Kind::Began:
                touches->touchesBegan(e.points);
                break;
            case Kind::Moved:
                touches->touchesMoved(e.points);
                break;
            case Kind::Ended:
                touches->touchesEnded(e.points);
                break;
            case Kind::Cancelled:
                touches->touchesCancelled(e.points);
                break;
            case Kind::Back:
                director->getKeypadDispatcher()->dispatchBackClicked();
                break;
        }
    }
}

}  // namespace eng
