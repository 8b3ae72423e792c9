#pragma once
// A label drawn with a bitmap font (.fnt). Lines wrap at the width (-1: only at '\n') and align
// inside it; the size is measured from the font, in points. Glyphs the font lacks are skipped; a
// missing page picture draws its glyphs as placeholders.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/label/LabelProtocol.h"
#include "engine/label/TextLayout.h"
#include "engine/node/ColorCapable.h"
#include "engine/node/Node.h"
#include "engine/render/Quad.h"

namespace eng {

class BitmapFont;
class Texture2D;

class LabelBMFont : public Node, public ColorCapable, public LabelProtocol {
  public:
    static constexpr float kAutomaticWidth = -1;
    // The widest and highest box of glyphs a label keeps, in font pixels: lines below it and glyphs
    // right of it are not drawn.
    static constexpr float kMaxPixels = 2048;

    // Null when the font cannot be read.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile,
                               float width = kAutomaticWidth,
                               TextHAlignment alignment = TextHAlignment::Left);
    LabelBMFont();
    ~LabelBMFont() override;
    bool initWithString(const std::string& text, const std::string& fntFile, float width,
                        TextHAlignment alignment);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    // False (the old font kept) when the new one cannot be read.
    bool setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    void setWidth(float width);
    float getWidth() const { return width_; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return alignment_; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

    // One quad per drawn glyph in node space (points), with its page, in text order.
    struct Glyph {
        char32_t cp;
        int page;
        Quad quad;
    };
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    int lineCount() const { return lines_; }
    // For node dumps: the text, the wrap width, the widest line and the lines as wrapped.
    std::string describe() const override;

  private:
    void relayout();
    void recolor();

    std::string text_;
    std::string fntFile_;
    float width_ = kAutomaticWidth;
    TextHAlignment alignment_ = TextHAlignment::Left;
    std::shared_ptr<BitmapFont> font_;
    std::vector<Texture2D*> pages_;
    std::vector<Glyph> glyphs_;
    int lines_ = 0;
    std::vector<std::u32string> lineTexts_;
    float widest_ = 0;  // points
};

}  // namespace eng
