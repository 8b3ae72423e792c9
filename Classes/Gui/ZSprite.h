#pragma once
// A map-object picture from a named sprite frame; a missing name shows "img_none.png".
#include <string>

#include "engine/sprite/Sprite.h"

class ZSprite : public eng::Sprite {
  public:
    // Null, silently, when neither the frame nor the fallback exists.
    static ZSprite* create(const char* frameName);
    static ZSprite* create();
    // Keeps the current picture when neither the frame nor the fallback exists.
    void replaceTexure(std::string frameName);
};
