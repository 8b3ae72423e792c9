#pragma once
// A decoded picture: 8 bits per component RGBA, straight (not premultiplied) alpha, rows top first.
// Decoding is thread-safe, so the image worker can use it; bad bytes give false and a log line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Image {
  public:
    enum class Format { Png, Jpeg, Unknown };

    // Pictures larger than this on either side are refused rather than allocated (it is also the
    // largest texture phones take).
    static constexpr int kMaxSide = 4096;

    Image() = default;
    Image(int width, int height, std::vector<uint8_t> rgba);

    // Unknown sniffs the kind from the signature.
    bool initWithImageData(const uint8_t* data, size_t size, Format format = Format::Unknown);
    // Reads and decodes a file given by full path.
    bool initWithImageFile(const std::string& fullPath);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool empty() const { return rgba_.empty(); }
    const std::vector<uint8_t>& getData() const { return rgba_; }
    std::vector<uint8_t>& getData() { return rgba_; }
    // Pixel (x, y), y down from the top row; {0,0,0,0} outside.
    uint32_t pixelAt(int x, int y) const;

    bool saveToPng(const std::string& path) const;

    // The picture says (a PNG text "Mirror" of "symmetric") that mirrored it looks the same but for
    // the writing on it: generated placeholders do, so that a mirrored one is drawn unmirrored.
    bool isMirrorSymmetric() const { return mirrorSymmetric_; }
    // Written with saveToPng.
    void setMirrorSymmetric(bool symmetric) { mirrorSymmetric_ = symmetric; }

    static Format sniff(const uint8_t* data, size_t size);

  private:
    bool decodePng(const uint8_t* data, size_t size);
    bool decodeJpeg(const uint8_t* data, size_t size);

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgba_;
    bool mirrorSymmetric_ = false;
};

}  // namespace eng
