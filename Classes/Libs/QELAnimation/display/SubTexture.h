#pragma once
// One region of a skeleton's atlas image, completed with the pivot and size the skeleton file gives
// the same picture. Also the type of the skeleton file's own atlas entries.
#include <string>

#include "engine/base/Rect.h"

namespace qel {

class SubTexture {
  public:
    std::string name;
    float x = 0, y = 0, width = 0, height = 0;  // pixels of the atlas image
    eng::Point offset;                          // of the trimmed picture inside its source
    eng::Size sourceSize;                       // untrimmed size
    bool rotated = false;                       // stored a quarter turn in the atlas
    eng::Point renderPivot;                     // from the skeleton file, load-scale pixels
    eng::Size renderSize;
    eng::Size drawSize;  // region size in render units
    eng::Point drawOffset;

    void setValue(const eng::Rect& rect, const eng::Point& offset, const eng::Size& sourceSize, bool rotated);
    // A source size of 0 on an axis stands for the region's own size (an untrimmed picture).
    void updateAreaRender(const eng::Point& renderPivot, const eng::Size& renderSize);
    float getAnchorDrawX() const;
    float getAnchorDrawY() const;
};

}  // namespace qel
