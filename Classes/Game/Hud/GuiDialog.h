#pragma once
// The system message box on the topmost layer: one box with four fixed uses. The connection to the
// game server failed (retry or quit), the back key was pressed (quit or stay), the server knows a
// newer client version (the download link; the box cannot be dismissed), or the game is under
// maintenance (the fan page). Each opening replaces the kind, the texts and the buttons.
#include <string>

#include "Gui/CMessageBox.h"
#include "Gui/MessageBoxListener.h"

class GuiDialog : public CMessageBox, public MessageBoxListener {
  public:
    enum Kind {
        KIND_NONE = -1,
        KIND_CONNECTION_ERROR = 0,
        KIND_EXIT_GAME = 1,
        KIND_UPDATE_VERSION = 2,
        KIND_MAINTAIN = 3
    };
    static constexpr int LABEL_TITLE = 1;
    static constexpr const char* kFanpageText = "Tillora's Fanpage";

    // The box can be asked for before the screen packs are loaded (maintenance, a server that cannot
    // be reached): it builds itself at its first opening, with its pictures.
    void initGUI() override;
    // The box waits for one of its buttons: a tap outside it neither closes it nor answers it.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onActionMessageBox(BaseGUI* box, MessageActionId id) override;

    void showDialogExitGame();
    void showDialogConnectionError();
    void showDialogUpdateVersion();
    void showDialogMaintain(const char* text);
    void showOKDialog(int kind, const std::string& header, const std::string& content,
                      const std::string& okText);
    void showYesNoDialog(int kind, const std::string& header, const std::string& content,
                         const std::string& yesText, const std::string& noText);

    int getKind() const { return kind; }
    // The server's download link is opened only on the https hosts the settings trust for payment
    // pages: anything else would hand the phone whatever the link names.
    static bool isDownloadLink(const std::string& url);

  private:
    void ensureBuilt();

    int kind = KIND_NONE;
    bool built = false;
};
