#pragma once
// HTTP over libcurl. Only http and https are spoken, redirects included, so an answer can never make
// the game read a local file; answers beyond the size cap and silent peers are cut off.
#include <string>

#include "engine/http/HttpTransport.h"

namespace eng {

class CurlTransport : public HttpTransport {
  public:
    CurlTransport();
    ~CurlTransport() override;
    void perform(Exchange& exchange) override;

    // Percent-encodes what a URL may not hold (blanks, controls, bytes above 0x7F and the unsafe
    // marks); everything else, reserved characters and existing escapes included, is kept.
    static std::string encodeUrl(const std::string& url);
    // True for http:// and https:// URLs (scheme case-insensitive).
    static bool isAllowedScheme(const std::string& url);
    // The errors both transports give for a refused scheme and an answer over the cap.
    static constexpr const char* kRefusedScheme = "only http and https URLs are fetched";
    static std::string tooLargeError(size_t maxBytes) {
        return "answer larger than " + std::to_string(maxBytes) + " bytes";
    }
};

}  // namespace eng
