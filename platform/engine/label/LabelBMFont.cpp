/*
 * Turns a text and a bitmap font into one textured quad per visible glyph. Changes to text, font,
 * width or alignment go through relayout, which rebuilds the quads, the line records and the
 * content size and ends in recolor. Colour and opacity changes only rewrite the corner colours,
 * and draw just hands the finished quads to the renderer. Layout runs in font pixels; the results
 * are divided by the content scale to give points.
 */
#include "engine/label/LabelBMFont.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/label/BitmapFont.h"
#include "engine/label/Utf8.h"
#include "engine/node/NodeQuery.h"
#include "engine/render/Renderer.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

namespace eng {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
    auto* label = new LabelBMFont();
    if (label->initWithString(text, fntFile, width, alignment)) {
        label->autorelease();
        return label;
    }
    // Not yet autoreleased at this point, so it is deleted directly.
    delete label;
    return nullptr;
}

LabelBMFont::LabelBMFont() : ColorCapable(this) {
    setAnchorPoint(Point(0.5f, 0.5f));
}

// Each non-null entry of pages_ holds one reference, taken in setFntFile.
LabelBMFont::~LabelBMFont() {
    for (Texture2D* t : pages_)
        if (t) t->release();
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
    text_ = text;
    width_ = width;
    alignment_ = alignment;
    return setFntFile(fntFile);
}

bool LabelBMFont::setFntFile(const std::string& fntFile) {
    // The font is loaded before any member changes, so a failure leaves the label as it was.
    auto font = BitmapFont::load(FileUtils::getInstance().fullPathForFilename(fntFile));
    if (!font) return false;
    for (Texture2D* t : pages_)
        if (t) t->release();
    pages_.clear();
    for (const std::string& page : font->pages()) {
        // A page without a picture still takes a null slot, because glyphs index pages_ by page
        // number.
        Texture2D* t = page.empty() ? nullptr : TextureCache::getInstance()->addImage(page);
        if (t) t->retain();
        pages_.push_back(t);
    }
    font_ = font;
    fntFile_ = fntFile;
    relayout();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void LabelBMFont::setWidth(float width) {
    width_ = width;
    relayout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
    alignment_ = alignment;
    relayout();
}

// Must run after each change to the text, font, width or alignment. Without a font it only empties
// the quads.
void LabelBMFont::relayout() {
    glyphs_.clear();
    if (!font_) return;
    float scale = Director::getInstance()->getContentScaleFactor();
    // Zero and negative widths, kAutomaticWidth included, are all passed on as 0.
    float widthInPixels = width_ > 0 ? width_ * scale : 0;
    TextLayoutResult layout = TextLayout::layout(*font_, utf8ToUtf32(text_), widthInPixels, alignment_);
    // Only the lines and the width that fit the largest texture a label may make are kept: a text
    // of any length costs one box of glyphs.
    const float lineHeight = font_->lineHeight();
    // With a line height of 30, a block over 2048 high keeps 2048 / 30 = 68 whole lines. At least
    // one line is kept, even if it is taller than the limit.
    size_t shownLines = layout.lineWidths.size();
    if (lineHeight > 0 && layout.height > kMaxPixels)
        shownLines = std::max<size_t>(1, static_cast<size_t>(kMaxPixels / lineHeight));
    lines_ = static_cast<int>(shownLines);
    lineTexts_.assign(shownLines, std::u32string());
    for (const PlacedGlyph& placed : layout.glyphs)
        if (placed.line >= 0 && static_cast<size_t>(placed.line) < shownLines && placed.x < kMaxPixels)
            lineTexts_[static_cast<size_t>(placed.line)] += placed.cp;
    widest_ = 0;
    for (size_t i = 0; i < shownLines; ++i)
        widest_ = std::max(widest_, std::min(layout.lineWidths[i], kMaxPixels) / scale);
    // A shortened block gets the height of its kept lines, 68 * 30 = 2040 in the example above, so
    // the first line still starts at the top edge.
    const float height = std::min(layout.height, lineHeight * static_cast<float>(shownLines));
    const float width = std::min(layout.width, kMaxPixels);
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (placed.line < 0 || static_cast<size_t>(placed.line) >= shownLines || placed.x >= kMaxPixels)
            continue;
        const BitmapGlyph* g = font_->glyph(placed.cp);
        if (!g || g->width == 0 || g->height == 0) continue;
        Glyph glyph{placed.cp, g->page, Quad()};
        Quad& q = glyph.quad;
        float x0 = placed.x + g->xOffset;
        float top = height - placed.line * font_->lineHeight() - g->yOffset;
        q.bl.x = q.tl.x = x0 / scale;
        q.br.x = q.tr.x = (x0 + g->width) / scale;
        q.tl.y = q.tr.y = top / scale;
        q.bl.y = q.br.y = (top - g->height) / scale;
        // A negative page number becomes a huge size_t, so this one check covers both ends.
        // Without a page the size 1 merely keeps the divisions below valid; the quad's position is
        // still right.
        Texture2D* page = static_cast<size_t>(g->page) < pages_.size() ? pages_[g->page] : nullptr;
        float tw = page ? static_cast<float>(page->getPixelsWide()) : 1;
        float th = page ? static_cast<float>(page->getPixelsHigh()) : 1;
        // Texture coordinates are fractions of the page: x 32 on a page 256 wide gives 0.125. v
        // grows downwards, like the glyph rectangles.
        q.bl.u = q.tl.u = g->x / tw;
        q.br.u = q.tr.u = (g->x + g->width) / tw;
        q.tl.v = q.tr.v = g->y / th;
        q.bl.v = q.br.v = (g->y + g->height) / th;
        glyphs_.push_back(glyph);
    }
    setContentSize(Size(width / scale, height / scale));
    recolor();
}

// Wrapped lines are joined with "|", so the lines "ab" and "c" appear as "ab|c".
std::string LabelBMFont::describe() const {
    std::string lines;
    for (size_t i = 0; i < lineTexts_.size(); ++i) lines += (i ? "|" : "") + utf32ToUtf8(lineTexts_[i]);
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, " width=%g widest=%g", width_, widest_);
    return "text=" + NodeQuery::quoted(text_) + numbers + " lines=" + NodeQuery::quoted(lines);
}

// Uses the displayed values, not the label's own, so each override below lets the base class
// update them first and calls this after.
void LabelBMFont::recolor() {
    Color4B color = premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
    for (Glyph& g : glyphs_) g.quad.bl.color = g.quad.br.color = g.quad.tl.color = g.quad.tr.color = color;
}

void LabelBMFont::setColor(const Color3B& color) {
    ColorCapable::setColor(color);
    recolor();
}

void LabelBMFont::setOpacity(uint8_t opacity) {
    ColorCapable::setOpacity(opacity);
    recolor();
}

void LabelBMFont::updateDisplayedColor(const Color3B& parentColor) {
    ColorCapable::updateDisplayedColor(parentColor);
    recolor();
}

void LabelBMFont::updateDisplayedOpacity(uint8_t parentOpacity) {
    ColorCapable::updateDisplayedOpacity(parentOpacity);
    recolor();
}

void LabelBMFont::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer) return;
    BlendFunc blend;
    // One call per glyph, in text order, since neighbouring glyphs may lie on different pages.
    for (const Glyph& g : glyphs_) {
        Texture2D* page = static_cast<size_t>(g.page) < pages_.size() ? pages_[g.page] : nullptr;
        renderer->drawQuads(page, &g.quad, 1, nodeToWorld, blend);
    }
}

}  // namespace eng
