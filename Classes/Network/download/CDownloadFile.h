#pragma once
// The queue-and-handler downloader: one worker thread takes the queued items in order, downloads each
// as FileTransfer does and tells the item's handler. Nothing in the game makes it; the game's downloads
// go through AsyncDownloadFile.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Network/download/IDownloadHandler.h"

struct DownloadItem {
    std::string url;
    std::string path;
    IDownloadHandler* handler = nullptr;
};

class CDownloadFile {
  public:
    static CDownloadFile* shared();
    // Waits for the item under way, drops the rest and ends the worker.
    static void purge();

    void downloadFile(const std::string& url, const std::string& path, IDownloadHandler* handler);
    void checkToStartDownload() {}

  private:
    CDownloadFile();
    ~CDownloadFile();
    void workerLoop();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::unique_ptr<DownloadItem>> items;
    bool quit = false;
    std::thread worker;
};
