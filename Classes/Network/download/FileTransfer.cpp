/*
 * Downloads a URL into a file beside the target and renames it over the target once the transfer,
 * the status and the close have all succeeded. fetch blocks its caller until curl is done, and
 * curl hands the body piece by piece to writeToFile, with Sink carrying the open file and the byte
 * count between calls. The time-outs are shared by all transfers and read at the start of each.
 */
#include "Network/download/FileTransfer.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace {
// Atomic because setTimeouts may run while a worker thread is reading them in fetch.
std::atomic<long> connectTimeout{10};
std::atomic<long> lowSpeedTime{20};

struct Sink {
    FILE* file = nullptr;
    long long written = 0;
};

size_t writeToFile(char* data, size_t size, size_t count, void* user) {
    Sink* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // Returning less than it was given makes curl abort. This also stops a body whose length was
    // not announced: with 16777000 bytes written, a piece of 216 still fits and one of 217 does
    // not.
    if (sink->written + static_cast<long long>(n) > FileTransfer::kMaxFileBytes) return 0;  // aborts
    const size_t put = std::fwrite(data, 1, n, sink->file);
    sink->written += static_cast<long long>(put);
    return put;
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    // Only s is lowered, so prefix must be in lower case.
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool FileTransfer::isAllowedUrl(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

void FileTransfer::setTimeouts(long connectSeconds, long lowSpeedSeconds) {
    connectTimeout = connectSeconds;
    lowSpeedTime = lowSpeedSeconds;
}

bool FileTransfer::fetch(const std::string& url, const std::string& path) {
    if (!isAllowedUrl(url)) {
        eng::log("download: refused a URL that is neither http nor https");
        return false;
    }
    const std::string partial = path + ".part";
    Sink sink;
    sink.file = std::fopen(partial.c_str(), "wb");
    if (!sink.file) return false;
    CURL* curl = curl_easy_init();
    if (!curl) {
        std::fclose(sink.file);
        std::remove(partial.c_str());
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for time-outs, which do not suit transfers on worker threads.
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
    // Closing flushes the last buffered bytes, so a full disk may show only here.
    const bool closed = std::fclose(sink.file) == 0;
    // curl reports CURLE_OK for a 404 too, so the status is checked as well.
    const bool good = rc == CURLE_OK && status >= 200 && status < 300 && closed;
    if (good && std::rename(partial.c_str(), path.c_str()) == 0) return true;
    if (rc != CURLE_OK)
        eng::log("download: download failed (%s)", curl_easy_strerror(rc));
    else if (!good)
        eng::log("download: download failed with HTTP status %ld", status);
    std::remove(partial.c_str());
    return false;
}
