/*
 * Narrows the view's scissor on construction and writes the saved state back on destruction, so
 * nested clips have to end in reverse order.
 */
#include "engine/render/ScissorClip.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"

namespace eng {

ScissorClip::ScissorClip(const Rect& worldRect) {
    GLView* view = Director::getInstance()->getGLView();
    if (!view) return;
    hadView_ = true;
    wasOn_ = view->isScissorEnabled();
    outer_ = view->getScissorRect();
    Rect clip = worldRect;
    if (wasOn_) {
        if (!outer_.intersectsRect(worldRect)) {
            clip = outer_;
        } else {
            // An outer x range of 0 to 100 and a new one of 60 to 150 give 60 to 100, a width of
            // 40.
            float x0 = std::max(outer_.getMinX(), worldRect.getMinX());
            float y0 = std::max(outer_.getMinY(), worldRect.getMinY());
            float x1 = std::min(outer_.getMaxX(), worldRect.getMaxX());
            float y1 = std::min(outer_.getMaxY(), worldRect.getMaxY());
            clip = Rect(x0, y0, x1 - x0, y1 - y0);
        }
    }
    view->setScissorEnabled(true);
    view->setScissorInPoints(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
}

ScissorClip::~ScissorClip() {
    if (!hadView_) return;
    GLView* view = Director::getInstance()->getGLView();
    // The view may have gone since the constructor ran, so it is fetched again.
    if (!view) return;
    view->setScissorInPoints(outer_.origin.x, outer_.origin.y, outer_.size.width, outer_.size.height);
    view->setScissorEnabled(wasOn_);
}

}  // namespace eng
