// The farm-name popup: its OK button follows the typed name's length in characters, a changed name
// is applied and sent, and in tutorial mode the popup keeps coming back.
#include "Game/Hud/GUIChangeName.h"
#include "HudFixture.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "engine/ui/EditBox.h"

namespace {

// Types farm names into a popup built fresh for each test and reads the outcome from three places:
// the popup itself, the player state and the outbound queue of the shared client. The player
// starts as "Sunny", so a test can tell an unchanged name from a new one. Names go in through the
// name box's keyboard entry, and OK is either tapped on screen or delivered straight to the button
// handler. Layout is checked in world coordinates after the opening has finished.
class ChangeNameTest : public HudTest {
  protected:
    // The base set-up runs first because me() reads the player from the dataMgr it creates.
    void SetUp() override {
        HudTest::SetUp();
        me()->setFarmName("Sunny");
        popup = make<GUIChangeName>(2, true);
    }
    void TearDown() override {
        // The box being edited is reached through a static call, so an entry left open by a test
        // is cancelled while the popup that owns the box still exists.
        if (eng::EditBox::editing()) eng::EditBox::editing()->cancelEntry();
        popup.reset();
        HudTest::TearDown();
    }
    // The keyboard is opened before the commit, so the text arrives as an entry in progress, as it
    // would from a player.
    void type(const std::string& text) {
        popup->getNameBox()->openKeyboard();
        popup->getNameBox()->commitEntry(text);
    }
    bool okEnabled() { return popup->getButton(GUIChangeName::BTN_OK)->isEnable(); }
    size_t sent() { return SocketClientMgr::shared()->getQelClient()->outboundSize(); }

    std::unique_ptr<GUIChangeName> popup;
};

TEST_F(ChangeNameTest, TheOkButtonCountsCharactersNotBytes) {
    struct Case {
        const char* name;
        bool enabled;
    };
    // Lengths 2, 3 and 12 stand at the edges of what is accepted. The last name has four bytes but
    // two characters, so a byte count would wrongly enable OK.
    const Case cases[] = {
        {"ab", false},
        {"abc", true},
        {"abcdefghijkl", true},
        // Three two-byte characters.
        {"\xC3\xA1\xC3\xA9\xC3\xAD", true},
        {"\xC3\xA1\xC3\xA9", false},
    };
    popup->show();
    EXPECT_EQ(std::string(popup->getNameBox()->getText()), "Sunny");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type(c.name);
        EXPECT_EQ(okEnabled(), c.enabled);
    }
    EXPECT_EQ(GUIChangeName::countChars("\xC3\xA1\xC3\xA9\xC3\xAD"), 3);
}

TEST_F(ChangeNameTest, AChangedNameIsAppliedAndSentOnce) {
    popup->show();
    // Counted after the popup is shown, so the later differences hold just what pressing OK sends.
    size_t before = sent();
    // Unchanged: closes and sends nothing.
    press(popup->getButton(GUIChangeName::BTN_OK));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(sent(), before);

    popup->show();
    type("Windy Hill");
    press(popup->getButton(GUIChangeName::BTN_OK));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(me()->getFarmName(), "Windy Hill");
    EXPECT_EQ(sent(), before + 1);
}

TEST_F(ChangeNameTest, TheTutorialKeepsThePopupUntilANewNameIsSent) {
    popup->setShowTut(true);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->isShowTut());
    // The tutorial opens with an empty box and the keyboard already up, while a plain show() fills
    // in the current name.
    EXPECT_EQ(std::string(popup->getNameBox()->getText()), "");
    EXPECT_TRUE(popup->getNameBox()->isEditing());
    popup->getNameBox()->cancelEntry();

    // While tutorial mode is on, a request to hide leaves the popup visible.
    popup->setVisible(false);
    EXPECT_TRUE(popup->isVisible());

    // Two bytes are ignored: the popup stays.
    type("ab");
    // Calling the handler directly tests its own length check, whatever state the button is in.
    popup->onButtonRelease(GUIChangeName::BTN_OK, nullptr);
    EXPECT_TRUE(popup->isVisible());

    type("Meadow");
    popup->onButtonRelease(GUIChangeName::BTN_OK, nullptr);
    EXPECT_FALSE(popup->isShowTut());
    EXPECT_FALSE(popup->isVisible());
    popup->setVisible(false);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(ChangeNameTest, TheNameBoxEndsBeforeTheOkButtonAndHoldsTheLongestName) {
    // The popup and its button at the package's sizes.
    guitest::addFrame("guiChangeName/bg_change_name.png", 800, 560);
    guitest::addFrame("guiInventory/btnCheck.png", 120, 50);
    // The popup from SetUp was built before these frame sizes were registered, so it is built
    // again.
    popup = make<GUIChangeName>(2, true);
    popup->show();
    step(0.5f);
    eng::EditBox* box = popup->getNameBox();
    // A bounding box is in the parent's space, so the parent's transform takes it to the world.
    const eng::Rect field = box->getParent()->getNodeToWorldTransform().apply(box->getBoundingBox());
    Image* ok = popup->getButton(GUIChangeName::BTN_OK)->image;
    const eng::Point okAt = ok->getParent()->convertToWorldSpace(ok->getPosition());
    EXPECT_LT(field.getMaxX(), okAt.x - ok->getWidth() / 2);
    // The box's right end opens the keyboard; it is no part of the button.
    const size_t before = sent();
    tap(eng::Point(field.getMaxX() - 2, field.getMidY()));
    ASSERT_TRUE(box->isEditing());
    box->commitEntry("WWWWWWWWWWWW");
    EXPECT_EQ(sent(), before);
    for (eng::Node* child : box->getChildren()) {
        const eng::Rect shown = box->getNodeToWorldTransform().apply(child->getBoundingBox());
        EXPECT_LE(shown.getMaxX(), field.getMaxX());
    }
}

}  // namespace
