/*
 * Turns PNG and JPEG data into one layout, 8-bit RGBA rows from top to bottom without padding, and
 * writes that layout back as PNG. initWithImageFile reads the bytes and passes them to
 * initWithImageData, which picks the decoder by signature and empties the image if decoding fails.
 * Both libraries report fatal errors by a callback that must not return, so each decoder sets a
 * jump point to which the callback leaps for clean-up.
 */
#include "engine/image/Image.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr const char* kTag = "image";

// Read position in the caller's buffer, which is not copied; pos never passes size.
struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // Comparing with the bytes left, not adding length to pos, cannot overflow. png_error does not
    // return, so the copy below is never reached with too little data.
    if (length > src->size - src->pos) png_error(png, "truncated data");
    std::memcpy(out, src->data + src->pos, length);
    src->pos += length;
}

void pngError(png_structp png, png_const_charp message) {
    logLevel(LogLevel::Error, kTag, "PNG decode failed: %s", message);
    // libpng requires its error handler not to return; this lands at the setjmp of decodePng or
    // saveToPng.
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// The base has to stay the first member: libjpeg knows just a pointer to it, and jpegExit casts
// that pointer back to reach the jump buffer.
struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void jpegExit(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    logLevel(LogLevel::Error, kTag, "JPEG decode failed: %s", message);
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void jpegSilence(j_common_ptr, int) {}

}  // namespace

Image::Image(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
    // Pixels that do not fit the size give an empty image: 2x3 needs exactly 24 bytes.
    if (rgba_.size() != static_cast<size_t>(width) * height * 4) {
        width_ = height_ = 0;
        rgba_.clear();
    }
}

Image::Format Image::sniff(const uint8_t* data, size_t size) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested before the bytes are read, so short data gives Unknown.
    if (size >= 8 && std::memcmp(data, png, 8) == 0) return Format::Png;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::Jpeg;
    return Format::Unknown;
}

bool Image::initWithImageData(const uint8_t* data, size_t size, Format format) {
    // Emptied first, so a failed load does not leave the previous picture behind.
    width_ = height_ = 0;
    rgba_.clear();
    if (!data || size == 0) {
        logLevel(LogLevel::Error, kTag, "no image data");
        return false;
    }
    // The caller's kind comes from a file name; the bytes decide when they disagree.
    Format sniffed = sniff(data, size);
    if (sniffed != Format::Unknown) format = sniffed;
    bool ok = false;
    if (format == Format::Png) {
        ok = decodePng(data, size);
    } else if (format == Format::Jpeg) {
        ok = decodeJpeg(data, size);
    } else {
        logLevel(LogLevel::Error, kTag, "unknown image format (%zu bytes)", size);
    }
    if (!ok) {
        width_ = height_ = 0;
        rgba_.clear();
    }
    return ok;
}

bool Image::initWithImageFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        logLevel(LogLevel::Error, kTag, "cannot open image %s", fullPath.c_str());
        width_ = height_ = 0;
        rgba_.clear();
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file ends here as well, since zero bytes are refused as no image data.
    if (!initWithImageData(bytes.data(), bytes.size())) {
        logLevel(LogLevel::Error, kTag, "cannot decode image %s", fullPath.c_str());
        return false;
    }
    return true;
}

bool Image::decodePng(const uint8_t* data, size_t size) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource src{data, size, 0};
    // Declared before setjmp so that a jump back does not skip its destructor.
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &src, pngRead);
    // An image wider or higher than kMaxSide fails while its header is read, before any pixel
    // memory is allocated.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    png_textp texts = nullptr;
    // At this point libpng has read just the chunks ahead of the pixels, so a mark stored after
    // them would not be found.
    const int textCount = png_get_text(png, info, &texts, nullptr);
    mirrorSymmetric_ = false;
    for (int i = 0; i < textCount; ++i)
        if (texts[i].key && texts[i].text && std::strcmp(texts[i].key, "Mirror") == 0 &&
            std::strcmp(texts[i].text, "symmetric") == 0)
            mirrorSymmetric_ = true;
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info);
    int depth = png_get_bit_depth(png, info);
    // These steps bring each kind of PNG to four 8-bit channels. A 4-bit grey value of 15 widens
    // to 255, is repeated for red, green and blue, and gets alpha 255.
    if (depth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    // Transparency stored beside the pixels becomes a real alpha channel; the filler below adds an
    // opaque one just where none exists.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Makes libpng recompute the row size for the conversions asked for above; the check that
    // follows relies on it.
    png_read_update_info(png, info);
    // The buffer holds w * 4 bytes per row, so a longer row would write past its end. A width of
    // 100 must give 400.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "unexpected row size");
    rgba_.assign(static_cast<size_t>(w) * h * 4, 0);
    rows.resize(h);
    // The row pointers lead into rgba_, which must not be resized until the image is read.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = rgba_.data() + static_cast<size_t>(y) * w * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    // The size is set last, once all pixels are in; on an earlier error it stays 0 by 0.
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    return true;
}

bool Image::decodeJpeg(const uint8_t* data, size_t size) {
    jpeg_decompress_struct info;
    JpegError err;
    // Fills in the default handlers, so the two replacements have to come after it.
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = jpegExit;
    err.base.emit_message = jpegSilence;
    // Locals written between setjmp and longjmp must not live in registers.
    std::vector<uint8_t>* volatile out = &rgba_;
    // Declared before setjmp: a longjmp back here must not skip a destructor.
    std::vector<uint8_t> row;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        out->clear();
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Has to stand between reading the header, which chooses a default colour space, and starting
    // the decompression, which uses the choice. Grey pictures also come out as three channels.
    info.out_color_space = JCS_RGB;
    if (info.image_width > static_cast<JDIMENSION>(kMaxSide) ||
        info.image_height > static_cast<JDIMENSION>(kMaxSide)) {
        logLevel(LogLevel::Error, kTag, "JPEG too large: %ux%u", info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    size_t w = info.output_width, h = info.output_height;
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Filling with 0xFF makes the picture opaque in advance, as JPEG has no alpha; the loop then
    // writes colour bytes alone.
    out->assign(w * h * 4, 0xFF);
    row.resize(w * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rowPtr = row.data();
        // Taken before the read, which advances output_scanline.
        size_t y = info.output_scanline;
        if (jpeg_read_scanlines(&info, &rowPtr, 1) != 1) break;
        uint8_t* dst = out->data() + y * w * 4;
        // Spreads 3-byte pixels to 4-byte ones: for x = 2, bytes 6 to 8 of the row go to 8 to 10,
        // and byte 11 keeps its 0xFF.
        for (size_t x = 0; x < w; ++x) std::memcpy(dst + x * 4, &row[x * 3], 3);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    return true;
}

uint32_t Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    // Red ends up in the top byte: 12 34 56 FF gives 0x123456FF. The cast keeps a red of 0x80 or
    // more from being shifted into an int's sign bit. Outside the picture the result is 0, the
    // same as a transparent black pixel.
    return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

bool Image::saveToPng(const std::string& path) const {
    if (rgba_.empty()) return false;
    // Closes the file on each way out; it is created before setjmp, so the error path closes it as
    // well.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        logLevel(LogLevel::Error, kTag, "cannot write %s", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Failed writes to the file arrive here too, since libpng reports them through pngError.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Writable arrays, because png_text takes non-const pointers.
    char key[] = "Mirror", value[] = "symmetric";
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = key;
    text.text = value;
    // Set before png_write_info so that the mark precedes the pixels, where decodePng looks for
    // it; the flag thus survives saving and loading.
    if (mirrorSymmetric_) png_set_text(png, info, &text, 1);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y) {
        png_write_row(png, const_cast<png_bytep>(&rgba_[static_cast<size_t>(y) * width_ * 4]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace eng
