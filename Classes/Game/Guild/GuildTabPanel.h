#pragma once
// A panel of the guild window: a screen on the window's surface, sized by the window's background,
// on layer 3 so that a visible panel sees a touch before the window's tab bar and close button.
// Showing and hiding switch the panel's surface at once, without the screen's pop animation.
#include "Gui/BaseGUI.h"

class GuildTabPanel : public BaseGUI {
  public:
    GuildTabPanel(float width, float height);

    void setVisible(bool visible) override;
    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }

  protected:
    // Adds a button of the panel at (x, y) with the press bubble and an optional caption.
    BaseButton* addPanelButton(int id, const char* frame, float x, float y, const char* captionKey = nullptr);
    // Shrinks the button's caption to `share` of the button's width when it is wider.
    static void fitCaption(BaseButton* button, float share = 0.9f);
    LabelBM* addText(const std::string& text, FontType font, float x, float y, float anchorX = 0.5f);

    float widthTab = 0;
    float heightTab = 0;
};
