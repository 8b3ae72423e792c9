/*
 * Lists the packs as plist and picture pairs, requests each picture from ImageAsyncLoader and
 * counts the callbacks. A callback does not say whether its picture loaded, so
 * loadTextureFrameCache finds the failures at the end by looking in the texture cache.
 */
#include "ResMgr/AssetLoader.h"

#include "ResMgr/ImageAsyncLoader.h"
#include "Utility/ScreenUtils.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"

namespace {
// The animations whose sheets load with the game packs: id and pack.
const char* const kFirstAnimations[][2] = {{"fallingItem", "animation/falling"}};
}  // namespace

void AssetLoader::addPack(const std::string& name, int pixelFormat) {
    items.push_back(TextureCacheItem{name + ".plist", name + ".png", pixelFormat});
}

void AssetLoader::loadTextureGame() {
    // Packs are numbered from 0: a count of 3 adds game_0, game_1 and game_2, then game_map.
    int n = ScreenUtils::share()->getNumGamePack();
    for (int i = 0; i < n; ++i) addPack("game_" + std::to_string(i), kFormatGame);
    addPack("game_map", kFormatGame);
}

void AssetLoader::loadTextureAnimationFirst() {
    for (const auto& entry : kFirstAnimations) addPack(entry[1], kFormatGame);
}

void AssetLoader::loadTextureGui() {
    int m = ScreenUtils::share()->getNumGuiPack();
    for (int i = 0; i < m; ++i) addPack("gui_" + std::to_string(i), kFormatGui);
}

void AssetLoader::loadAssets() {
    loadTextureGame();
    loadTextureAnimationFirst();
    loadTextureGui();
    // Both counts are set before the first request, since a cached picture calls back at once and
    // the percentage divides by total.
    loaded = 0;
    total = static_cast<int>(items.size());
    // Copies: a callback that completes at once may run while the list is walked.
    std::vector<TextureCacheItem> packs = items;
    for (const TextureCacheItem& item : packs)
        loadTextureToCache(ScreenUtils::fileFull(item.png.c_str()).c_str(), item.pixelFormat);
}

void AssetLoader::loadTextureToCache(const char* path, int pixelFormat) {
    ImageAsyncLoader::shared()->loadImageAsync(path, pixelFormat, this, &AssetLoader::loadingCallBack);
}

void AssetLoader::loadingCallBack() {
    ++loaded;
    if (listener) {
        // The fraction is cut off: the third of 7 packs gives 42.
        int percent = static_cast<int>(static_cast<float>(loaded) / static_cast<float>(total) * 100.0f);
        listener->onLoadingProcess(percent);
        eng::log("Loading... %d ", percent);
    }
    // Frames are registered before the listener is told, because Preloader builds the game objects
    // inside that call.
    if (loaded >= total && listener) {
        loadTextureFrameCache();
        listener->onFinishLoadAssets();
    }
}

void AssetLoader::loadTextureFrameCache() {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    for (const TextureCacheItem& item : items) {
        std::string png = ScreenUtils::fileFull(item.png.c_str());
        // A texture under the full path shows that the picture loaded. A pack without one is
        // skipped, so no frames are registered for a missing picture.
        if (!eng::TextureCache::getInstance()->textureForKey(files.fullPathForFilename(png))) {
            eng::log("texture pack %s could not be loaded; its pictures are missing", png.c_str());
            failedPacks.push_back(png);
            continue;
        }
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            ScreenUtils::fileFull(item.plist.c_str()), png);
    }
}
