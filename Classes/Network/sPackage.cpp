/*
 * Queues bytes behind a read offset: append adds at the end, and split takes a frame off the front
 * by moving the offset.
 */
#include "Network/sPackage.h"

#include <algorithm>

void sPackage::append(const std::vector<char>& more, int count) {
    append(more.data(), std::min(count, static_cast<int>(more.size())));
}

void sPackage::append(const char* more, int count) {
    if (count <= 0) return;
    // Erasing waits until half the buffer is consumed: with start at 600 of 1000 bytes, the 400
    // left move to the front.
    if (start > 0 && start >= bytes.size() / 2) {
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(start));
        start = 0;
    }
    bytes.insert(bytes.end(), more, more + count);
}

bool sPackage::split(sPackage& out) {
    // The caller sets out.frameLength beforehand; an incomplete frame leaves both packages
    // unchanged.
    if (out.frameLength < 0 || size() < out.frameLength) return false;
    out.append(data(), out.frameLength);
    start += static_cast<size_t>(out.frameLength);
    if (start == bytes.size()) clear();
    return true;
}

void sPackage::clear() {
    bytes.clear();
    start = 0;
}
