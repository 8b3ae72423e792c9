#pragma once
// Input from the host (the desktop program, a phone's natives, tests), queued and delivered at the
// start of the next director step in arrival order.
#include <cstddef>
#include <vector>

#include "engine/base/Point.h"
#include "engine/touch/TouchDispatcher.h"

namespace eng {

class Node;

class HostInput {
  public:
    // GL points.
    void touchBegan(int id, const Point& location) { queue(Kind::Began, {{id, location}}); }
    void touchMoved(int id, const Point& location) { queue(Kind::Moved, {{id, location}}); }
    void touchEnded(int id, const Point& location) { queue(Kind::Ended, {{id, location}}); }
    void touchCancelled(int id, const Point& location) { queue(Kind::Cancelled, {{id, location}}); }
    // Several pointers in one event (a two-finger move).
    void touchesMoved(const std::vector<TouchDispatcher::TouchPoint>& points) { queue(Kind::Moved, points); }
    void backKey() { queue(Kind::Back, {}); }

    // Shortcuts: began and ended at one point; began, a move per point, ended at the last;
    // two fingers from (a0, b0) to (a1, b1) in `moves` equal moves.
    void tap(const Point& location, int id = 0);
    void drag(const std::vector<Point>& path, int id = 0);
    void pinch(const Point& a0, const Point& b0, const Point& a1, const Point& b1, int moves,
               int firstId = 0);

    // A frame pixel (origin top-left, y down) as a GL point, through the design resolution.
    static Point pixelToGL(const Point& pixel);
    // The world position of a node's content centre: where to aim a tap at it.
    static Point worldCenterOf(const Node* node);

    // Delivers everything queued; events queued while delivering wait for the next step.
    void flush();
    size_t pending() const { return events_.size(); }
    void clear() { events_.clear(); }

  private:
    enum class Kind { Began, Moved, Ended, Cancelled, Back };
    struct HostEvent {
        Kind kind;
        std::vector<TouchDispatcher::TouchPoint> points;
    };
    void queue(Kind kind, std::vector<TouchDispatcher::TouchPoint> points);

    std::vector<HostEvent> events_;
};

}  // namespace eng
