#pragma once
// One resolution pack of "screen.csv": its resolution (also its folder name), picture scale and the
// numbers of game and GUI texture packs in its folder.
struct ScreenProperty {
    float width = 0;
    float height = 0;
    float textureRatio = 0;
    float gamePack = 0;
    float guiPack = 0;
};
