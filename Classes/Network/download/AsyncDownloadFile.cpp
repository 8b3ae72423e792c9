/*
 * Passes each download from the calling thread to one worker and back through two queues, each
 * under its own mutex. downloadFileAsync queues a request and wakes the worker, workerLoop fetches
 * it and queues the outcome, and loadFileCallBack, scheduled while anything is pending, hands one
 * outcome per call to the target. pending has no lock, so requests must come from the thread that
 * runs the scheduler.
 */
#include "Network/download/AsyncDownloadFile.h"

#include <cctype>
#include <cstdio>

#include "Network/download/FileTransfer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

namespace {
AsyncDownloadFile* instance = nullptr;
}  // namespace

AsyncDownloadFile* AsyncDownloadFile::shared() {
    if (!instance) instance = new AsyncDownloadFile();
    return instance;
}

void AsyncDownloadFile::purgeShared() {
    if (!instance) return;
    AsyncDownloadFile* d = instance;
    instance = nullptr;
    // Unscheduled before the release, so that no later tick calls into a freed object.
    eng::Director::getInstance()->getScheduler()->unschedule(d, &AsyncDownloadFile::loadFileCallBack);
    d->release();
}

AsyncDownloadFile::~AsyncDownloadFile() {
    // Results nobody will report go with the queues, and let go of their targets.
    stopWorker();
}

std::string AsyncDownloadFile::cacheFileName(const std::string& url, const std::string& extension) {
    unsigned long long h = 1469598103934665603ULL;  // FNV-1a
    for (unsigned char c : url) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", h);
    std::string ext;
    // Dots and slashes are left out, so the extension cannot change the directory: "../png"
    // becomes "png", and the name is 16 hex digits, a dot and png.
    for (char c : extension)
        if (std::isalnum(static_cast<unsigned char>(c))) ext += c;
    return ext.empty() ? name : std::string(name) + "." + ext;
}

void AsyncDownloadFile::downloadFileAsync(const char* url, const char* pathStore, eng::Ref* target,
                                          DownloadSelector callback) {
    if (url == nullptr) {
        eng::log("AsyncDownloadFile: url MUST not be NULL");
        return;
    }
    if (pathStore == nullptr) {
        eng::log("AsyncDownloadFile: pathStore MUST not be NULL");
        return;
    }
    startWorker();
    // Only the first outstanding request schedules the callback; later ones share it.
    if (pending == 0)
        eng::Director::getInstance()->getScheduler()->schedule(this, &AsyncDownloadFile::loadFileCallBack,
                                                               0.0f, false);
    ++pending;
    auto request = std::make_unique<_AsyncStruct>();
    request->source = url;
    request->targetPath = pathStore;
    request->target = target;
    request->callback = callback;
    {
        std::lock_guard<std::mutex> lock(requestMutex);
        requests.push_back(std::move(request));
    }
    wake.notify_one();
}

void AsyncDownloadFile::startWorker() {
    // A started thread stays joinable until stopWorker joins it, so there is one worker at a time.
    if (worker.joinable()) return;
    quit = false;
    worker = std::thread(&AsyncDownloadFile::workerLoop, this);
}

void AsyncDownloadFile::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(requestMutex);
        quit = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
}

void AsyncDownloadFile::workerLoop() {
    for (;;) {
        std::unique_ptr<_AsyncStruct> request;
        {
            std::unique_lock<std::mutex> lock(requestMutex);
            wake.wait(lock, [&] { return quit || !requests.empty(); });
            // quit alone does not end the loop: with three requests queued, stopWorker waits until
            // all three have been fetched.
            if (requests.empty()) return;  // quit, with nothing left to do
            request = std::move(requests.front());
            requests.pop_front();
        }
        auto info = std::make_unique<_FileInfo>();
        // Neither mutex is held during the transfer, so a slow server does not block the thread
        // that queues requests and collects results.
        info->failed = FileTransfer::fetch(request->source, request->targetPath) ? 0 : 1;
        info->request = std::move(request);
        std::lock_guard<std::mutex> lock(resultMutex);
        results.push_back(std::move(info));
    }
}

void AsyncDownloadFile::loadFileCallBack(float) {
    std::unique_ptr<_FileInfo> info;
    {
        std::lock_guard<std::mutex> lock(resultMutex);
        if (results.empty()) return;
        info = std::move(results.front());
        results.pop_front();
    }
    _AsyncStruct* request = info->request.get();
    if (request->target && request->callback)
        (request->target.get()->*(request->callback))(nullptr, info.get());
    info.reset();
    // Lowered only after the callback: if the last one asks for another file, pending goes from 1
    // to 2 and back to 1 here, and the schedule stays.
    if (--pending == 0)
        eng::Director::getInstance()->getScheduler()->unschedule(this, &AsyncDownloadFile::loadFileCallBack);
}
