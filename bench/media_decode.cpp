// Picture decoding throughput: a 512 x 512 PNG (a texture pack page) and JPEG (a downloaded
// picture), from memory, in bytes of input per second.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "engine/image/Image.h"

namespace {

// Both encoders, the pixel generator and the pixel rate use this side, so a new value changes them
// all together, but the benchmark names would still say 512.
constexpr int kSide = 512;

// Returns RGBA rows, four bytes a pixel. The fixed seed gives the PNG and the JPEG the same
// picture on every run, which keeps timings comparable.
std::vector<uint8_t> pixels() {
    std::vector<uint8_t> px(static_cast<size_t>(kSide) * kSide * 4);
    std::mt19937 rng(3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * kSide + x) * 4];
            // Smooth areas with some noise, like game art.
            p[0] = static_cast<uint8_t>(x / 2);
            p[1] = static_cast<uint8_t>(y / 2);
            // The mask keeps the low byte: x = 300, y = 0 gives 300 & 255 = 44. The halved
            // coordinates above need no mask, as 511 / 2 is 255.
            p[2] = static_cast<uint8_t>((x ^ y) & 0xFF);
            // About one pixel in four is fully transparent and the rest opaque; the colour bytes
            // stay as they are either way.
            p[3] = static_cast<uint8_t>(rng() % 4 == 0 ? 0 : 255);
        }
    return px;
}

std::vector<uint8_t> pngBytes() {
    eng::Image img(kSide, kSide, pixels());
    const char* path = "/tmp/bench_media_decode.png";
    img.saveToPng(path);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path);
    return bytes;
}

std::vector<uint8_t> jpegBytes() {
    std::vector<uint8_t> px = pixels();
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    // Starting from null and zero makes jpeg_mem_dest allocate the buffer itself, so this function
    // owns it: the bytes are copied out first and the buffer is then released with free.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = kSide;
    c.image_height = kSide;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that must be set before; they also reset the
    // quality, so the quality call has to follow.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 85, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(kSide * 3);
    // jpeg_write_scanlines advances next_scanline, which is why the loop has no counter of its
    // own.
    while (c.next_scanline < c.image_height) {
        // Drops alpha while packing: pixel 2 of a row moves from bytes 8 to 10 of the RGBA row to
        // bytes 6 to 8 here.
        for (int x = 0; x < kSide; ++x)
            for (int k = 0; k < 3; ++k)
                row[x * 3 + k] = px[(static_cast<size_t>(c.next_scanline) * kSide + x) * 4 + k];
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&c);
    free(out);
    return bytes;
}

void decode(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    for (auto _ : state) {
        eng::Image img;
        if (!img.initWithImageData(bytes.data(), bytes.size())) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(img.getData().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    // The count is for one iteration, 262144 pixels; the flag makes the library multiply it by the
    // iterations and divide by the time.
    state.counters["pixels_per_s"] =
        benchmark::Counter(static_cast<double>(kSide) * kSide, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DecodePng512(benchmark::State& state) {
    decode(state, pngBytes());
}
BENCHMARK(BM_DecodePng512)->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg512(benchmark::State& state) {
    decode(state, jpegBytes());
}
BENCHMARK(BM_DecodeJpeg512)->Unit(benchmark::kMillisecond);

}  // namespace
