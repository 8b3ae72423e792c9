#pragma once
// One guarded HTTP GET of a URL into a file, shared by the downloaders: only http and https (redirects
// too), a size cap, connect and low-speed time-outs, a status outside 2xx is a failure, and the bytes go
// to a temporary name that replaces the target only on success and is removed on failure.
#include <string>

class FileTransfer {
  public:
    static constexpr long long kMaxFileBytes = 16LL * 1024 * 1024;

    // True when the file at path is the complete body of a 2xx answer.
    static bool fetch(const std::string& url, const std::string& path);
    static bool isAllowedUrl(const std::string& url);
    // Time-outs of every later transfer, in seconds (connect; below one byte a second for that long).
    static void setTimeouts(long connectSeconds, long lowSpeedSeconds);
};
