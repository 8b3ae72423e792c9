#pragma once
// Loads every texture pack of the game behind the loading screen: the game packs, the map pack, the
// falling-item animation pack and the screen packs, in that order. Each pack's picture becomes a
// texture through the image loader; when all are done the packs' frames are registered and the
// listener is told. A pack that cannot be loaded still counts as done, is logged, and is listed in
// getFailedPacks(), so the loading screen never waits for it.
#include <string>
#include <vector>

#include "ResMgr/AssetLoaderHandler.h"
#include "ResMgr/TextureCacheItem.h"
#include "engine/base/Ref.h"

class AssetLoader : public eng::Ref {
  public:
    static constexpr int kFormatGame = 0;  // RGBA 8888
    static constexpr int kFormatGui = 6;   // RGBA 4444

    void setListener(AssetLoaderHandler* handler) { listener = handler; }
    void loadAssets();
    void loadTextureGame();
    void loadTextureAnimationFirst();
    void loadTextureGui();
    void loadTextureToCache(const char* path, int pixelFormat);
    void loadingCallBack();
    void loadTextureFrameCache();

    const std::vector<TextureCacheItem>& getItems() const { return items; }
    const std::vector<std::string>& getFailedPacks() const { return failedPacks; }
    int getLoaded() const { return loaded; }

  private:
    void addPack(const std::string& name, int pixelFormat);

    AssetLoaderHandler* listener = nullptr;
    std::vector<TextureCacheItem> items;
    int total = 0;
    int loaded = 0;
    std::vector<std::string> failedPacks;
};
