/*
 * Builds a login form and keeps its button and status line in step with one attempt at a time. A
 * press on login checks that both boxes hold text, disables the button and shows a waiting text;
 * finishLogin enables the button again and settles the status. The status label is made by hand
 * and stored in labels under its id, where the other methods look it up.
 */
#include "Game/Hud/GUILogin.h"

#include "Game/Hud/InputBox.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"
#include "engine/ui/EditBox.h"

using namespace eng;

// The boxes were created with this object as their delegate. Clearing it keeps a box that lives
// longer from calling into a destroyed form.
GUILogin::~GUILogin() {
    for (EditBox* box : {userNameBox, passwordBox})
        if (box) box->setDelegate(nullptr);
}

void GUILogin::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    Image* panel = addImage("guiLogin/bg_login.png", 0, 0);
    background = panel;
    const float w = panel->getWidth();
    const float h = panel->getHeight();

    BaseButton* login = addButton(BTN_LOGIN, "guiLogin/btn_login.png");
    login->setPosition(-0.236f * w, -0.408f * h);
    login->addBehavior(new BubbleBehavior());
    BaseButton* reg = addButton(BTN_REGISTER, "guiLogin/btn_register.png");
    reg->setPosition(0.236f * w, -0.408f * h);
    reg->addBehavior(new BubbleBehavior());
    // onButtonRelease ignores every id but the login one, so this button is shown disabled.
    reg->setDisable();

    userNameBox = InputBox::createInRect(panel, Rect(-0.236f * w, 0.104f * h, 0.62f * w, 0.101f * h),
                                         MAX_INPUT_LENGTH, this);
    passwordBox = InputBox::createInRect(panel, Rect(-0.236f * w, -0.075f * h, 0.62f * w, 0.101f * h),
                                         MAX_INPUT_LENGTH, this);
    if (passwordBox) {
        passwordBox->setInputFlag(EditBox::InputFlag::Password);
        passwordBox->setInputMode(EditBox::InputMode::SingleLine);
    }

    if (LabelBM* status = LabelBM::create("", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center)) {
        status->setAnchorPoint(Point(0.5f, 0.5f));
        status->setPos(0, -0.22f * h);
        panel->addChild(status);
        labels[LABEL_STATUS] = status;
    }
    hide();
}

void GUILogin::onButtonRelease(int id, Touch*) {
    if (id != BTN_LOGIN || !userNameBox || !passwordBox) return;
    const std::string userName = userNameBox->getText();
    const std::string password = passwordBox->getText();
    // This return comes before the button is disabled, so the player can fill the empty box and
    // press again.
    if (userName.empty() || password.empty()) {
        setStatus("txt_not_input_enough_user_pass");
        return;
    }
    // No login request exists yet; the button waits for finishLogin.
    if (BaseButton* login = getButton(BTN_LOGIN)) login->setDisable();
    setStatus("txt_waiting");
}

void GUILogin::finishLogin(int result, bool socketFailure) {
    if (BaseButton* login = getButton(BTN_LOGIN)) login->setEnable(true);
    // Only a result above 0 is a success; 0 and negative values show an error chosen by
    // socketFailure.
    if (result > 0) {
        if (LabelBM* status = getLabelBM(LABEL_STATUS)) status->setText("");
        return;
    }
    setStatus(socketFailure ? "text_can_not_login_by_socket_server" : "text_can_not_login");
}

void GUILogin::setStatus(const char* key) {
    if (LabelBM* status = getLabelBM(LABEL_STATUS)) status->setText(CCLocalizedString(key, key).c_str());
}

std::string GUILogin::getStatus() {
    LabelBM* status = getLabelBM(LABEL_STATUS);
    return status ? status->getString() : std::string();
}
