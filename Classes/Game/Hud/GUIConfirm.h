#pragma once
// A generic yes/no popup with a title and a question; the answer goes to one listener, which is
// forgotten whenever the popup hides so that a stale caller is never answered.
#include <string>

#include "Game/Hud/EventListenerGuiConfirm.h"
#include "Gui/BaseGUI.h"

class GUIConfirm : public BaseGUI {
  public:
    static constexpr int BTN_YES = 1;
    static constexpr int BTN_NO = 2;
    static constexpr int BTN_CLOSE = 3;
    static constexpr int LABEL_TITLE = 1;
    static constexpr int LABEL_DETAIL = 2;

    ~GUIConfirm() override = default;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void hide() override;

    void setTextTitle(const std::string& text);
    void setTextDetail(const std::string& text);
    void setEventListenerConfirm(EventListenerGuiConfirm* listener) { confirmListener = listener; }

  private:
    void answer(TypeGUIConfirm value);

    LabelBM* titleLabel = nullptr;
    LabelBM* detailLabel = nullptr;
    BaseButton* btnYes = nullptr;
    BaseButton* btnNo = nullptr;
    EventListenerGuiConfirm* confirmListener = nullptr;
};
