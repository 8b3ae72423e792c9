// Property-list reader: any bytes give a value or a logged null, never a crash.
#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/sprite/PlistValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    eng::PlistValue v = eng::PlistValue::parse(reinterpret_cast<const char*>(data), size);
    // Walk what was read the way the frame-list reader does.
    for (const auto& entry : v["frames"].asDict()) {
        (void)entry.second["frame"].asString();
        (void)entry.second["rotated"].asBool();
        (void)entry.second["x"].asFloat();
    }
    (void)v["metadata"]["format"].asInt();
    return 0;
}
