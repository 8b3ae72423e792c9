#pragma once
// Textures by key. Files are keyed by their full path (a relative name is resolved through the file
// utilities first); decoded pictures can be added under any key. Asynchronous loads decode on one
// worker thread, in order, and make, cache and hand over the texture on the main thread.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/image/WorkerThread.h"

namespace eng {

class Image;
class Texture2D;

using TextureLoadedSelector = void (Ref::*)(Texture2D* texture);

class TextureCache {
  public:
    static TextureCache* getInstance();
    // Stops the worker (pending loads are dropped, their targets released) and releases every texture.
    static void destroyInstance();

    // Decodes, makes and caches; null (nothing cached) when the file is missing or does not decode.
    Texture2D* addImage(const std::string& path);
    // Already cached: the callback runs at once, inside this call. Otherwise the target is retained
    // until the load ends; a file that fails is logged, its callback does not run.
    void addImageAsync(const std::string& path, Ref* target, TextureLoadedSelector selector);
    template <class T>
    void addImageAsync(const std::string& path, T* target, void (T::*selector)(Texture2D*)) {
        addImageAsync(path, static_cast<Ref*>(target), static_cast<TextureLoadedSelector>(selector));
    }
    // A texture of the picture under the key (the one cached already when the key is taken).
    Texture2D* addUIImage(const Image* image, const std::string& key);
    Texture2D* textureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();

    // Inspection and tests.
    std::vector<std::string> keys() const;
    // True once every asynchronous load posted so far has its result on the main-thread queue.
    bool waitUntilIdle(double seconds) { return worker_.waitUntilIdle(seconds); }

  private:
    TextureCache() = default;
    ~TextureCache();
    std::string keyFor(const std::string& path) const;

    std::map<std::string, Texture2D*> textures_;
    WorkerThread worker_;
};

}  // namespace eng
