/*
 * Runs downloads one at a time on a thread that lives as long as the singleton. downloadFile
 * queues an item and wakes workerLoop, which fetches it and then calls the handler on that same
 * thread. One mutex guards both the queue and quit.
 */
#include "Network/download/CDownloadFile.h"

#include "Network/download/FileTransfer.h"
#include "engine/base/Log.h"

namespace {
CDownloadFile* instance = nullptr;
}

CDownloadFile* CDownloadFile::shared() {
    if (!instance) instance = new CDownloadFile();
    return instance;
}

void CDownloadFile::purge() {
    delete instance;
    instance = nullptr;
}

// worker is the last member declared, so the mutex, queue and flag exist before the thread starts
// to use them.
CDownloadFile::CDownloadFile() : worker(&CDownloadFile::workerLoop, this) {}

CDownloadFile::~CDownloadFile() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        quit = true;
    }
    wake.notify_all();
    worker.join();
}

void CDownloadFile::downloadFile(const std::string& url, const std::string& path, IDownloadHandler* handler) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        items.push_back(std::make_unique<DownloadItem>(DownloadItem{url, path, handler}));
    }
    wake.notify_one();
}

void CDownloadFile::workerLoop() {
    for (;;) {
        std::unique_ptr<DownloadItem> item;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [&] { return quit || !items.empty(); });
            // quit is tested before the queue, so items still waiting are dropped without a
            // handler call.
            if (quit) return;
            item = std::move(items.front());
            items.pop_front();
        }
        const bool stored = FileTransfer::fetch(item->url, item->path);
        if (!stored) eng::log("Cannot download file, Error:%d", DOWNLOAD_FAILED);
        // The handler is not owned and must outlive this call; the mutex is free here, so it may
        // queue more.
        if (item->handler)
            item->handler->onFinishDownload(stored ? DOWNLOAD_SUCCESS : DOWNLOAD_FAILED, item->url,
                                            item->path);
    }
}
