#pragma once
// Decodes pictures on one worker thread (scrambled pictures included) and turns them into textures
// on the main thread, one per frame, each stored in the engine's texture cache under its full path.
// The completion callback runs on the main thread; it also runs when a picture cannot be decoded,
// so that nothing waits forever, and the texture cache then simply lacks the picture.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "SingletonBase.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/image/Image.h"

using ImageLoadedCallback = void (eng::Ref::*)();

class ImageAsyncLoader : public eng::Ref, public SingletonBase {
  public:
    static ImageAsyncLoader* shared();
    void destroy() override;

    template <class T>
    void loadImageAsync(const char* path, int pixelFormat, T* target, void (T::*callback)()) {
        loadImageAsync(path, pixelFormat, static_cast<eng::Ref*>(target),
                       static_cast<ImageLoadedCallback>(callback));
    }
    void loadImageAsync(const char* path, int pixelFormat, eng::Ref* target, ImageLoadedCallback callback);
    // The per-frame step on the main thread.
    void loadImageCallBack(float dt);

    int getPendingCount() const { return pendingCount; }

  private:
    // A request is made and ended on the main thread; the worker only moves it, so the reference to
    // its target is taken and let go there (the engine's counts are not thread-safe).
    struct Request {
        std::string source;
        std::string fullPath;
        eng::RefPtr<eng::Ref> target;
        ImageLoadedCallback callback = nullptr;
        int pixelFormat = 0;
        bool scrambled = false;
    };
    struct Result {
        Request request;
        std::unique_ptr<eng::Image> image;  // null when the picture could not be decoded
        eng::Image::Format decoder = eng::Image::Format::Unknown;
    };

    ImageAsyncLoader() = default;
    ~ImageAsyncLoader() override;
    void startWorker();
    void workerLoop();
    static std::unique_ptr<eng::Image> decode(const Request& request, eng::Image::Format& decoder);

    std::mutex requestMutex;
    std::condition_variable requestSignal;
    std::deque<Request> requests;
    bool quit = false;
    std::mutex resultMutex;
    std::deque<Result> results;
    std::thread worker;
    int pendingCount = 0;  // main thread only

    static ImageAsyncLoader* instance;
};
