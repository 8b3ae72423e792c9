#pragma once
// The pending-request record of the file downloader (and of the image loader, which keeps the same
// record in its own queues), and the record of a finished download.
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace eng {
class Node;
}

// A member operation of the target, called with (node, data) on the main thread.
using DownloadSelector = void (eng::Ref::*)(eng::Node*, void*);

struct _AsyncStruct {
    std::string source;      // the URL (the image loader: the path asked for)
    std::string targetPath;  // where the file is stored (the image loader: the full path found)
    // Kept while the request is pending. The record is made and freed on the main thread and only
    // moved on the worker, so the reference is taken and let go there.
    eng::RefPtr<eng::Ref> target;
    DownloadSelector callback = nullptr;
    int pixelFormat = 0;  // image loader only
};

struct _FileInfo {
    std::unique_ptr<_AsyncStruct> request;
    int failed = 1;  // 0 when the file was stored
};
