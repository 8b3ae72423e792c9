#pragma once
// The gift-code panel: one of the two tabs of the ruby-spending gift screen, which makes it on its
// own node and shows and clears it with its tabs. The typed code goes to the gift-code manager; the
// server's refusal comes back here as a message.
#include <string>

#include "Gui/BaseGUI.h"
#include "engine/ui/EditBoxDelegate.h"

class GUIGiftcode : public BaseGUI, public eng::EditBoxDelegate {
  public:
    enum { BTN_SEND = 1, BTN_CLOSE = 2, BTN_FAN_PAGE = 3 };
    enum { LABEL_TITLE = 1, LABEL_MESSAGE = 2 };
    enum { IMG_BACKGROUND = 1, IMG_INPUT = 2, IMG_FAN_PAGE = 3 };
    static constexpr int MAX_CODE_LENGTH = 20;

    GUIGiftcode();
    ~GUIGiftcode() override;

    void initGUI() override;
    void show() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    void editBoxEditingDidBegin(eng::EditBox* box) override {}
    void editBoxEditingDidEnd(eng::EditBox* box) override {}
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::EditBox* box) override {}

    // Empties the box and the message, disables the send button, shows the fan-page picture.
    void cleanText();
    // A refusal of the server: its message in place of the fan-page picture; the code stays.
    void showError(const std::string& message);
    // The screen whose tab this panel is; the close button closes it.
    void setHolder(BaseGUI* screen) { holder = screen; }
    BaseGUI* getHolder() const { return holder; }

    eng::EditBox* getCodeBox() const { return codeBox; }
    std::string getMessage();

  private:
    void initTextBox();

    BaseGUI* holder = nullptr;
    eng::EditBox* codeBox = nullptr;
};
