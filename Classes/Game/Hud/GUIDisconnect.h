#pragma once
// The lost-connection popup: shown when the game socket drops, when a reply cannot be applied and
// when the account was signed in elsewhere. Closing it reconnects after a plain drop and goes back
// to the own farm after an error.
#include <string>

#include "Gui/BaseGUI.h"

class GUIDisconnect : public BaseGUI {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int LABEL_TITLE = 1;
    static constexpr int LABEL_MESSAGE = 2;
    // The code of the signed-in-elsewhere popup.
    static constexpr int CODE_SIGNED_ELSEWHERE = 82;

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void show() override;
    void hide() override;

    void showWithError(int code, int command);
    void showText(std::string text);

    bool isShown() const { return shown; }
    int getErrorCode() const { return errorCode; }

  private:
    void setMessage(const std::string& text);

    LabelBM* message = nullptr;
    bool shown = false;
    int errorCode = 0;
};
