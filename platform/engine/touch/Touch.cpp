/*
 * Shifts a touch's current position into its previous one at each update; the first update fills
 * both, so its delta is zero.
 */
#include "engine/touch/Touch.h"

namespace eng {

void Touch::setTouchInfo(const Point& glLocation, const Point& viewLocation) {
    if (!started_) {
        started_ = true;
        start_ = previous_ = glLocation;
        previousInView_ = viewLocation;
    } else {
        previous_ = location_;
        previousInView_ = locationInView_;
    }
    location_ = glLocation;
    locationInView_ = viewLocation;
}

}  // namespace eng
