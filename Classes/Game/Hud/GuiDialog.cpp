/*
 * Builds the box late and reuses it for each system message. The four fixed dialogs go through
 * showOKDialog or showYesNoDialog, which first make sure the box exists, then store the kind and
 * fill in the texts. The button press comes back to onActionMessageBox, which knows only the
 * action, so the stored kind decides what it means.
 */
#include "Game/Hud/GuiDialog.h"

#include "CDialog.h"
#include "Game.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/GameConfig.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

// Both frames must be registered before the box counts as drawable.
const char* const kPictures[] = {"bg_common_popup.png", "btn_bg.png"};

// The key doubles as the fallback text.
std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

bool picturesReady() {
    for (const char* frame : kPictures)
        if (!eng::SpriteFrameCache::getInstance()->hasSpriteFrame(frame)) return false;
    return true;
}

// Registers the screen packs at once, one after the other, until the box's pictures are there. The
// loading screen registers them again later, which changes nothing.
void loadPictures() {
    const int packs = ScreenUtils::share()->getNumGuiPack();
    // Stops at the first pack that completes the pictures: if gui_0 and gui_1 supply both frames,
    // gui_2 is not loaded here.
    for (int i = 0; i < packs && !picturesReady(); ++i) {
        const std::string pack = "gui_" + std::to_string(i);
        eng::Texture2D* texture =
            Utility::createTexture(ScreenUtils::fileFull((pack + ".png").c_str()).c_str());
        // A pack that fails is logged and skipped, since a later one may still hold the frames.
        if (!texture) {
            eng::log("screen pack %s could not be loaded for the system box", pack.c_str());
            continue;
        }
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            ScreenUtils::fileFull((pack + ".plist").c_str()), texture);
    }
}

}  // namespace

void GuiDialog::initGUI() {
    if (picturesReady()) {
        ensureBuilt();
    } else {
        hide();  // built, and shown, at its first opening
    }
}

void GuiDialog::ensureBuilt() {
    // Every opening comes through here, so the build must happen only once.
    if (built) return;
    if (!picturesReady()) loadPictures();
    // Set before the base class builds, so a nested call returns at once. It is set even if the
    // pictures are still missing, so the build is not tried again.
    built = true;
    // The base version is named explicitly; this class's own initGUI would lead back into
    // ensureBuilt.
    CMessageBox::initGUI();
    if (LabelBM* title = addLabelBM(LABEL_TITLE, text("TITLE_INFO"), FONT_OUTLINE_LARGE, -1)) {
        const float height = getBackground() ? getBackground()->getHeight() : 0.0f;
        title->setPos(0, 0.37f * height);
    }
}

bool GuiDialog::onTouchBegan(eng::Touch*, eng::Event*) {
    return true;
}

void GuiDialog::showOKDialog(int newKind, const std::string& header, const std::string& content,
                             const std::string& okText) {
    // Comes before the setters, because the box may not have been built yet.
    ensureBuilt();
    kind = newKind;
    setHeader(header.c_str());
    setContent(content.c_str());
    setButtonText(MESSAGE_BUTTON_CONFIRM, okText.c_str());
    showOk(this);
}

void GuiDialog::showYesNoDialog(int newKind, const std::string& header, const std::string& content,
                                const std::string& yesText, const std::string& noText) {
    ensureBuilt();
    // Overwrites the kind of a dialog that may still be open; a later press is answered for the
    // new one.
    kind = newKind;
    setHeader(header.c_str());
    setContent(content.c_str());
    setButtonText(MESSAGE_BUTTON_YES, yesText.c_str());
    setButtonText(MESSAGE_BUTTON_NO, noText.c_str());
    showYesNo(this);
}

void GuiDialog::showDialogConnectionError() {
    // Here yes retries the connection and no quits the game.
    showYesNoDialog(KIND_CONNECTION_ERROR, "", text("txt_cant_connect_to_server"), text("text_try_cmd"),
                    text("text_exit_game_cmd"));
}

void GuiDialog::showDialogExitGame() {
    // Here yes quits and no stays, the reverse of the connection dialog, so the action id means
    // nothing without the kind.
    showYesNoDialog(KIND_EXIT_GAME, "", text("text_exit_game_alert"), text("text_exit_game_cmd"),
                    text("text_btn_back"));
}

void GuiDialog::showDialogUpdateVersion() {
    showOKDialog(KIND_UPDATE_VERSION, "", text("text_update_version_alert"), text("text_update"));
}

// The server's text is shown as it came, even when it reads like a localisation key.
void GuiDialog::showDialogMaintain(const char* message) {
    // A null message must become an empty text, as a std::string cannot be built from a null
    // pointer.
    showOKDialog(KIND_MAINTAIN, "", message ? message : "", kFanpageText);
}

bool GuiDialog::isDownloadLink(const std::string& url) {
    return GameConfig::shared()->isPaymentPageAllowed(url);
}

void GuiDialog::onActionMessageBox(BaseGUI*, MessageActionId id) {
    switch (kind) {
        case KIND_CONNECTION_ERROR:
            // Only an explicit no quits; any other action tries the connection again.
            if (id == MESSAGE_ACTION_NO) {
                eng::Director::getInstance()->end();
                return;
            }
            eng::log("processDialogCallback, OK");
            // A failed attempt comes back here through the connection listener.
            if (game) game->connectToServer();
            return;
        case KIND_EXIT_GAME:
            // Any other action does nothing more, and the game goes on.
            if (id == MESSAGE_ACTION_YES) eng::Director::getInstance()->end();
            return;
        case KIND_UPDATE_VERSION:
            // The link is checked before it is opened; a refused one is only logged, and the box
            // returns in both cases.
            if (const std::string& link = GameConfig::shared()->getLinkDownLoad(); isDownloadLink(link))
                CDialog::shared()->openLink(link.c_str());
            else
                eng::log("download link refused: not an https page of a trusted host");
            // Only updating goes on from here: the box is back at once.
            reshowWithoutAnimation();
            return;
        case KIND_MAINTAIN:
            CDialog::shared()->showFanpage();
            return;
        // Reached with KIND_NONE or a kind passed in by another caller: the press has no further
        // effect.
        default:
            return;
    }
}
