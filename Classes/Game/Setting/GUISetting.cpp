/*
 * Builds the settings popup and turns its button presses into changes of sound, music, login,
 * visit permission and the double-ruby setting. initGUI() creates both buttons of a two-state pair
 * on the same spot, and showPair() leaves one of them visible according to the state held by
 * CSound or the social login. Presses arrive in onButtonRelease(), which changes the state first
 * and then refreshes the buttons from it. The visit permission is flipped locally and goes to the
 * server when the popup hides. Login and logout also wait for the flag that onUpdateTime() sets.
 */
#include "Game/Setting/GUISetting.h"

#include "CSound.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Hud/GUIChangeName.h"
#include "Game/Setting/GuiFeedBack.h"
#include "Game/Setting/net/SendSetPermitVisitFriend.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Social/UserSocialBase.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CToast.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/GameConfig.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

UserInfo* me() {
    return dataMgr ? dataMgr->getMyInfo() : nullptr;
}

}  // namespace

// Takes x and y as fractions of the panel's size, measured from the popup's centre, so width and
// height must be set before the first call. On a panel 800 wide, x = 0.185 puts the button 148 to
// the right.
BaseButton* GUISetting::initButton(int id, const char* frame, float x, float y) {
    BaseButton* button = addButton(id, frame);
    button->setPosition(x * width, y * height);
    button->addBehavior(new BubbleBehavior());
    return button;
}

// A positive drop moves the caption down from the button's middle; with white false the font keeps
// its own colour.
void GUISetting::setCaption(BaseButton* button, const char* key, FontType font, float drop, bool white) {
    button->setText(localized(key), font);
    button->setPosText(0, -drop);
    if (white) button->setColorText(Color3B::white());
}

void GUISetting::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    Image* panel = addImage("bg_common_popup.png", 0, 0);
    background = panel;
    width = panel->getWidth();
    height = panel->getHeight();

    BaseButton* login = initButton(BTN_LOGIN, "bg/img_facebook_btn.png", -0.185f, 0.112f);
    // One drop, 5% of the login button's height, serves every caption here: a button 100 high
    // gives 5.
    const float drop = 0.05f * login->image->getHeight();
    setCaption(login, "text_btn_register_facebook", FONT_SMALL, drop, true);
    setCaption(initButton(BTN_LOGOUT, "bg/img_facebook_btn.png", -0.185f, 0.112f), "text_btn_out_facebook",
               FONT_SMALL, drop, true);
    initButton(BTN_SOUND_ON, "guiSetting/btn_effect_on.png", 0.358f, 0);
    initButton(BTN_SOUND_OFF, "guiSetting/btn_effect_off.png", 0.358f, 0);
    initButton(BTN_MUSIC_OFF, "guiSetting/btn_music_off.png", 0.185f, 0.112f);
    initButton(BTN_MUSIC_ON, "guiSetting/btn_music_on.png", 0.185f, 0.112f);
    setCaption(initButton(BTN_FARM_NAME, "guiSetting/btn_base_setting.png", -0.206f, -0.32f),
               "text_change_name_tillora", FONT_OUTLINE_SMALL, drop, false);
    initButton(BTN_HELP, "guiSetting/btn_help.png", 0.169f, -0.157f)->setDisable();
    setCaption(initButton(BTN_FEEDBACK, "guiSetting/btn_base_setting.png", -0.206f, -0.1f),
               "text_info_error_of_user", FONT_OUTLINE_SMALL, drop, false);
    initButton(BTN_CLOSE, "guiSetting/btn_close.png", 0.439f, 0.377f);

    BaseButton* visit = initButton(BTN_VISIT, "guiSetting/btn_base.png", 0.35f, -0.25f);
    visitsAllowed = new Image("guiSetting/icon_face_on.png");
    visitsForbidden = new Image("guiSetting/icon_face_off.png");
    visit->addIcon(visitsAllowed, Point());
    visit->addIcon(visitsForbidden, Point());
    BaseButton* doubleRuby = initButton(BTN_DOUBLE_RUBY, "guiSetting/btn_base.png", 0.2f, -0.36f);
    gem = new Image("payment_gem/icon_gem.png");
    doubleRuby->addIcon(gem, Point());
    // The gem is enabled while the setting is off; the press handler keeps the same inverse
    // relation.
    gem->setEnable(!GameConfig::shared()->getValueConfigDoubleRuby());

    // Both buttons of each pair exist by now and overlap, so these calls settle which one is seen.
    updateSoundBtn();
    updateState();

    if (LabelBM* id = addLabelBM(LABEL_ID, "ID:", FONT_OUTLINE_SMALL, -1)) {
        id->setAnchorPoint(Point(0, 0.5f));
        id->setPos(-0.425f * width, 0.22f * height);
    }
    if (LabelBM* title = addLabelBM(LABEL_TITLE, localized("title_setting_table"), FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.38f * height);
    // The popup starts hidden. As shownOnce is still false, this hide() sends no request.
    hide();
}

// Sets shownOnce so that later hides send the visit permission, and rereads the permission and the
// user id, which may have changed since initGUI().
void GUISetting::show() {
    shownOnce = true;
    BaseGUI::show();
    updateFaceSetting();
    refreshIdGame();
}

// Sends the visit permission at every hide after the first show, changed or not, so each path that
// closes the popup also saves it. Without player data nothing is sent.
void GUISetting::hide() {
    BaseGUI::hide();
    if (!shownOnce || !me()) return;
    SendSetPermitVisitFriend request;
    request.putData(me()->canVisitFacebook() ? 1 : 0);
    sendRequest(request);
}

void GUISetting::showPair(int shownId, int hiddenId) {
    setVisibleBtn(shownId, true);
    setVisibleBtn(hiddenId, false);
}

// A missing social entry counts as not connected and shows the login button.
void GUISetting::updateState() {
    UserSocialBase* facebook = SocialMgr::shared()->getUserSocial(0);
    if (facebook && facebook->isConnected())
        showPair(BTN_LOGOUT, BTN_LOGIN);
    else
        showPair(BTN_LOGIN, BTN_LOGOUT);
}

void GUISetting::updateSoundBtn() {
    CSound* sound = CSound::shared();
    if (sound->isCanPlayMusic())
        showPair(BTN_MUSIC_ON, BTN_MUSIC_OFF);
    else
        showPair(BTN_MUSIC_OFF, BTN_MUSIC_ON);
    if (sound->isCanPlaySound())
        showPair(BTN_SOUND_ON, BTN_SOUND_OFF);
    else
        showPair(BTN_SOUND_OFF, BTN_SOUND_ON);
}

// Without player data the visits show as forbidden. The icons are checked for null because they
// are created in initGUI().
void GUISetting::updateFaceSetting() {
    const bool allowed = me() && me()->canVisitFacebook();
    if (visitsAllowed) visitsAllowed->setVisible(allowed);
    if (visitsForbidden) visitsForbidden->setVisible(!allowed);
}

void GUISetting::refreshIdGame() {
    if (LabelBM* id = getLabelBM(LABEL_ID))
        id->setText(("ID: " + std::to_string(me() ? me()->getUId() : 0)).c_str());
}

// Raises ready each time more than READY_DELAY of visible time has built up. A press clears ready
// but not the timer, so the next login or logout press is accepted after about READY_DELAY at
// most.
void GUISetting::onUpdateTime(float dt) {
    if (!isVisible()) return;
    readyTimer += dt;
    if (readyTimer > READY_DELAY) {
        readyTimer = 0;
        ready = true;
    }
}

void GUISetting::onButtonRelease(int id, Touch*) {
    CSound* sound = CSound::shared();
    switch (id) {
        case BTN_LOGIN:
            // A press before ready is dropped; clearing the flag then keeps quick repeated taps
            // from starting a second login.
            if (!ready) return;
            ready = false;
            hide();
            SocialMgr::shared()->getFacebookMgr()->login();
            updateState();
            break;
        case BTN_LOGOUT:
            if (!ready) return;
            ready = false;
            if (friendMgr) friendMgr->logOutSocial(0);
            updateState();
            break;
        case BTN_MUSIC_OFF:
        case BTN_MUSIC_ON:
            // Each button shows the present state; pressing it switches to the other.
            sound->setMusic(id == BTN_MUSIC_OFF);
            updateSoundBtn();
            break;
        case BTN_SOUND_OFF:
        case BTN_SOUND_ON:
            sound->setSound(id == BTN_SOUND_OFF);
            updateSoundBtn();
            break;
        case BTN_HELP:
        case BTN_CLOSE:
            hide();
            break;
        case BTN_FEEDBACK:
            hide();
            if (guiMgr && guiMgr->feedBack) guiMgr->feedBack->show();
            break;
        case BTN_FARM_NAME:
            hide();
            if (guiMgr && guiMgr->changeName) guiMgr->changeName->show();
            break;
        case BTN_VISIT:
            // Changes the local value only; hide() sends it, so several taps in one visit to the
            // popup cost one request.
            if (me()) me()->setVisitFacebook(!me()->canVisitFacebook());
            updateFaceSetting();
            break;
        case BTN_DOUBLE_RUBY: {
            GameConfig* settings = GameConfig::shared();
            // Holds the new value, the opposite of the stored one: stored false gives true, which
            // is saved and disables the gem.
            const bool doubleTap = !settings->getValueConfigDoubleRuby();
            settings->setConfigDoubleRuby(doubleTap);
            if (gem) gem->setEnable(!doubleTap);
            if (guiMgr && guiMgr->toast)
                guiMgr->toast->showToastWithShortTime(
                    localized(doubleTap ? "text_disable_double_rubi" : "text_enable_double_rubi").c_str());
            break;
        }
        default:
            break;
    }
}
