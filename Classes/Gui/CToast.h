#pragma once
// The short notice drawn over everything: one line of white text on a translucent black strip,
// shown for 2 or 4 seconds.
#include "engine/node/ColorNode.h"

namespace eng {
class LayerColor;
}
class LabelBM;

class CToast : public eng::ColorNode {
  public:
    // The toast's middle stands this share of its line's height above the frame's bottom.
    static constexpr float kLineLift = 0.75f;

    static CToast* create();
    bool init() override;

    void showToastWithShortTime(const char* text) { showToast(text, 2); }
    void showToastWithLongTime(const char* text) { showToast(text, 4); }
    void showToast(const char* text, int seconds);
    void finishShow() { setVisible(false); }

    LabelBM* getLabel() const { return label; }
    eng::LayerColor* getBackdrop() const { return backdrop; }

  private:
    // The width of the text shown, not of the line it may wrap at.
    float textWidth() const;

    LabelBM* label = nullptr;
    eng::LayerColor* backdrop = nullptr;
};
