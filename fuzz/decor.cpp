// The map decor file from outside bytes.
#include <cstddef>
#include <cstdint>

#include "Game/GleedLoader.h"
#include "engine/base/Log.h"

// Swaps the log sink for an empty one on the first call only, then has a fresh loader parse the
// input, list every layer's items and run its check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet =
        (eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {}), true);
    (void)quiet;
    GleedLoader loader(1.0f);
    loader.parse(reinterpret_cast<const char*>(data), size);
    for (int i = 0; i < loader.getNumberOfLayer(); ++i) loader.getListItemOfLayer(i);
    loader.check();
    return 0;
}
