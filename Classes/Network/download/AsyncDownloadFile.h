#pragma once
// Downloads a file from an http or https URL to a path on a worker thread and reports the outcome on
// the main thread, one result per frame, to a member operation of the object that asked:
// callback(null, _FileInfo*). The record is freed once the callback returns. A download is good only
// when failed is 0; then the file at the request's target path is complete.
//
// The transfer is guarded: only http and https (redirects too), a size cap, connect and low-speed
// time-outs, a status outside 2xx is a failure, and the file is written under a temporary name that
// is renamed over the target only on success (removed on failure).
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Network/download/AsyncStruct.h"

class AsyncDownloadFile : public eng::Ref {
public:
    static constexpr long long kMaxFileBytes = 16LL * 1024 * 1024;

    static AsyncDownloadFile* shared();
    static void purgeShared();

    void downloadFileAsync(const char* url, const char* pathStore, eng::Ref* target, DownloadSelector callback);
    void loadFileCallBack(float dt);

    // A file name for a cached download: a hash of the URL, never text from the server itself.
    static std::string cacheFileName(const std::string& url, const std::string& extension);
    static bool isAllowedUrl(const std::string& url);
    // Time-outs of every later transfer, in seconds (connect; below one byte a second for that long).
    static void setTimeouts(long connectSeconds, long lowSpeedSeconds);

    // Requests queued and not yet reported.
    int pendingCount() const { return pending; }

private:
    AsyncDownloadFile() = default;
    ~AsyncDownloadFile() override;

    void startWorker();
    void stopWorker();
    void workerLoop();
    static int transfer(const _AsyncStruct& request);

    std::deque<std::unique_ptr<_AsyncStruct>> requests;
    std::deque<std::unique_ptr<_FileInfo>> results;
    std::mutex requestMutex;
    std::mutex resultMutex;
    std::condition_variable wake;
    std::thread worker;
    bool quit = false;
    int pending = 0;
};
