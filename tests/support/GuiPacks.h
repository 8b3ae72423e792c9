#pragma once
// The screens' sprite sheets of the package (gui_0.plist, gui_1.plist, ...), as the game's asset
// loader adds them at start-up, for fixtures that build screens without the loading screen. The
// packs are counted in the package folder itself, so that the game's own file lookups (which the
// package test records) see only what the game asks for.
#include <filesystem>
#include <string>

#include "engine/sprite/SpriteFrameCache.h"

namespace testsupport {

inline void addGuiPacks() {
    for (int i = 0; std::filesystem::exists(std::string(FARM_TEST_ASSETS) + "/960_640/gui_" +
                                            std::to_string(i) + ".plist");
         ++i)
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gui_" + std::to_string(i) + ".plist");
}

}  // namespace testsupport
