#pragma once
// The regions of one skeleton's atlas image, read from its atlas property list (formats 0 to 3).
#include <map>
#include <string>

#include "Libs/QELAnimation/display/SubTexture.h"

namespace eng {
class PlistValue;
}

namespace qel {

class TextureRegionMng {
  public:
    std::map<std::string, SubTexture> regions;
    eng::Size textureSize;  // pixels of the atlas image; 0 x 0 until a list or the texture gives it

    // A missing or broken list gives no regions and still counts as read.
    bool readTextureConfig(const std::string& plistPath);
    // Reads a loaded property list.
    bool readTextureConfig(const eng::PlistValue& plist);
    void updateAreaDraw(const std::map<std::string, SubTexture>& entries);
    SubTexture getTextureRegion(const std::string& name) const;
    const SubTexture* findRegion(const std::string& name) const;
};

}  // namespace qel
