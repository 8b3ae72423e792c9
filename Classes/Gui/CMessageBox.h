#pragma once
// The game's generic popup: a panel with a header, a content text and either the yes/no pair or the
// single confirm button. The released button is reported to the listener of the current showing.
#include "Gui/BaseGUI.h"
#include "Gui/MessageBoxListener.h"

class Image;

// Index and screen id of the box's buttons.
enum MessageButtonType { MESSAGE_BUTTON_CONFIRM = 0, MESSAGE_BUTTON_YES = 1, MESSAGE_BUTTON_NO = 2 };
// Which buttons a showing offers; any other value keeps the previous choice.
enum MessageBoxType { MESSAGE_BOX_YES_NO = 0, MESSAGE_BOX_OK = 1 };

class CMessageBox : public BaseGUI {
  public:
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    // A tap outside a fogged box closes it; the listener then hears the box's cancelling button
    // (no for a yes/no box, confirm for an ok box), so no caller is left waiting for an answer.
    void onListenerHide() override;

    void setDefault();
    void ready();
    void setHeaderRect(const eng::Point& at, const eng::Size& size);
    void setContentRect(const eng::Point& at, const eng::Size& size);
    void setButtonPostion(MessageButtonType button, const eng::Point& at);
    void setButtonText(MessageButtonType button, const char* text);
    void setHeader(const char* text);
    void setContent(const char* text);
    void showYesNo(MessageBoxListener* listener) { showPopup(listener, MESSAGE_BOX_YES_NO); }
    void showOk(MessageBoxListener* listener) { showPopup(listener, MESSAGE_BOX_OK); }
    void showPopup(MessageBoxListener* listener, int type);
    // The same showing again at once, without the opening animation, still waiting for its answer.
    void reshowWithoutAnimation();

    LabelBM* getHeaderLabel() const { return headerLabel; }
    LabelBM* getContentLabel() const { return contentLabel; }
    BaseButton* getMessageButton(MessageButtonType type) const { return messageButtons[type]; }
    MessageBoxListener* getListener() const { return listener; }

  private:
    void applyLayout(const char* confirmTitle);
    void report(MessageActionId id);

    BaseButton* messageButtons[3] = {nullptr, nullptr, nullptr};
    LabelBM* headerLabel = nullptr;
    LabelBM* contentLabel = nullptr;
    Image* backgroundImage = nullptr;
    float bgWidth = 0.0f;
    float bgHeight = 0.0f;
    MessageBoxListener* listener = nullptr;
    // Set while a showing waits for its answer; cleared when the answer is reported.
    bool awaitingAnswer = false;
};
