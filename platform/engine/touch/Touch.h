#pragma once
// One finger from began to ended or cancelled: the same object throughout.
#include "engine/base/Point.h"
#include "engine/base/Ref.h"

namespace eng {

class Touch : public Ref {
  public:
    explicit Touch(int id) : id_(id) {}

    int getID() const { return id_; }
    // GL points (origin bottom-left, y up).
    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previous_; }
    Point getStartLocation() const { return start_; }
    Point getDelta() const { return location_ - previous_; }
    // View points (origin top-left, y down).
    Point getLocationInView() const { return locationInView_; }
    Point getPreviousLocationInView() const { return previousInView_; }

    // The first call sets the start; later calls keep the previous location.
    void setTouchInfo(const Point& glLocation, const Point& viewLocation);

  private:
    int id_;
    bool started_ = false;
    Point location_, previous_, start_;
    Point locationInView_, previousInView_;
};

// The event argument of the touch callbacks: opaque to the game, and it may be null.
class Event {};

}  // namespace eng
