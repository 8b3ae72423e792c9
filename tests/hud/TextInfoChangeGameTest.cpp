// The info-text popup's two kinds of button and the change-game box's text and answer.
#include "Game/Hud/GUIChangeGame.h"
#include "Game/Hud/GUITextInfo.h"
#include "HudFixture.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Utility/CCLocalizedString.h"

namespace {

class TextInfoTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        popup = make<GUITextInfo>(3, true);
    }
    void TearDown() override {
        popup.reset();
        HudTest::TearDown();
    }
    // The button is used without a null check, so the id must be one the popup has filed.
    bool shown(int id) { return popup->getButton(id)->getVisible(); }
    std::unique_ptr<GUITextInfo> popup;
};

TEST_F(TextInfoTest, TheTypeChoosesTheButton) {
    struct Case {
        int type;
        bool closeText, facebook;
    };
    // Type 0 shows the text button, type 1 the Facebook button and type 2 neither, which leaves
    // the corner button. The same popup runs through all three, so each type must also hide the
    // button of the one before.
    for (Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
        SCOPED_TRACE(c.type);
        popup->setTextDetail("Welcome back", c.type);
        popup->show();
        EXPECT_EQ(popup->getDetailLabel()->getString(), "Welcome back");
        EXPECT_EQ(shown(GUITextInfo::BTN_CLOSE_TEXT), c.closeText);
        EXPECT_EQ(shown(GUITextInfo::BTN_FACEBOOK), c.facebook);
        EXPECT_TRUE(shown(GUITextInfo::BTN_CORNER));
        press(popup->getButton(GUITextInfo::BTN_CORNER));
        EXPECT_FALSE(popup->isVisible());
    }
}

TEST_F(TextInfoTest, TheFacebookButtonClosesThePopup) {
    // Type 1 is needed here because it is the type that shows the Facebook button.
    popup->setTextDetail("Log in", 1);
    popup->show();
    press(popup->getButton(GUITextInfo::BTN_FACEBOOK));
    EXPECT_FALSE(popup->isVisible());
}

TEST(ChangeGameText, PlaceholdersAreReplacedOnce) {
    // %NAME% stands twice so that the second one, left as it is, shows that only the first is
    // filled in.
    const std::string text = "Your %SOCIAL% farm %NAME% (level %LEVEL%), %NAME%?";
    EXPECT_EQ(GUIChangeGame::fillChangeGameText(text, "Ann", 27, GUIChangeGame::SOCIAL_VURI),
              "Your VURI farm Ann (level 27), %NAME%?");
    EXPECT_EQ(GUIChangeGame::fillChangeGameText(text, "Bo", 3, GUIChangeGame::SOCIAL_FACEBOOK),
              "Your FACEBOOK farm Bo (level 3), %NAME%?");
    // 3 is neither of the two social kinds: %SOCIAL% stays in the text while the name and the
    // level are still filled in.
    EXPECT_EQ(GUIChangeGame::fillChangeGameText(text, "Bo", 3, 3),
              "Your %SOCIAL% farm Bo (level 3), %NAME%?");
}

TEST_F(TextInfoTest, EitherAnswerOfTheChangeGameBoxIsSent) {
    auto box = make<GUIChangeGame>(2, true);
    // The client is shared, so each round compares with the size just before it and not with zero.
    QelClient* client = SocketClientMgr::shared()->getQelClient();
    for (MessageActionId answer : {MESSAGE_ACTION_YES, MESSAGE_ACTION_NO}) {
        size_t before = client->outboundSize();
        box->showNewGame("Ann", 27, 99, GUIChangeGame::SOCIAL_FACEBOOK);
        EXPECT_TRUE(box->isVisible());
        // The answer is passed straight to the callback. Yes and no must each add exactly one
        // packet.
        box->onActionMessageBox(box.get(), answer);
        EXPECT_EQ(client->outboundSize(), before + 1);
    }
}

}  // namespace
