#pragma once
// A picture inside a texture: its rectangle (pixels on the texture, y down; shown in points), whether
// it is stored turned a quarter clockwise, its offset inside the untrimmed picture and that
// picture's original size.
#include <string>

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace eng {

class Texture2D;

class SpriteFrame : public Ref {
  public:
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                          const Point& offsetInPixels, const Size& originalSizeInPixels);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRectInPixels() const { return rectInPixels_; }
    Rect getRect() const;
    bool isRotated() const { return rotated_; }
    const Point& getOffsetInPixels() const { return offsetInPixels_; }
    Point getOffset() const;
    const Size& getOriginalSizeInPixels() const { return originalSizeInPixels_; }
    Size getOriginalSize() const;
    // The name the frame cache knows it by (empty for a frame made by hand), for node dumps.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

  private:
    SpriteFrame() = default;

    Texture2D* texture_ = nullptr;
    Rect rectInPixels_;
    bool rotated_ = false;
    Point offsetInPixels_;
    Size originalSizeInPixels_;
    std::string name_;
};

}  // namespace eng
