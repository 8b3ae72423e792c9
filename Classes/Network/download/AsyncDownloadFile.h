#pragma once
// Downloads a file from an http or https URL to a path on a worker thread and reports the outcome on
// the main thread, one result per frame, to a member operation of the object that asked:
// callback(null, _FileInfo*). The record is freed once the callback returns. A download is good only
// when failed is 0; then the file at the request's target path is complete.
//
// The transfer is guarded as FileTransfer says: http and https only, capped, with time-outs, and the
// target replaced only by a complete 2xx body.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Network/download/AsyncStruct.h"

class AsyncDownloadFile : public eng::Ref {
  public:
    static AsyncDownloadFile* shared();
    static void purgeShared();

    void downloadFileAsync(const char* url, const char* pathStore, eng::Ref* target,
                           DownloadSelector callback);
    void loadFileCallBack(float dt);

    // A file name for a cached download: a hash of the URL, never text from the server itself.
    static std::string cacheFileName(const std::string& url, const std::string& extension);

    // Requests queued and not yet reported.
    int pendingCount() const { return pending; }

  private:
    AsyncDownloadFile() = default;
    ~AsyncDownloadFile() override;

    void startWorker();
    void stopWorker();
    void workerLoop();

    std::deque<std::unique_ptr<_AsyncStruct>> requests;
    std::deque<std::unique_ptr<_FileInfo>> results;
    std::mutex requestMutex;
    std::mutex resultMutex;
    std::condition_variable wake;
    std::thread worker;
    bool quit = false;
    int pending = 0;
};
