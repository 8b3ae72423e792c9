#pragma once
// The frame the three auto-play screens share: the common popup background (the screen's background
// picture), the close button 1 and the title. The dog-care and UFO screens stand a little right of
// the middle of the screen, the activation popup in the middle.
#include "Gui/BaseGUI.h"

class GUIAutoPlayBase : public BaseGUI {
  public:
    static constexpr int kClose = 1;

    LabelBM* getTitleLabel() const { return titleLabel; }

  protected:
    void buildFrame(const char* titleKey, bool serviceScreen);

    float frameWidth = 0;
    float frameHeight = 0;
    LabelBM* titleLabel = nullptr;
};
