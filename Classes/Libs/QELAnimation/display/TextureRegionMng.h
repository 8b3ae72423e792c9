#pragma once
// The regions of one skeleton's atlas image, read from its atlas property list (formats 0 to 3).
#include <map>
#include <string>

#include "Libs/QELAnimation/display/SubTexture.h"

namespace pugi {
class xml_node;
}

namespace qel {

class TextureRegionMng {
  public:
    std::map<std::string, SubTexture> regions;
    Size textureSize;  // pixels of the atlas image; 0 x 0 until a list or the texture gives it

    // A missing or broken list gives no regions and still counts as read.
    bool readTextureConfig(const std::string& plistPath);
    // Reads the top-level dictionary of a property list document.
    bool readTextureConfig(const pugi::xml_node& plistDict);
    void updateAreaDraw(const std::map<std::string, SubTexture>& entries);
    SubTexture getTextureRegion(const std::string& name) const;
    const SubTexture* findRegion(const std::string& name) const;
};

}  // namespace qel
