#pragma once
// A texture made from a decoded picture. Pixels are kept premultiplied in the pixel format current
// at creation (RGBA8888 or RGBA4444), so the logic can measure and inspect textures without GL; the
// renderer uploads them to each GL context on first use. Sampling is nearest, so the same tree
// always gives the same pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/image/PixelFormat.h"

namespace eng {

class Image;

class Texture2D : public Ref {
  public:
    // The format new textures take; 0 (RGBA8888) until the game changes it.
    static void setDefaultAlphaPixelFormat(PixelFormat format) { defaultFormat() = format; }
    static PixelFormat getDefaultAlphaPixelFormat() { return defaultFormat(); }

    Texture2D() = default;
    ~Texture2D() override;

    bool initWithImage(const Image& image);
    // Straight-alpha RGBA8888 pixels, rows top first.
    bool initWithRgba(const uint8_t* rgba, int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Pixels divided by the content scale factor.
    Size getContentSize() const;
    Size getContentSizeInPixels() const {
        return Size(static_cast<float>(width_), static_cast<float>(height_));
    }
    // The format asked for at creation (as the game set it) and the one stored.
    PixelFormat getPixelFormat() const { return requestedFormat_; }
    PixelFormat getStoredPixelFormat() const { return storedFormat_; }
    bool hasPremultipliedAlpha() const { return true; }
    // Mirrored, its pictures look the same but for the writing on them (Image::isMirrorSymmetric).
    bool isMirrorSymmetric() const { return mirrorSymmetric_; }
    // Smooth filtering is never switched on by the game; kept as a flag.
    void setAntiAliasTexParameters() { smooth_ = true; }
    void setAliasTexParameters() { smooth_ = false; }

    // Premultiplied RGBA8888 texel (x, y), y down; as the device would see a 4444 texture.
    uint32_t texelAt(int x, int y) const;
    // The file or key it was made from, for inspection and logs.
    void setDescription(const std::string& d) { description_ = d; }
    const std::string& getDescription() const { return description_; }

    // Renderer side, GL context current: the texture name in the current context, uploaded on
    // first use.
    unsigned glName();

  private:
    static PixelFormat& defaultFormat();

    int width_ = 0, height_ = 0;
    PixelFormat requestedFormat_ = PixelFormat::RGBA8888;
    PixelFormat storedFormat_ = PixelFormat::RGBA8888;
    std::vector<uint8_t> data_;
    bool smooth_ = false;
    bool mirrorSymmetric_ = false;
    std::string description_;
    unsigned generation_ = 0;
    unsigned name_ = 0;
};

}  // namespace eng
