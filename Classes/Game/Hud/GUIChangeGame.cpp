/*
 * Puts a yes/no question with itself as listener and turns the answer into a request.
 * showNewGame() must come first, since it stores the social kind that sendChangeGame() later uses
 * to pick the account id. After sending, the game is asked for a session under the same command.
 */
#include "Game/Hud/GUIChangeGame.h"

#include "Game.h"
#include "Game/Setting/GUISetting.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Social/UserSocialBase.h"
#include "Gui/GUIMgr.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/SendRequestChangeGameSocialId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "engine/base/Log.h"

void GUIChangeGame::initGUI() {
    CMessageBox::initGUI();
}

std::string GUIChangeGame::fillChangeGameText(std::string text, const std::string& name, int level,
                                              int kind) {
    // Indexed by the social kind, so the order must match SOCIAL_FACEBOOK 0, SOCIAL_GAME_CENTER 1
    // and SOCIAL_VURI 2.
    static const char* const socialNames[] = {"FACEBOOK", "GAME CENTER", "VURI"};
    if (kind >= SOCIAL_FACEBOOK && kind <= SOCIAL_VURI)
        CStringUtils::replace(text, "%SOCIAL%", socialNames[kind]);
    CStringUtils::replace(text, "%NAME%", name);
    CStringUtils::replace(text, "%LEVEL%", level);
    return text;
}

void GUIChangeGame::showNewGame(std::string name, int level, int userId, char platform) {
    eng::log("%s name %d level %d id farm", name.c_str(), level, userId);
    // Whether plain char is signed depends on the platform; the cast makes a byte of 0xFF read as
    // -1 on each, which lies outside the known kinds.
    socialKind = static_cast<signed char>(platform);
    linkedUserId = userId;
    std::string text = CCLocalizedString("Text_change_game_pulo_popup", "Text_change_game_pulo_popup");
    setContent(fillChangeGameText(text, name, level, socialKind).c_str());
    setButtonText(MESSAGE_BUTTON_YES,
                  CCLocalizedString("Text_load_old_game_cmd", "Text_load_old_game_cmd").c_str());
    setButtonText(MESSAGE_BUTTON_NO,
                  CCLocalizedString("Text_keep_current_game_cmd", "Text_keep_current_game_cmd").c_str());
    showYesNo(this);
}

// Any action other than yes counts as keeping the current farm, and that answer is sent as well.
// The settings window is hidden after either one.
void GUIChangeGame::onActionMessageBox(BaseGUI*, MessageActionId id) {
    sendChangeGame(id == MESSAGE_ACTION_YES);
    if (guiMgr && guiMgr->setting) guiMgr->setting->hide();
}

void GUIChangeGame::sendChangeGame(bool loadLinked) {
    SendRequestChangeGameSocialId request;
    // Set ahead of putData(), so the flag is in place if the body is built there.
    request.newPlayer = loadLinked;
    if (socialKind == SOCIAL_GAME_CENTER) {
        request.putData(socialKind, SocialMgr::shared()->getGameCenterId());
    } else if (socialKind == SOCIAL_FACEBOOK || socialKind == SOCIAL_VURI) {
        // The account may be absent, so its id is read only after the check.
        if (UserSocialBase* user = SocialMgr::shared()->getUserSocial(socialKind)) {
            request.putData(socialKind, user->userId);
        }
    }
    sendRequest(request);
    if (game) game->askSession(cmd::kChangeGameSocialId);
}
