#pragma once
// A label in a system font (DejaVu Sans through FreeType): the text is laid out with real glyph
// metrics, wrapped inside the dimensions when they have a width, aligned in both directions, and
// drawn as a white-on-clear texture tinted by the label's colour. Only what fits the box (the
// dimensions, or at most kMaxTexturePixels each way) is drawn.
#include <string>

#include "engine/base/Color.h"
#include "engine/label/LabelProtocol.h"
#include "engine/sprite/Sprite.h"

namespace eng {

class LabelTTF : public Sprite, public LabelProtocol {
  public:
    // The widest and highest texture a label makes, in pixels: what lies beyond is not drawn.
    static constexpr int kMaxTexturePixels = 2048;

    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment = TextVAlignment::Top);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment a);
    void setVerticalAlignment(TextVAlignment a);

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    // The text shown, then the picture it is drawn from.
    std::string describe() const override;

  protected:
    LabelTTF() = default;
    // What is shown; a text field shows its placeholder or masked text here.
    virtual std::string displayedText() const { return text_; }
    void rebuild();

    std::string text_;

  private:
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
};

}  // namespace eng
