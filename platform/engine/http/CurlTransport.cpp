/*
 * Performs one blocking HTTP exchange with libcurl on the calling thread. The scheme check and the
 * cancel check come first, then a fresh curl handle is set up for the transfer and released at the
 * end. During the transfer onData collects the answer while onProgress watches for shutdown and
 * silence; both share a Progress on perform's stack. A callback can stop libcurl just by its
 * return value, so it leaves the reason in that struct, from which perform picks the error text.
 */
#include "engine/http/CurlTransport.h"

#include <curl/curl.h>

#include <chrono>
#include <cstring>
#include <mutex>

#include "engine/base/Log.h"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

// Lives on perform's stack, so it is valid only while curl_easy_perform runs. The two flags tell
// perform why a callback stopped the transfer.
struct Progress {
    HttpTransport::Exchange* exchange;
    CURL* curl;
    curl_off_t lastBytes = 0;
    Clock::time_point lastActivity = Clock::now();
    bool overflow = false;
    bool timedOut = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* p = static_cast<Progress*>(user);
    size_t n = size * count;
    std::vector<char>& answer = p->exchange->answer;
    // A cap of 0 means no cap. With a cap of 10 and 8 bytes held, 2 more are accepted (10 is not
    // over 10), while 3 more stop the transfer.
    if (p->exchange->maxBytes && answer.size() + n > p->exchange->maxBytes) {
        p->overflow = true;
        return 0;  // makes libcurl stop with a write error
    }
    answer.insert(answer.end(), data, data + n);
    p->lastActivity = Clock::now();
    return n;
}

// Enforces the read time-out: the longest wait for the next bytes once the connection is up.
int onProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto* p = static_cast<Progress*>(user);
    // Any non-zero return makes libcurl abort, which is how a client shutting down ends a transfer
    // under way.
    if (p->exchange->cancelled && p->exchange->cancelled->load()) return 1;
    curl_off_t connectTime = 0;
    curl_easy_getinfo(p->curl, CURLINFO_CONNECT_TIME_T, &connectTime);
    Clock::time_point now = Clock::now();
    // Until the connection is up the connect time reads 0 and the silence clock is restarted on
    // each call, so slow connecting counts against the connect time-out alone. Uploaded bytes
    // count as activity too, so a long POST is not taken for silence.
    if (connectTime == 0 || downloaded + uploaded != p->lastBytes) {
        p->lastBytes = downloaded + uploaded;
        p->lastActivity = now;
        return 0;
    }
    long limit = p->exchange->readTimeoutMs;
    // A limit of 0 or less switches the read time-out off. With 30000, a peer silent for over 30
    // seconds is dropped at the next progress call.
    if (limit > 0 && now - p->lastActivity > std::chrono::milliseconds(limit)) {
        p->timedOut = true;
        return 1;
    }
    return 0;
}

void globalInit() {
    // The flag is shared by all transports, so libcurl's process-wide set-up runs once even when
    // several are constructed, possibly on different threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlTransport::CurlTransport() {
    globalInit();
}
CurlTransport::~CurlTransport() = default;

bool CurlTransport::isAllowedScheme(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        return strncasecmp(url.c_str(), prefix, std::strlen(prefix)) == 0;
    };
    return startsWith("http://") || startsWith("https://");
}

std::string CurlTransport::encodeUrl(const std::string& url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : url) {
        // The range tests come first for a reason: strchr would also match a NUL byte against the
        // terminator of its list. A blank (0x20) becomes "%20"; '%' is not in the list, so an
        // existing "%20" is not escaped twice.
        bool unsafe = c <= 0x20 || c >= 0x7F || std::strchr("\"<>\\^`{|}", c) != nullptr;
        if (unsafe) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void CurlTransport::perform(Exchange& ex) {
    ex.completed = false;
    ex.status = 0;
    ex.answer.clear();
    if (!isAllowedScheme(ex.url)) {
        ex.error = kRefusedScheme;
        logLevel(LogLevel::Error, "http", "refused %s: %s", ex.url.c_str(), ex.error.c_str());
        return;
    }
    if (ex.cancelled && ex.cancelled->load()) {
        ex.error = "cancelled";
        return;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        ex.error = "cannot start a transfer";
        return;
    }
    std::string url = encodeUrl(ex.url);
    // libcurl keeps pointers to this buffer, the progress struct, the header list and the POST
    // body instead of copying them, so they all have to outlive curl_easy_perform.
    char errorText[CURL_ERROR_SIZE] = {0};
    Progress progress{&ex, curl};
    curl_slist* headers = nullptr;
    for (const std::string& h : ex.headers) headers = curl_slist_append(headers, h.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its time-outs, which does not suit a transfer on a
    // worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &progress);
    // libcurl leaves the progress callback off by default; without this line neither cancelling
    // nor the read time-out would work.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
    if (ex.connectTimeoutMs > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ex.connectTimeoutMs);
    // Refuses an answer whose announced length is over the cap before its body arrives; onData
    // catches those that announce none.
    if (ex.maxBytes) curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(ex.maxBytes));
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (ex.post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(ex.body.size()));
        // A null pointer here would make libcurl ask a read callback for the body, and data() of
        // an empty vector may be null.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, ex.body.empty() ? "" : ex.body.data());
    }

    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &ex.status);
    if (code == CURLE_OK) {
        ex.completed = true;
    } else {
        // A failed transfer hands on no partial body, though status may already hold the code the
        // server sent.
        ex.answer.clear();
        // The flags are looked at before libcurl's own text, which would speak merely of a write
        // error or an aborted callback.
        if (progress.overflow || code == CURLE_FILESIZE_EXCEEDED) {
            ex.error = tooLargeError(ex.maxBytes);
        } else if (progress.timedOut) {
            ex.error = "read timed out after " + std::to_string(ex.readTimeoutMs) + " ms";
        } else {
            ex.error = errorText[0] ? errorText : curl_easy_strerror(code);
        }
        logLevel(LogLevel::Error, "http", "%s failed: %s", ex.url.c_str(), ex.error.c_str());
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

}  // namespace eng
