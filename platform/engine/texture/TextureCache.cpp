/*
 * Keeps one texture for each key and loads files either at once or through the worker. Both ways
 * resolve the key, look for a cached texture and end in addUIImage, which adds new textures to the
 * map. The worker's job stays off that map: it decodes into its own Image and posts the result to
 * MainThreadQueue. Callers get plain pointers, so one that needs a texture past its removal must
 * retain it.
 */
#include "engine/texture/TextureCache.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/director/Engine.h"
#include "engine/director/MainThreadQueue.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/texture/Texture2D.h"

namespace eng {
namespace {

constexpr const char* kTag = "texture";

TextureCache*& instance() {
    static TextureCache* cache = nullptr;
    return cache;
}

// Set false when the cache goes, so results still queued for the main thread only let go of their
// targets.
std::shared_ptr<bool>& alive() {
    static std::shared_ptr<bool> flag;
    return flag;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!instance()) {
        instance() = new TextureCache();
        // A fresh flag for each cache: results queued under an earlier one hold that one's flag,
        // still false, and cannot slip into the new cache.
        alive() = std::make_shared<bool>(true);
        Engine::addPurgeHook([] { TextureCache::destroyInstance(); });
    }
    return instance();
}

void TextureCache::destroyInstance() {
    // Cleared before the cache goes, since a queued result that still saw true would call
    // getInstance and build a new cache.
    if (alive()) *alive() = false;
    delete instance();
    instance() = nullptr;
}

TextureCache::~TextureCache() {
    worker_.stop();
    for (auto& t : textures_) t.second->release();
}

std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::getInstance().fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string key = keyFor(path);
    if (Texture2D* cached = textureForKey(key)) return cached;
    Image image;
    if (!image.initWithImageFile(key)) {
        logLevel(LogLevel::Error, kTag, "cannot load texture %s", path.c_str());
        return nullptr;
    }
    return addUIImage(&image, key);
}

void TextureCache::addImageAsync(const std::string& path, Ref* target, TextureLoadedSelector selector) {
    std::string key = keyFor(path);
    if (Texture2D* cached = textureForKey(key)) {
        if (target && selector) (target->*selector)(cached);
        return;
    }
    if (target) target->retain();
    std::shared_ptr<bool> live = alive();
    const std::atomic<bool>* stopping = &worker_.stopping();
    worker_.post([key, path, target, selector, live, stopping] {
        auto image = std::make_shared<Image>();
        // Once stopping is set a job skips the decoding but still runs to its end, so that the
        // retained target is passed on and released.
        bool ok = !stopping->load() && image->initWithImageFile(key);
        // The target is let go on the main thread: after the callback, or when the queue is cleared.
        std::shared_ptr<Ref> hold(target, [](Ref* r) {
            // shared_ptr calls its deleter for a null pointer too, which is the case for a load
            // without a target.
            if (r) r->release();
        });
        MainThreadQueue::getInstance().post([key, path, hold, selector, live, image, ok] {
            if (!*live) return;
            Texture2D* texture = ok ? TextureCache::getInstance()->addUIImage(image.get(), key) : nullptr;
            if (!texture) {
                logLevel(LogLevel::Error, kTag, "cannot load texture %s", path.c_str());
            } else if (hold && selector) {
                (hold.get()->*selector)(texture);
            }
        });
    });
}

Texture2D* TextureCache::addUIImage(const Image* image, const std::string& key) {
    if (!image || key.empty()) return nullptr;
    // An asynchronous load needs this second lookup: the same file may be requested twice before
    // the first load ends, and both callbacks then get the same texture.
    if (Texture2D* cached = textureForKey(key)) return cached;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(*image)) {
        texture->release();
        return nullptr;
    }
    texture->setDescription(key);
    // The map takes over the reference that came with new, so there is no retain here; removal
    // releases it.
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    // The key is tried as given first, which finds pictures added under a free name, then as a
    // file name resolved to its full path.
    if (it == textures_.end()) it = textures_.find(keyFor(key));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == texture) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) it = textures_.find(keyFor(key));
    if (it == textures_.end()) return;
    it->second->release();
    textures_.erase(it);
}

void TextureCache::removeAllTextures() {
    for (auto& t : textures_) t.second->release();
    textures_.clear();
}

std::vector<std::string> TextureCache::keys() const {
    std::vector<std::string> out;
    for (const auto& t : textures_) out.push_back(t.first);
    return out;
}

}  // namespace eng
