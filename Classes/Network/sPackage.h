#pragma once
// A unit of bytes in a socket client's queues, and the reader's buffer of received bytes not yet cut
// into frames. Consumed bytes are skipped by an offset and compacted now and then, so cutting many
// small frames out of one large read stays linear.
#include <cstddef>
#include <vector>

struct sPackage {
    sPackage() = default;
    sPackage(const char* from, int count) : bytes(from, from + count) {}

    void append(const std::vector<char>& more, int count);
    void append(const char* more, int count);
    // Moves out.frameLength bytes from the front to the end of out; false when fewer are here.
    bool split(sPackage& out);
    void clear();

    const char* data() const { return bytes.data() + start; }
    int size() const { return static_cast<int>(bytes.size() - start); }

    int frameLength = 0;

  private:
    std::vector<char> bytes;
    size_t start = 0;
};
