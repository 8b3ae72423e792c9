/*
 * Stores a picture as premultiplied pixels in memory and uploads them when the renderer asks for a
 * GL name. initWithRgba fills the store, texelAt reads it without GL, and glName compares
 * generation_ with the current context's generation to see whether the last upload still holds.
 * The pixels stay after an upload, so a new context can be served from them.
 */
#include "engine/texture/Texture2D.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "engine/director/Director.h"
#include "engine/gl/GLContext.h"
#include "engine/image/Image.h"

namespace eng {

PixelFormat& Texture2D::defaultFormat() {
    static PixelFormat format = PixelFormat::RGBA8888;
    return format;
}

Texture2D::~Texture2D() {
    // A name from an earlier context means nothing in the current one, where the same number may
    // belong to another texture, so it is deleted only while the generations match.
    if (name_ && generation_ == GLContext::currentGeneration()) glDeleteTextures(1, &name_);
}

bool Texture2D::initWithImage(const Image& image) {
    if (image.empty()) return false;
    if (!initWithRgba(image.getData().data(), image.getWidth(), image.getHeight())) return false;
    // Has to follow initWithRgba, which resets the flag to false.
    mirrorSymmetric_ = image.isMirrorSymmetric();
    return true;
}

bool Texture2D::initWithRgba(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    mirrorSymmetric_ = false;
    size_t pixels = static_cast<size_t>(width) * height;
    std::vector<uint8_t> premultiplied(rgba, rgba + pixels * 4);
    premultiplyAlpha(premultiplied.data(), pixels);
    requestedFormat_ = getDefaultAlphaPixelFormat();
    storedFormat_ = storedPixelFormat(requestedFormat_);
    data_ = convertFromRgba8888(premultiplied.data(), pixels, storedFormat_);
    width_ = width;
    height_ = height;
    generation_ = 0;
    return true;
}

Size Texture2D::getContentSize() const {
    float scale = Director::getInstance()->getContentScaleFactor();
    return Size(width_ / scale, height_ / scale);
}

uint32_t Texture2D::texelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    size_t i = static_cast<size_t>(y) * width_ + x;
    size_t bpp = bytesPerPixel(storedFormat_);
    std::vector<uint8_t> p = convertToRgba8888(&data_[i * bpp], 1, storedFormat_);
    // Red ends up in the top byte: components 0x80, 0x40, 0x20, 0xFF give 0x804020FF.
    return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

unsigned Texture2D::glName() {
    unsigned generation = GLContext::currentGeneration();
    if (generation == 0 || data_.empty()) return 0;
    if (generation_ == generation) return name_;
    generation_ = generation;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    // GL's default minifying filter needs mipmaps, and only level 0 is uploaded below; left at the
    // default, the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are packed without padding: 3 pixels of RGBA4444 take 6 bytes, and with an alignment of
    // 4 GL would expect 8 and read the later rows shifted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, storedFormat_ == PixelFormat::RGBA4444 ? 2 : 4);
    GLenum type = storedFormat_ == PixelFormat::RGBA4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, type, data_.data());
    return name_;
}

}  // namespace eng
