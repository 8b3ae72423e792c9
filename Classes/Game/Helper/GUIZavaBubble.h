#pragma once
// The layout the helper's bubble screens share: the helper's portrait in the corner with a speech
// bubble beside it. The bubble is the screen's background, so on these fogged screens a touch that
// ends outside it closes the screen.
#include <string>

#include "Gui/BaseGUI.h"

class GUIZavaBubble : public BaseGUI {
  public:
    Image* getPortrait() const { return portrait; }
    Image* getBubble() const { return bubble; }

  protected:
    // The portrait, the bubble at bubbleHeight x the portrait's height and its text key at textHeight x
    // the bubble's height above the bubble's centre.
    void initBubble(const char* textKey, float bubbleHeight, float textHeight);

    Image* portrait = nullptr;
    Image* bubble = nullptr;
    LabelBM* bubbleText = nullptr;
};
