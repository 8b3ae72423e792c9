#pragma once
// The resource manager: loads the game's four shader programs into the engine's shader cache and
// makes item pictures from sprite-frame names.

class CScaleSprite;

class ResMgr {
  public:
    // Loads the shaders.
    ResMgr();

    void loadShaders();
    // A scale sprite of the frame (which falls back to "icon_none.png" itself); none, with a message
    // box and an assertion line, when even the fallback is missing.
    static CScaleSprite* getSprite(const char* frameName);
};

extern ResMgr* resMgr;
