/*
 * The image tests build their pictures in memory, as a PNG written from generated pixels or a JPEG
 * made with libjpeg, and decode them again to compare size and pixels. Damaged copies of the same
 * bytes check that a failed decode leaves the image empty and logs a line. The pixel format tests
 * work on small arrays whose results can be worked out by hand, covering the packing to four bits
 * per channel and the multiplication of colour by alpha.
 */
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "engine/image/PixelFormat.h"
#include "engine_media/support/TempDir.h"
#include "support/LogCapture.h"

namespace {

std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Red follows x and green follows y, so swapped axes or a wrong row width show up in a comparison.
// Pixel (3, 2) becomes 48, 32, 200, 252. Red and green wrap around from index 16 on, which matters
// only for larger pictures than the 9 by 5 one compared pixel by pixel.
eng::Image gradient(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 16);
            p[1] = static_cast<uint8_t>(y * 16);
            p[2] = 200;
            p[3] = static_cast<uint8_t>(255 - x);
        }
    return eng::Image(w, h, px);
}

std::vector<uint8_t> encodeJpeg(int w, int h) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // libjpeg reports problems through this handler, so it must be in place before the compressor
    // is created.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = w;
    c.image_height = h;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    for (int i = 0; i < w; ++i) {
        row[i * 3] = 250;
        row[i * 3 + 1] = 10;
        row[i * 3 + 2] = 10;
    }
    // Writing a scanline advances next_scanline, which ends the loop after h rows. The same
    // reddish row serves for all of them.
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    // The buffer and its size are final only once compression has finished. The library allocated
    // the buffer with malloc and leaves it to the caller, hence the copy and the free() below.
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&c);
    free(out);
    return bytes;
}

TEST(Image, PngRoundTripKeepsEveryPixel) {
    TempDir dir;
    eng::Image src = gradient(9, 5);
    ASSERT_TRUE(src.saveToPng(dir.path("g.png")));
    std::vector<uint8_t> bytes = readAll(dir.path("g.png"));
    eng::Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(bytes.data(), bytes.size(), eng::Image::Format::Unknown));
    EXPECT_EQ(decoded.getWidth(), 9);
    EXPECT_EQ(decoded.getHeight(), 5);
    // Alpha is below 255 in all columns but the first, so this would fail if decoding multiplied
    // the colours by alpha.
    EXPECT_EQ(decoded.getData(), src.getData());
    eng::Image fromFile;
    ASSERT_TRUE(fromFile.initWithImageFile(dir.path("g.png")));
    EXPECT_EQ(fromFile.pixelAt(3, 2), src.pixelAt(3, 2));
}

TEST(Image, JpegDecodesToOpaqueRgba) {
    std::vector<uint8_t> bytes = encodeJpeg(16, 8);
    eng::Image img;
    // The bytes decide over a wrong hint taken from a file name.
    ASSERT_TRUE(img.initWithImageData(bytes.data(), bytes.size(), eng::Image::Format::Png));
    EXPECT_EQ(img.getWidth(), 16);
    EXPECT_EQ(img.getHeight(), 8);
    // The value holds red in the top byte, then green, blue and alpha in the lowest. JPEG is
    // lossy, so 250 and 10 are checked with some room, while alpha must be exactly 255.
    uint32_t p = img.pixelAt(5, 5);
    EXPECT_GT(p >> 24, 230u);
    EXPECT_LT((p >> 16) & 0xFF, 40u);
    EXPECT_EQ(p & 0xFF, 255u);
}

TEST(Image, MalformedDataFailsWithALogLineAndNoPixels) {
    TempDir dir;
    ASSERT_TRUE(gradient(20, 20).saveToPng(dir.path("g.png")));
    std::vector<uint8_t> png = readAll(dir.path("g.png"));
    std::vector<uint8_t> jpeg = encodeJpeg(32, 32);

    std::vector<std::vector<uint8_t>> cases;
    cases.emplace_back(png.begin(), png.begin() + png.size() / 2);  // truncated PNG
    cases.emplace_back(png.begin(), png.begin() + 8);               // signature only
    cases.emplace_back(jpeg.begin(), jpeg.begin() + 40);            // truncated JPEG
    cases.push_back({'h', 'e', 'l', 'l', 'o'});                     // not a picture
    std::vector<uint8_t> corrupt = png;                             // broken header checksum
    // A PNG has 8 signature bytes, then 4 for the chunk length and 4 for its type, so the width
    // lies at bytes 16 to 19 and the height starts at 20. Flipping that byte leaves the stored
    // checksum out of step with the header.
    corrupt[20] ^= 0xFF;
    cases.push_back(corrupt);
    std::vector<uint8_t> huge = png;  // width 2^31-1 in IHDR
    huge[16] = 0x7F;
    huge[17] = huge[18] = huge[19] = 0xFF;
    cases.push_back(huge);

    for (size_t i = 0; i < cases.size(); ++i) {
        // A fresh capture for each case, so a line logged for one cannot satisfy the check for the
        // next.
        testsupport::LogCapture log;
        eng::Image img;
        EXPECT_FALSE(img.initWithImageData(cases[i].data(), cases[i].size())) << "case " << i;
        EXPECT_TRUE(img.empty()) << "case " << i;
        EXPECT_EQ(img.getWidth(), 0) << "case " << i;
        EXPECT_FALSE(log.lines.empty()) << "case " << i;
    }
    eng::Image none;
    testsupport::LogCapture log;
    EXPECT_FALSE(none.initWithImageData(nullptr, 0));
    EXPECT_FALSE(none.initWithImageFile(dir.path("missing.png")));
}

// Each channel keeps its upper four bits, so 255, 128, 0, 255 become F, 8, 0, F. Reading back
// multiplies by 17, which turns 8 into 136 instead of 128; the second pixel uses multiples of 17
// and returns unchanged.
TEST(PixelFormat, Rgba4444PacksNibblesAndReadsBack) {
    const uint8_t px[8] = {255, 128, 0, 255, 17, 34, 51, 68};
    std::vector<uint8_t> packed = eng::convertFromRgba8888(px, 2, eng::PixelFormat::RGBA4444);
    ASSERT_EQ(packed.size(), 4u);
    uint16_t first;
    std::memcpy(&first, packed.data(), 2);
    EXPECT_EQ(first, 0xF80F);
    std::vector<uint8_t> back = eng::convertToRgba8888(packed.data(), 2, eng::PixelFormat::RGBA4444);
    EXPECT_EQ(back, (std::vector<uint8_t>{255, 136, 0, 255, 17, 34, 51, 68}));

    // Formats other than 4444 are stored as 8888.
    EXPECT_EQ(eng::storedPixelFormat(eng::PixelFormat::RGB565), eng::PixelFormat::RGBA8888);
    // A value outside the enumeration takes the same fallback.
    EXPECT_EQ(eng::storedPixelFormat(static_cast<eng::PixelFormat>(42)), eng::PixelFormat::RGBA8888);
    EXPECT_EQ(eng::bytesPerPixel(eng::PixelFormat::RGBA4444), 2u);
}

// With alpha 128, 200 becomes 200 * 128 / 255, about 100.4, stored as 100. Alpha itself stays as
// it is, and a fully transparent pixel loses its colour.
TEST(PixelFormat, PremultipliesColourByAlpha) {
    uint8_t px[8] = {200, 100, 50, 128, 255, 255, 255, 0};
    eng::premultiplyAlpha(px, 2);
    EXPECT_EQ(px[0], 100);
    EXPECT_EQ(px[1], 50);
    EXPECT_EQ(px[2], 25);
    EXPECT_EQ(px[3], 128);
    EXPECT_EQ(px[4], 0);
}

}  // namespace
