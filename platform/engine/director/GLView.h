#pragma once
// The view the host draws into: its frame size in pixels, the design resolution (no-border policy:
// one scale on both axes, the overflow cropped), the visible part of the design area and the
// scissor state in points. Headless it is only numbers.
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace eng {

enum class ResolutionPolicy { NoBorder };

class GLView : public Ref {
  public:
    static GLView* create();
    // The view the host's renderer entry sets up before the application attaches it to the
    // director; made on first use, dropped by the engine reset.
    static GLView* getShared();
    static void purgeShared();

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height,
                                 ResolutionPolicy policy = ResolutionPolicy::NoBorder);
    // The frame size until a design resolution is set.
    const Size& getDesignResolutionSize() const { return designSize_; }
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    float getScaleX() const { return scale_; }
    float getScaleY() const { return scale_; }

    // A frame pixel (origin top-left, y down) as a design point in the view (y down).
    Point framePixelToView(const Point& pixel) const;
    // The view point (y down) back to a frame pixel.
    Point viewToFramePixel(const Point& view) const;

    void setDPI(int dpi) { dpi_ = dpi; }
    int getDPI() const { return dpi_; }

    bool isScissorEnabled() const { return scissorOn_; }
    void setScissorEnabled(bool on) { scissorOn_ = on; }
    void setScissorInPoints(float x, float y, float w, float h);
    const Rect& getScissorRect() const { return scissor_; }

  private:
    GLView() = default;
    void updateScale();

    Size frameSize_;
    Size designSize_;
    bool designSet_ = false;
    float scale_ = 1;
    int dpi_ = 160;
    bool scissorOn_ = false;
    Rect scissor_;
};

}  // namespace eng
