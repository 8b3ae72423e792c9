#include "Network/download/AsyncDownloadFile.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

namespace {
AsyncDownloadFile* instance = nullptr;
std::atomic<long> connectTimeout{10};
std::atomic<long> lowSpeedTime{20};

struct Sink {
    FILE* file = nullptr;
    long long written = 0;
};

size_t writeToFile(char* data, size_t size, size_t count, void* user) {
    Sink* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->written + static_cast<long long>(n) > AsyncDownloadFile::kMaxFileBytes) return 0;  // aborts
    const size_t put = std::fwrite(data, 1, n, sink->file);
    sink->written += static_cast<long long>(put);
    return put;
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

AsyncDownloadFile* AsyncDownloadFile::shared() {
    if (!instance) instance = new AsyncDownloadFile();
    return instance;
}

void AsyncDownloadFile::purgeShared() {
    if (!instance) return;
    AsyncDownloadFile* d = instance;
    instance = nullptr;
    eng::Director::getInstance()->getScheduler()->unschedule(d, &AsyncDownloadFile::loadFileCallBack);
    d->release();
}

AsyncDownloadFile::~AsyncDownloadFile() {
    stopWorker();
    // Results nobody will report: let go of their targets.
    for (auto& info : results)
        if (info->request && info->request->target) info->request->target->release();
    for (auto& request : requests)
        if (request->target) request->target->release();
}

bool AsyncDownloadFile::isAllowedUrl(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

void AsyncDownloadFile::setTimeouts(long connectSeconds, long lowSpeedSeconds) {
    connectTimeout = connectSeconds;
    lowSpeedTime = lowSpeedSeconds;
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
    if (pending == 0)
        eng::Director::getInstance()->getScheduler()->schedule(this, &AsyncDownloadFile::loadFileCallBack, 0.0f,
                                                              false);
    ++pending;
    if (target) target->retain();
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
            if (requests.empty()) return;  // quit, with nothing left to do
            request = std::move(requests.front());
            requests.pop_front();
        }
        auto info = std::make_unique<_FileInfo>();
        info->failed = transfer(*request);
        info->request = std::move(request);
        std::lock_guard<std::mutex> lock(resultMutex);
        results.push_back(std::move(info));
    }
}

int AsyncDownloadFile::transfer(const _AsyncStruct& request) {
    if (!isAllowedUrl(request.source)) {
        eng::log("AsyncDownloadFile: refused a URL that is neither http nor https");
        return 1;
    }
    const std::string partial = request.targetPath + ".part";
    Sink sink;
    sink.file = std::fopen(partial.c_str(), "wb");
    if (!sink.file) return 1;
    CURL* curl = curl_easy_init();
    if (!curl) {
        std::fclose(sink.file);
        std::remove(partial.c_str());
        return 1;
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.source.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeout.load());
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, lowSpeedTime.load());
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxFileBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    const bool closed = std::fclose(sink.file) == 0;
    const bool good = rc == CURLE_OK && status >= 200 && status < 300 && closed;
    if (good && std::rename(partial.c_str(), request.targetPath.c_str()) == 0) return 0;
    if (rc != CURLE_OK)
        eng::log("AsyncDownloadFile: download failed (%s)", curl_easy_strerror(rc));
    else if (!good)
        eng::log("AsyncDownloadFile: download failed with HTTP status %ld", status);
    std::remove(partial.c_str());
    return 1;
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
    if (request->target && request->callback) (request->target->*(request->callback))(nullptr, info.get());
    if (request->target) request->target->release();
    info.reset();
    if (--pending == 0)
        eng::Director::getInstance()->getScheduler()->unschedule(this, &AsyncDownloadFile::loadFileCallBack);
}
