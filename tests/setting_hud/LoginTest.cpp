// The account login and register popups.
#include <memory>

#include "Game/Hud/GUILogin.h"
#include "Game/Hud/GUIRegister.h"
#include "engine/ui/EditBox.h"
#include "hud/HudFixture.h"

using namespace eng;

namespace {

// Drives the login popup as a player would, by typing into its boxes and pressing its button, and
// reads back the status text and whether the button is enabled. The server's answer is played by
// calling finishLogin directly, so no connection is needed. One test at the end checks the layout
// of the register popup instead.
class LoginTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        popup = make<GUILogin>(3, true);
        popup->showWithoutAnimation();
    }
    void TearDown() override {
        popup.reset();
        HudTest::TearDown();
    }
    // Commits the text through the keyboard path. An empty text replaces what the box held, which
    // the third row of the missing-field table relies on: the row before it left "farmer" in the
    // user box.
    static void type(EditBox* box, const std::string& text) {
        box->openKeyboard();
        box->commitEntry(text);
    }
    BaseButton* login() { return popup->getButton(GUILogin::BTN_LOGIN); }

    std::unique_ptr<GUILogin> popup;
};

TEST_F(LoginTest, APressNeedsBothFieldsThenWaitsForTheAnswer) {
    EXPECT_FALSE(popup->getButton(GUILogin::BTN_REGISTER)->isEnable());
    const struct {
        const char* user;
        const char* password;
    } missing[] = {{"", ""}, {"farmer", ""}, {"", "secret"}};
    for (const auto& c : missing) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        type(popup->getUserNameBox(), c.user);
        type(popup->getPasswordBox(), c.password);
        press(login());
        EXPECT_EQ(popup->getStatus(), localized("txt_not_input_enough_user_pass"));
        // A refused press must leave the button enabled, or the next row could not press it.
        EXPECT_TRUE(login()->isEnable());
    }
    type(popup->getUserNameBox(), "farmer");
    type(popup->getPasswordBox(), "secret");
    press(login());
    EXPECT_EQ(popup->getStatus(), localized("txt_waiting"));
    EXPECT_FALSE(login()->isEnable());
}

TEST_F(LoginTest, TheAnswerEnablesTheButtonAndNamesTheFailure) {
    const struct {
        int result;
        bool socketFailure;
        std::string status;
    } cases[] = {
        {0, true, localized("text_can_not_login_by_socket_server")},
        {0, false, localized("text_can_not_login")},
        {-3, false, localized("text_can_not_login")},
        {1, true, ""},
    };
    // The rows share one popup, so each answer must enable the button again for the next press. A
    // result of 1 clears the status even with the socket flag set; with 0 the flag picks the text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        type(popup->getUserNameBox(), "farmer");
        type(popup->getPasswordBox(), "secret");
        press(login());
        popup->finishLogin(c.result, c.socketFailure);
        EXPECT_EQ(popup->getStatus(), c.status);
        EXPECT_TRUE(login()->isEnable());
    }
}

TEST_F(LoginTest, ThePasswordIsNeverShownAndTheBoxesAreBounded) {
    type(popup->getPasswordBox(), "secret");
    EXPECT_EQ(popup->getPasswordBox()->getDisplayedText(), "******");
    // Typing 40 letters leaves the first 32.
    type(popup->getUserNameBox(), std::string(40, 'a'));
    EXPECT_EQ(std::string(popup->getUserNameBox()->getText()), std::string(32, 'a'));
}

// Runs on HudTest itself, since the login popup is not needed.
TEST_F(HudTest, TheRegisterPopupsBoxesDoNotCoverEachOther) {
    auto popup = make<GUIRegister>(3, true);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popup->getButton(GUIRegister::BTN_REFRESH)->isEnable());
    EXPECT_EQ(popup->getBox(0)->getMaxLength(), 24);
    EXPECT_EQ(popup->getBox(1)->getInputFlag(), EditBox::InputFlag::Password);
    // BOX_COUNT is one past the last box, so it must answer null.
    EXPECT_EQ(popup->getBox(GUIRegister::BOX_COUNT), nullptr);
    // Starting j at i + 1 compares each pair once and keeps a box from being compared with itself.
    for (int i = 0; i < GUIRegister::BOX_COUNT; ++i)
        for (int j = i + 1; j < GUIRegister::BOX_COUNT; ++j) {
            SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j));
            EXPECT_FALSE(
                popup->getBox(i)->getBoundingBox().intersectsRect(popup->getBox(j)->getBoundingBox()));
        }
}

}  // namespace
