// The server configuration answer: any bytes are either applied whole or refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Preloader.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        utility = new Utility();
        eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)ready;
    bool maintenance = false;
    std::string text;
    Preloader::applyMaintainAnswer(std::string(reinterpret_cast<const char*>(data), size), maintenance, text);
    return 0;
}
