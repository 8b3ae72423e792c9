#pragma once
// The outcome callback of the queue-and-handler downloader.
#include <string>

enum DownloadResult { DOWNLOAD_SUCCESS = 0, DOWNLOAD_FAILED = 1 };

class IDownloadHandler {
  public:
    virtual ~IDownloadHandler() = default;
    // Called on the downloader's worker thread.
    virtual void onFinishDownload(DownloadResult result, const std::string& url, const std::string& path) = 0;
};
