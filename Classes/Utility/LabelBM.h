#pragma once
// The game's label: a bitmap-font label made from a font type, with the counting, pulse and blink
// effects of counters and prices.
#include <string>

#include "Utility/FontItem.h"
#include "engine/label/LabelBMFont.h"

class LabelBM : public eng::LabelBMFont {
  public:
    // Null (and a log line) when the type's font cannot be read. `width` -1: no wrapping.
    static LabelBM* create(const char* text, FontType type, float width = -1,
                           eng::TextHAlignment alignment = eng::TextHAlignment::Left);
    static FontItem getFontItem(FontType type);
    // A text centred on (x, y) of `parent` (added at `z` when there is a parent); null without its font.
    static LabelBM* createCentred(eng::Node* parent, const std::string& text, FontType font, float x, float y,
                                  int z = 0, float width = -1);
    ~LabelBM() override;

    void setFontType(FontType type);
    void setText(const char* text) { setString(text ? text : ""); }
    void setPos(float x, float y) { setPosition(x, y); }
    // Scales the text down (never past `largest`) until it fits a box of width x height.
    void fitInto(float width, float height, float largest = 1.0f);
    // The content size times the scale.
    float getWidth() const { return getContentSize().width * getScaleX(); }
    float getHeight() const { return getContentSize().height * getScaleY(); }
    void setEnable(bool enable) {}
    static void purge() {}

    // Counts from `start` to `end` over `steps` frames, showing prefix + number + suffix.
    void doAction(int start, int end, int steps, std::string prefix, std::string suffix);
    void doActionUp();
    void doUpEff();
    void doActionTwink();
    void cancelActionTwink();

  private:
    LabelBM() = default;
    void onUpdateActionJump(float dt);
    void onUpdateActionTwink(float dt);
    void showCount(long number);
    void pulse(float scale, float hold);

    float countValue = 0;
    int countEnd = 0;
    int countStart = 0;
    int countSteps = 1;
    int blinkPhase = 0;
    float blinkTimer = 0;
    std::string countPrefix;
    std::string countSuffix;
};
