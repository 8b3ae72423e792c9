/*
 * Maps between frame pixels and design points with a single scale. Setting the frame or design
 * size recomputes the scale, and the visible area and both conversions derive from it on each
 * call. The shared view is held by a file-level pointer with its own reference, separate from the
 * one a director takes.
 */
#include "engine/director/GLView.h"

#include <algorithm>

namespace eng {
namespace {
GLView* g_shared = nullptr;
}  // namespace

GLView* GLView::create() {
    auto* view = new GLView();
    view->autorelease();
    return view;
}

GLView* GLView::getShared() {
    if (!g_shared) g_shared = new GLView();
    return g_shared;
}

void GLView::purgeShared() {
    if (g_shared) g_shared->release();
    g_shared = nullptr;
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    // Without an explicit design size the design follows the frame, which keeps the scale at 1.
    if (!designSet_) designSize_ = frameSize_;
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    if (width <= 0 || height <= 0) return;
    designSize_ = Size(width, height);
    designSet_ = true;
    updateScale();
}

void GLView::updateScale() {
    if (designSize_.width <= 0 || designSize_.height <= 0) {
        scale_ = 1;
        return;
    }
    // The larger ratio fills the frame on both axes. A 1200x640 frame with a 480x320 design gives
    // max(2.5, 2) = 2.5, so 480x256 points are visible, starting at (0, 32).
    scale_ = std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    // A frame size still at zero would give scale 0, and the conversions divide by it.
    if (scale_ <= 0) scale_ = 1;
}

Size GLView::getVisibleSize() const {
    return Size(frameSize_.width / scale_, frameSize_.height / scale_);
}

Point GLView::getVisibleOrigin() const {
    Size visible = getVisibleSize();
    return Point((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
}

Point GLView::framePixelToView(const Point& pixel) const {
    // The scaled design area is centred on the frame; its top-left corner is the view's origin.
    float offX = (frameSize_.width - designSize_.width * scale_) / 2;
    // Negative on the cropped axis: in the 1200x640 case it is (640 - 800) / 2 = -80, so pixel row
    // 0 maps to view y 32.
    float offY = (frameSize_.height - designSize_.height * scale_) / 2;
    return Point((pixel.x - offX) / scale_, (pixel.y - offY) / scale_);
}

Point GLView::viewToFramePixel(const Point& view) const {
    float offX = (frameSize_.width - designSize_.width * scale_) / 2;
    float offY = (frameSize_.height - designSize_.height * scale_) / 2;
    return Point(view.x * scale_ + offX, view.y * scale_ + offY);
}

void GLView::setScissorInPoints(float x, float y, float w, float h) {
    scissor_ = Rect(x, y, w, h);
}

}  // namespace eng
