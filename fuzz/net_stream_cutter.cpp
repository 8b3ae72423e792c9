// Stream cutter: any bytes arriving in reads of any sizes (the first byte picks them). The frames cut
// must be exactly the stream's bytes in order, each of the size its head announces.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Network/SocketClient.h"
#include "Network/packet/PacketFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t readSize = 1 + data[0] % 64;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const size_t count = size - 1;
    sPackage stream;
    std::vector<sPackage> frames;
    size_t fed = 0;
    bool usable = true;
    while (fed < count && usable) {
        const size_t n = count - fed < readSize ? count - fed : readSize;
        stream.append(bytes + fed, static_cast<int>(n));
        fed += n;
        usable = SocketClient::cutFrames(stream, frames);
    }
    size_t at = 0;
    for (const sPackage& f : frames) {
        if (f.size() != f.frameLength || at + f.size() > count) std::abort();
        if (PacketFactory::getValidSize(f.data(), f.size()) != f.size()) std::abort();
        if (std::memcmp(f.data(), bytes + at, static_cast<size_t>(f.size())) != 0) std::abort();
        at += static_cast<size_t>(f.size());
    }
    if (usable && at + static_cast<size_t>(stream.size()) != fed) std::abort();
    return 0;
}
