// Decoding a stream of 100,000 mixed frames (three plain to one compressed), cut as the reader thread
// cuts them and decoded as the dispatch decodes them, against a plain copy of the same bytes and
// against a bare inflate of the compressed payloads.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>
#include <vector>

#include "Network/SocketClient.h"
#include "Network/packet/PacketFactory.h"

namespace {

// Every fourth frame is compressed, so this gives 75,000 plain frames and 25,000 compressed ones.
constexpr int kFrames = 100000;

struct Stream {
    std::vector<char> bytes;
    std::vector<std::vector<char>> compressed;  // payloads of the compressed frames
    size_t inflatedTotal = 0;
};

// Writes a three-byte header, then the payload: a flag byte that tells compressed from plain, then
// the length, high byte first. A 300-byte payload has length bytes 0x01 and 0x2C. Two bytes limit
// a payload to 65535, and for a compressed frame the length is the deflated one.
void putFrame(std::vector<char>& out, const std::vector<char>& payload, bool compressed) {
    out.push_back(static_cast<char>(compressed ? 0xB0 : 0x90));
    out.push_back(static_cast<char>(payload.size() >> 8));
    out.push_back(static_cast<char>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
}

// Built on the first call and then shared by the three benchmarks, which call it before their
// timed loops so that generation is not measured.
const Stream& stream() {
    static Stream s = [] {
        Stream st;
        for (int i = 0; i < kFrames; ++i) {
            // The two middle bytes carry the low 16 bits of the frame index, so they repeat after
            // 65536 frames: 70000 is stored as 4464.
            std::vector<char> payload = {1, static_cast<char>(i >> 8), static_cast<char>(i), 0};
            const bool compressed = i % 4 == 3;
            // Plain bodies run from 24 to 62 bytes; the remainder 39 falls only on compressed
            // frames, which take 600.
            const size_t body = compressed ? 600 : 24 + i % 40;
            for (size_t k = 0; k < body; ++k) payload.push_back(static_cast<char>('a' + (k * 7 + i) % 26));
            if (compressed) {
                // n goes in as the buffer's capacity and comes back as the deflated size, so the
                // vector is cut to it before framing; otherwise unused tail bytes would be sent as
                // payload.
                uLongf n = compressBound(payload.size());
                std::vector<char> z(n);
                compress2(reinterpret_cast<Bytef*>(z.data()), &n,
                          reinterpret_cast<const Bytef*>(payload.data()), payload.size(),
                          Z_DEFAULT_COMPRESSION);
                z.resize(n);
                // Counts the four leading bytes too: 604 a frame, 15,100,000 in all.
                st.inflatedTotal += payload.size();
                putFrame(st.bytes, z, true);
                st.compressed.push_back(std::move(z));
            } else {
                putFrame(st.bytes, payload, false);
            }
        }
        return st;
    }();
    return s;
}

void BM_DecodeMixedStream(benchmark::State& state) {
    const Stream& s = stream();
    for (auto _ : state) {
        sPackage buffer;
        std::vector<sPackage> frames;
        size_t decoded = 0;
        // The chunk size ignores frame borders, so a frame can be split between two chunks. The
        // buffer therefore lives outside this loop, and the last chunk may be shorter.
        for (size_t at = 0; at < s.bytes.size(); at += SocketClient::kReadBytes) {
            const size_t n = std::min<size_t>(SocketClient::kReadBytes, s.bytes.size() - at);
            buffer.append(s.bytes.data() + at, static_cast<int>(n));
            SocketClient::cutFrames(buffer, frames);
            for (const sPackage& f : frames)
                decoded += PacketFactory::analyzeData(f.data(), f.size()) != nullptr;
            frames.clear();
        }
        // The total must match exactly, so a lost frame, a failed decode or a frame counted twice
        // all end in an error.
        if (decoded != kFrames) state.SkipWithError("a frame did not decode");
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes.size()));
}
BENCHMARK(BM_DecodeMixedStream)->Unit(benchmark::kMillisecond);

void BM_MemcpyBaseline(benchmark::State& state) {
    const Stream& s = stream();
    std::vector<char> copy(s.bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), s.bytes.data(), s.bytes.size());
        // Makes the compiler assume the copy is read, so it cannot drop the memcpy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes.size()));
}
BENCHMARK(BM_MemcpyBaseline)->Unit(benchmark::kMillisecond);

void BM_BareInflateOfCompressedFrames(benchmark::State& state) {
    const Stream& s = stream();
    std::vector<char> out(4096);
    for (auto _ : state) {
        size_t total = 0;
        for (const auto& z : s.compressed) {
            // uncompress overwrites n with the inflated length, so the capacity is set again for
            // each payload. 4096 is ample for 604 bytes.
            uLongf n = out.size();
            uncompress(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(z.data()),
                       z.size());
            total += n;
        }
        if (total != s.inflatedTotal) state.SkipWithError("inflate mismatch");
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BareInflateOfCompressedFrames)->Unit(benchmark::kMillisecond);

}  // namespace
