#pragma once
// The information-text popup: a title, a text and either a wide close button or a
// register-with-Facebook button; the corner close button is always there.
#include <string>

#include "Gui/BaseGUI.h"

enum TYPE_GUI_TEXT_INFO { TEXT_INFO_CLOSE = 0, TEXT_INFO_FACEBOOK = 1 };

class GUITextInfo : public BaseGUI {
  public:
    static constexpr int BTN_CORNER = 1;
    static constexpr int BTN_CLOSE_TEXT = 2;
    static constexpr int BTN_FACEBOOK = 3;

    ~GUITextInfo() override = default;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    // Callers then show() it.
    void setTextDetail(std::string text, int type);
    void doAction();

    LabelBM* getDetailLabel() const { return detailLabel; }
    int getInfoType() const { return infoType; }

  private:
    LabelBM* titleLabel = nullptr;
    LabelBM* detailLabel = nullptr;
    int infoType = TEXT_INFO_CLOSE;
    BaseButton* btnCloseText = nullptr;
    BaseButton* btnFacebook = nullptr;
};
