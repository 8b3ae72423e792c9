// The settings popup: its switches, the visit permission it reports on closing, and the pause
// between social login and logout presses.
#include "CSound.h"
#include "Game/Hud/GUIChangeName.h"
#include "Game/Setting/GUISetting.h"
#include "Game/Setting/GuiFeedBack.h"
#include "Gui/CToast.h"
#include "Gui/GUIMgr.h"
#include "Network/packet/CommandId.h"
#include "ServerFixture.h"
#include "Utility/GameConfig.h"

using namespace eng;

namespace {

// Opens, presses and closes the settings popup that GUIMgr builds, then checks its widgets, the
// shared CSound and GameConfig state, and the permission packets that reach the frame server. The
// server is connected first, so what the popup sends on closing can be read back through
// permits(). Presses go either through the button with press() or straight to the popup's handler
// with release().
class SettingTest : public ServerHudTest {
  protected:
    void SetUp() override {
        ServerHudTest::SetUp();
        guiMgr = new GUIMgr();
        guiMgr->initGUI();
        popup = guiMgr->setting;
        me()->setUId(4711);
    }
    void TearDown() override {
        // GameConfig is shared between tests, so the switch is put back to off here.
        GameConfig::shared()->setConfigDoubleRuby(false);
        delete guiMgr;
        guiMgr = nullptr;
        ServerHudTest::TearDown();
    }
    void open() {
        popup->show();
        step(0.5f);
    }
    // Calls the handler directly, so even a button that is not visible can be fired, as the social
    // test does with the logout button.
    void release(int id) { popup->onButtonRelease(id, nullptr); }
    // The permission bytes of every 1031 the server has, once `count` have come.
    std::vector<int> permits(size_t count) {
        std::vector<int> values;
        for (const auto& body : sent(cmd::kSetPermitVisitFriend, count)) {
            EXPECT_EQ(body.size(), 1u);
            // An empty body is recorded as -1, so it shows up as a mismatch in the caller's list
            // instead of being read out of range.
            values.push_back(body.empty() ? -1 : body[0]);
        }
        return values;
    }

    // Borrowed from guiMgr and valid only until TearDown deletes it.
    GUISetting* popup = nullptr;
};

TEST_F(SettingTest, ClosingReportsThePermissionOnlyOnceOpened) {
    me()->setVisitFacebook(true);
    popup->hide();  // never opened: nothing to report
    open();
    popup->hide();
    // The list holds exactly one entry, so the hide() before the first opening sent nothing.
    EXPECT_EQ(permits(1), (std::vector<int>{1}));

    // Two flips cancel out; a single flip is what the next closing reports.
    open();
    // The permission goes 1, 0, 1, so the report is 1 again. This time the popup is closed by its
    // button, which must report just as hide() does.
    release(GUISetting::BTN_VISIT);
    release(GUISetting::BTN_VISIT);
    press(popup->getButton(GUISetting::BTN_CLOSE));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(permits(2), (std::vector<int>{1, 1}));
    open();
    release(GUISetting::BTN_VISIT);
    EXPECT_FALSE(popup->getVisitsAllowedIcon()->getVisible());
    EXPECT_TRUE(popup->getVisitsForbiddenIcon()->getVisible());
    popup->hide();
    EXPECT_EQ(permits(3), (std::vector<int>{1, 1, 0}));
    EXPECT_FALSE(me()->canVisitFacebook());
}

TEST_F(SettingTest, OpeningShowsTheIdAndThePermission) {
    me()->setVisitFacebook(false);
    open();
    EXPECT_EQ(popup->getLabelBM(GUISetting::LABEL_ID)->getString(), "ID: 4711");
    EXPECT_TRUE(popup->getVisitsForbiddenIcon()->getVisible());
    EXPECT_FALSE(popup->getVisitsAllowedIcon()->getVisible());
    popup->hide();
    // The id changes while the popup is closed; a label filled only once would still read 4711.
    me()->setUId(42);
    open();
    EXPECT_EQ(popup->getLabelBM(GUISetting::LABEL_ID)->getString(), "ID: 42");
}

TEST_F(SettingTest, SocialPressesWaitForOneAndAHalfVisibleSeconds) {
    open();
    // Without a Facebook account the login button shows, in the logout button's place.
    EXPECT_TRUE(popup->getButton(GUISetting::BTN_LOGIN)->getVisible());
    EXPECT_FALSE(popup->getButton(GUISetting::BTN_LOGOUT)->getVisible());
    EXPECT_EQ(popup->getButton(GUISetting::BTN_LOGIN)->image->getPosition(),
              popup->getButton(GUISetting::BTN_LOGOUT)->image->getPosition());

    // This press starts the wait, and the login press right after it falls inside that wait. An
    // accepted login closes the popup, so a popup that is still visible shows the press was
    // dropped.
    release(GUISetting::BTN_LOGOUT);
    EXPECT_FALSE(popup->isReady());
    release(GUISetting::BTN_LOGIN);
    EXPECT_TRUE(popup->isVisible());  // ignored

    popup->onUpdateTime(1.0f);
    popup->hide();
    popup->onUpdateTime(5.0f);  // hidden time does not count
    open();
    // The wait has counted 1.0 + 0.4 = 1.4 seconds here and 1.6 after the next update, on either
    // side of 1.5. Neither the 5 hidden seconds nor the half second stepped in open() is part of
    // it.
    popup->onUpdateTime(0.4f);
    EXPECT_FALSE(popup->isReady());
    popup->onUpdateTime(0.2f);
    EXPECT_TRUE(popup->isReady());
    release(GUISetting::BTN_LOGIN);
    EXPECT_FALSE(popup->isVisible());
    // The accepted press starts a new wait.
    EXPECT_FALSE(popup->isReady());
}

TEST_F(SettingTest, MusicAndSoundButtonsSwitchAndShowTheState) {
    CSound* sound = CSound::shared();
    sound->setMusic(true);
    sound->setSound(true);
    // The switches were set on CSound and not through the popup, so its buttons are refreshed by
    // hand.
    popup->updateSoundBtn();
    open();
    const struct {
        int press;
        bool music, sound;
        int shownMusic, shownSound;
    } steps[] = {
        {GUISetting::BTN_MUSIC_ON, false, true, GUISetting::BTN_MUSIC_OFF, GUISetting::BTN_SOUND_ON},
        {GUISetting::BTN_SOUND_ON, false, false, GUISetting::BTN_MUSIC_OFF, GUISetting::BTN_SOUND_OFF},
        {GUISetting::BTN_MUSIC_OFF, true, false, GUISetting::BTN_MUSIC_ON, GUISetting::BTN_SOUND_OFF},
        {GUISetting::BTN_SOUND_OFF, true, true, GUISetting::BTN_MUSIC_ON, GUISetting::BTN_SOUND_ON},
    };
    // The rows build on each other: music and sound go from on/on to off/on, off/off, on/off and
    // back to on/on. Each row presses a button that the row before left visible, so their order
    // matters.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.press);
        press(popup->getButton(s.press));
        EXPECT_EQ(sound->isCanPlayMusic(), s.music);
        EXPECT_EQ(sound->isCanPlaySound(), s.sound);
        for (int id : {GUISetting::BTN_MUSIC_ON, GUISetting::BTN_MUSIC_OFF})
            EXPECT_EQ(popup->getButton(id)->getVisible(), id == s.shownMusic) << id;
        for (int id : {GUISetting::BTN_SOUND_ON, GUISetting::BTN_SOUND_OFF})
            EXPECT_EQ(popup->getButton(id)->getVisible(), id == s.shownSound) << id;
    }
}

TEST_F(SettingTest, TheDoubleRubySwitchIsStoredGreysTheGemAndSaysSo) {
    GameConfig::shared()->setConfigDoubleRuby(false);
    open();
    press(popup->getButton(GUISetting::BTN_DOUBLE_RUBY));
    // The stored flag reads the other way round from its name: true goes with the greyed gem and
    // the "disable" text, false with the lit gem and the "enable" text.
    EXPECT_TRUE(GameConfig::shared()->getValueConfigDoubleRuby());
    EXPECT_FALSE(popup->getGemIcon()->isEnable());
    EXPECT_EQ(guiMgr->toast->getLabel()->getString(), localized("text_disable_double_rubi"));
    press(popup->getButton(GUISetting::BTN_DOUBLE_RUBY));
    EXPECT_FALSE(GameConfig::shared()->getValueConfigDoubleRuby());
    EXPECT_TRUE(popup->getGemIcon()->isEnable());
    EXPECT_EQ(guiMgr->toast->getLabel()->getString(), localized("text_enable_double_rubi"));
}

TEST_F(SettingTest, FeedbackAndFarmNameCloseThePopupFirst) {
    open();
    press(popup->getButton(GUISetting::BTN_FEEDBACK));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(guiMgr->feedBack->isVisible());
    // The feedback popup is hidden again before the settings popup is opened for the second half.
    guiMgr->feedBack->hide();
    open();
    press(popup->getButton(GUISetting::BTN_FARM_NAME));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(guiMgr->changeName->isVisible());
    // The help button is greyed and takes no tap.
    EXPECT_FALSE(popup->getButton(GUISetting::BTN_HELP)->isEnable());
}

}  // namespace
