/*
 * Loads pictures with one worker thread that reads and decodes files, while textures are made and
 * callbacks run on the main thread. loadImageAsync queues a Request, workerLoop turns it into a
 * Result, and the scheduled loadImageCallBack takes one Result per run. Each queue has its own
 * mutex; pendingCount needs none, as the worker does not touch it.
 */
#include "ResMgr/ImageAsyncLoader.h"

#include <algorithm>
#include <cctype>

#include "Utility/GameConfig.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "engine/texture/TextureReloadRegistry.h"

ImageAsyncLoader* ImageAsyncLoader::instance = nullptr;

ImageAsyncLoader* ImageAsyncLoader::shared() {
    if (!instance) {
        instance = new ImageAsyncLoader();
        instance->autoDestroy();
    }
    return instance;
}

void ImageAsyncLoader::destroy() {
    eng::log("image asyuncLoader");
    if (instance) instance->release();
    // With the pointer cleared, a later shared() makes a new loader.
    instance = nullptr;
}

ImageAsyncLoader::~ImageAsyncLoader() {
    {
        // quit changes under the mutex so that the worker cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard<std::mutex> lock(requestMutex);
        quit = true;
    }
    requestSignal.notify_all();
    // What is still queued is dropped without its callback, with the queues.
    if (worker.joinable()) worker.join();
}

void ImageAsyncLoader::startWorker() {
    // Safe to call for each request: a thread that was started stays joinable, so no second one is
    // made.
    if (!worker.joinable()) worker = std::thread([this] { workerLoop(); });
}

void ImageAsyncLoader::loadImageAsync(const char* path, int pixelFormat, eng::Ref* target,
                                      ImageLoadedCallback callback) {
    if (!path) {
        ENG_ASSERT(false, "TextureCache: fileimage MUST not be NULL");
        return;
    }
    std::string fullPath = eng::FileUtils::getInstance().fullPathForFilename(path);
    if (eng::TextureCache::getInstance()->textureForKey(fullPath)) {
        // A cached picture skips the queue and its callback runs before this method returns, so
        // the caller's state must be ready by then.
        if (target && callback) (target->*callback)();
        return;
    }
    startWorker();
    // Only the first outstanding request schedules the callback; it then runs each frame until
    // loadImageCallBack counts down to zero.
    if (pendingCount == 0)
        eng::Director::getInstance()->getScheduler()->schedule(this, &ImageAsyncLoader::loadImageCallBack, 0,
                                                               false);
    ++pendingCount;
    // The scramble switch is read here, on the main thread, and travels with the request.
    Request request{path, fullPath, target, callback, pixelFormat, GameConfig::shared()->isEncryptImage()};
    {
        std::lock_guard<std::mutex> lock(requestMutex);
        requests.push_back(std::move(request));
    }
    // Signalled after the lock is released, so the woken worker does not have to wait for it.
    requestSignal.notify_one();
}

// Runs on the worker thread. A null image still travels back as a Result, so the request's
// callback runs and pendingCount falls for a failed picture too.
std::unique_ptr<eng::Image> ImageAsyncLoader::decode(const Request& request, eng::Image::Format& decoder) {
    std::string lower = request.fullPath;
    // Lower-casing lets Map.PNG match .png. The unsigned char parameter keeps tolower defined for
    // bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.find(".png") != std::string::npos) {
        decoder = eng::Image::Format::Png;
    } else if (lower.find(".jpg") != std::string::npos || lower.find(".jpeg") != std::string::npos) {
        decoder = eng::Image::Format::Jpeg;
    } else {
        eng::log("unsupported format %s", request.fullPath.c_str());
        return nullptr;
    }
    auto image = std::make_unique<eng::Image>();
    bool ok = false;
    if (request.scrambled) {
        auto bytes = eng::FileUtils::getInstance().getFileData(request.fullPath, "rb");
        if (bytes && !bytes->empty()) {
            // The bytes are converted in memory before decoding; the file itself stays as it is.
            // An unreadable or empty file leaves ok false.
            Utility::xOrData(bytes->data(), static_cast<int>(bytes->size()));
            ok = image->initWithImageData(bytes->data(), bytes->size(), decoder);
        }
    } else {
        ok = image->initWithImageFile(request.fullPath);
    }
    if (!ok) {
        eng::log("can not load %s", request.fullPath.c_str());
        return nullptr;
    }
    return image;
}

void ImageAsyncLoader::workerLoop() {
    for (;;) {
        Request request;
        {
            std::unique_lock<std::mutex> lock(requestMutex);
            requestSignal.wait(lock, [this] { return quit || !requests.empty(); });
            // Requests still queued at quit are decoded first; the thread ends once the list is
            // empty.
            if (requests.empty()) return;  // quit
            request = std::move(requests.front());
            requests.pop_front();
        }
        Result result;
        // No lock is held while decoding, so the main thread can keep queueing. decode reads
        // request, so the move comes after it.
        result.image = decode(request, result.decoder);
        result.request = std::move(request);
        std::lock_guard<std::mutex> lock(resultMutex);
        results.push_back(std::move(result));
    }
}

// Handles at most one result per run, which spreads the texture creation over several frames.
void ImageAsyncLoader::loadImageCallBack(float) {
    Result result;
    {
        std::lock_guard<std::mutex> lock(resultMutex);
        if (results.empty()) return;
        result = std::move(results.front());
        results.pop_front();
    }
    const Request& request = result.request;
    if (result.image) {
        // The pack's format applies to this texture only; the default is put back afterwards.
        eng::PixelFormat previous = eng::Texture2D::getDefaultAlphaPixelFormat();
        eng::Texture2D::setDefaultAlphaPixelFormat(static_cast<eng::PixelFormat>(request.pixelFormat));
        eng::Texture2D* texture =
            eng::TextureCache::getInstance()->addUIImage(result.image.get(), request.fullPath);
        eng::Texture2D::setDefaultAlphaPixelFormat(previous);
        if (texture) eng::TextureReloadRegistry::addImageTexture(texture, request.fullPath, result.decoder);
    }
    // Called for failed pictures as well; AssetLoader depends on this to reach its total.
    if (request.target && request.callback) (request.target.get()->*request.callback)();
    // Counted down after the callback, so a request made inside it still finds pendingCount above
    // zero and the existing schedule stays in place for it.
    if (--pendingCount == 0)
        eng::Director::getInstance()->getScheduler()->unschedule(this, &ImageAsyncLoader::loadImageCallBack);
}
