#pragma once
// The five bitmap fonts of the game's texts and the colour each is drawn in.
#include <string>

#include "engine/base/Color.h"

enum FontType {
    FONT_SMALL = 0,
    FONT_OUTLINE_SMALL = 1,
    FONT_LARGE = 2,
    FONT_OUTLINE_LARGE = 3,
    FONT_NUMBER = 4,
};

struct FontItem {
    std::string fontFile;
    eng::Color3B color{255, 255, 255};
};
