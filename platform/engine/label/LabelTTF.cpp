/*
 * Draws a text into a texture of its own and shows it as a sprite. Each setter stores its value
 * and calls rebuild, which lays out displayedText, sizes the box, copies in the coverage of the
 * glyphs that reach it and replaces the texture. Layout and drawing use pixels, while the
 * dimensions and the final rectangle are in points. Without a texture, draw does nothing.
 */
#include "engine/label/LabelTTF.h"

#include <algorithm>
#include <cmath>

#include "engine/director/Director.h"
#include "engine/label/FreeTypeFont.h"
#include "engine/label/Utf8.h"
#include "engine/node/NodeQuery.h"
#include "engine/texture/Texture2D.h"

namespace eng {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new LabelTTF();
    if (label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Sprite::init()) return false;
    // The fields are set directly rather than through the setters, so the picture is built once
    // instead of once per value.
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    rebuild();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rebuild();
}

void LabelTTF::setFontName(const std::string& name) {
    fontName_ = name;
    rebuild();
}

void LabelTTF::setFontSize(float size) {
    fontSize_ = size;
    rebuild();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    dimensions_ = dimensions;
    rebuild();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment a) {
    hAlignment_ = a;
    rebuild();
}

void LabelTTF::setVerticalAlignment(TextVAlignment a) {
    vAlignment_ = a;
    rebuild();
}

// Asks displayedText for the text, so a subclass whose shown text changes has to call this itself.
void LabelTTF::rebuild() {
    float scale = Director::getInstance()->getContentScaleFactor();
    auto font = FreeTypeFont::get(fontName_, fontSize_ * scale);
    Size dimsPx = dimensions_ * scale;
    // Without a font nothing is drawn, but the label still takes up its dimensions.
    if (!font) {
        setTexture(nullptr);
        setTextureRect(Rect(Point(), dimensions_));
        return;
    }
    TextLayoutResult layout =
        TextLayout::layout(*font, utf8ToUtf32(displayedText()), dimsPx.width, hAlignment_);
    // The box is the dimensions, or the text's own size up to the largest texture: only glyphs that
    // reach it are drawn, so a text of any length costs one box of pixels.
    int width = std::min(kMaxTexturePixels,
                         static_cast<int>(std::ceil(dimsPx.width > 0 ? dimsPx.width : layout.width)));
    int height = std::min(kMaxTexturePixels,
                          static_cast<int>(std::ceil(dimsPx.height > 0 ? dimsPx.height : layout.height)));
    // A box with no glyphs keeps its size and only loses its texture, so a label with dimensions
    // does not shrink when its text is emptied.
    if (width <= 0 || height <= 0 || layout.glyphs.empty()) {
        setTexture(nullptr);
        setTextureRect(Rect(Point(), Size(width / scale, height / scale)));
        return;
    }
    // Negative when the text is taller than the box: 140 pixels of text in a box of 100 start at
    // -20 when centred, cutting both ends, and at -40 when aligned to the bottom, cutting only the
    // first lines.
    float top = 0;  // where the block starts inside the height
    if (vAlignment_ == TextVAlignment::Center) top = (height - layout.height) / 2;
    if (vAlignment_ == TextVAlignment::Bottom) top = height - layout.height;
    // Four zero bytes per pixel: everything starts clear, and only glyph coverage makes it
    // visible.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    const float lineHeight = font->lineHeight();
    for (const PlacedGlyph& g : layout.glyphs) {
        const float lineTop = top + g.line * lineHeight;
        // A line's height of slack: accents and descenders may reach a little past their line.
        if (lineTop >= height + lineHeight || lineTop + 2 * lineHeight <= 0 || g.x >= width + lineHeight)
            continue;
        FreeTypeFont::Bitmap bm = font->render(g.cp);
        int ox = static_cast<int>(std::lround(g.x)) + bm.left;
        // Rows count downwards from the top of the box. The baseline lies an ascender below the
        // line's top, and the glyph starts bm.top rows above it: line top 20, ascender 15 and
        // bm.top 11 give row 24.
        int oy = static_cast<int>(std::lround(lineTop + font->ascender())) - bm.top;
        for (int y = 0; y < bm.height; ++y) {
            int py = oy + y;
            // Clipped row by row and pixel by pixel, because a glyph that passed the test above
            // may still cross the edge of the box, and px and py index the buffer directly.
            if (py < 0 || py >= height) continue;
            for (int x = 0; x < bm.width; ++x) {
                int px = ox + x;
                if (px < 0 || px >= width) continue;
                uint8_t a = bm.alpha[static_cast<size_t>(y) * bm.width + x];
                uint8_t* p = &rgba[(static_cast<size_t>(py) * width + px) * 4];
                p[0] = p[1] = p[2] = 255;
                // Glyph boxes can overlap, so the stronger coverage wins: 40 over 200 stays 200,
                // and a clear corner does not erase its neighbour.
                p[3] = std::max(p[3], a);
            }
        }
    }
    auto* texture = new Texture2D();
    // The pixel format is a setting shared by all textures, so it is switched for this one upload
    // and put back straight after.
    PixelFormat saved = Texture2D::getDefaultAlphaPixelFormat();
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
    texture->initWithRgba(rgba.data(), width, height);
    Texture2D::setDefaultAlphaPixelFormat(saved);
    texture->setDescription("text: " + text_);
    setTexture(texture);
    // Gives up the reference from new, and only after setTexture has received the texture.
    texture->release();
    setTextureRect(Rect(Point(), Size(width / scale, height / scale)));
}

void LabelTTF::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    // An empty text draws nothing, not the placeholder.
    if (getTexture()) Sprite::draw(renderer, nodeToWorld);
}

// Shows displayedText rather than text_, so a subclass that masks its text has the masked form in
// the dump.
std::string LabelTTF::describe() const {
    return "text=" + NodeQuery::quoted(displayedText()) + " " + Sprite::describe();
}

}  // namespace eng
