/*
 * Shows a message when the connection fails and chooses the way back once it is closed. errorCode
 * makes the choice: zero reconnects, and another value returns home through friendMgr. The shown
 * flag separates a real closing from a hide() on a popup that was not open, which must start
 * neither.
 */
#include "Game/Hud/GUIDisconnect.h"

#include "GALogSender.h"
#include "Game.h"
#include "Game/Friend/FriendMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

std::string disconnectText() {
    return CCLocalizedString("text_disconnect", "text_disconnect");
}

}  // namespace

void GUIDisconnect::initGUI() {
    Image* panel = addImage("bg_common_popup.png", 1, 0, 0);
    background = panel;
    float w = panel->getWidth();
    float h = panel->getHeight();

    BaseButton* close = addButton(BTN_CLOSE, "guiInventory/btnCloseInventory.png");
    close->addBehavior(new BubbleBehavior());
    close->setPosition(0.45f * w, h / 2 - 0.8f * close->image->getHeight());

    message = addLabelBM(LABEL_MESSAGE, disconnectText(), FONT_OUTLINE_SMALL, -1);
    if (message) {
        message->setZOrder(1);
        message->setPos(0, 0);
    }
    if (LabelBM* title =
            addLabelBM(LABEL_TITLE, CCLocalizedString("TITLE_INFO", "TITLE_INFO"), FONT_OUTLINE_LARGE, -1)) {
        title->setZOrder(1);
        title->setPos(0, 0.38f * h);
    }

    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    // shown is still false here, so this first hide() returns before the way back.
    hide();
}

void GUIDisconnect::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE) hide();
}

void GUIDisconnect::show() {
    if (guiMgr && guiMgr->isReady()) guiMgr->hideAll();
    BaseGUI::show();
    // Set last: if hideAll() reaches this popup while it is closed, hide() does not take the way
    // back.
    shown = true;
}

void GUIDisconnect::hide() {
    BaseGUI::hide();
    if (!shown) return;
    // Cleared first: the way back hides every screen, this one included.
    shown = false;
    if (errorCode == 0) {
        if (game) game->reconnect();
        GALogSender::share()->sendErrorEvent("reconect_dis", "error");
    } else {
        if (friendMgr) friendMgr->backHome();
        // The way home has been taken; a later plain drop must reconnect, not go home again.
        errorCode = 0;
    }
    // Restores the standard text, so that a later plain show() does not repeat the last error.
    setMessage(disconnectText());
}

void GUIDisconnect::showWithError(int code, int command) {
    // Code 5 with command 12 gives "5_12", which is both logged and added to the message as "(
    // 5_12 )".
    std::string detail = std::to_string(code) + "_" + std::to_string(command);
    setMessage(disconnectText() + "( " + detail + " )");
    errorCode = code;
    GALogSender::share()->sendErrorEvent(detail, "error");
    show();
}

void GUIDisconnect::showText(std::string text) {
    setMessage(text);
    GALogSender::share()->sendErrorEvent("113_911", "error");
    // A non-zero code, so closing this popup leads home instead of reconnecting.
    errorCode = CODE_SIGNED_ELSEWHERE;
    show();
}

void GUIDisconnect::setMessage(const std::string& text) {
    if (message) message->setText(text.c_str());
}
