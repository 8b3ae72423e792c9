#pragma once
// Where a phone keeps what it needs to rebuild textures after losing its GL context. Textures here
// keep their pixels and upload again to each new context by themselves, so registering is accepted
// and has nothing to do.
#include <string>

#include "engine/image/Image.h"

namespace eng {

class Texture2D;

class TextureReloadRegistry {
  public:
    static void addImageTexture(Texture2D* texture, const std::string& fullPath, Image::Format format) {}
    static void removeTexture(Texture2D* texture) {}
};

}  // namespace eng
