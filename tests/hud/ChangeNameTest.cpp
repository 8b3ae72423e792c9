// The farm-name popup: its OK button follows the typed name's length in characters, a changed name
// is applied and sent, and in tutorial mode the popup keeps coming back.
#include "Game/Hud/GUIChangeName.h"
#include "HudFixture.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "engine/ui/EditBox.h"

namespace {

class ChangeNameTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        me()->setFarmName("Sunny");
        popup = make<GUIChangeName>(2, true);
    }
    void TearDown() override {
        if (eng::EditBox::editing()) eng::EditBox::editing()->cancelEntry();
        popup.reset();
        HudTest::TearDown();
    }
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
    EXPECT_EQ(std::string(popup->getNameBox()->getText()), "");
    EXPECT_TRUE(popup->getNameBox()->isEditing());
    popup->getNameBox()->cancelEntry();

    popup->setVisible(false);
    EXPECT_TRUE(popup->isVisible());

    // Two bytes are ignored: the popup stays.
    type("ab");
    popup->onButtonRelease(GUIChangeName::BTN_OK, nullptr);
    EXPECT_TRUE(popup->isVisible());

    type("Meadow");
    popup->onButtonRelease(GUIChangeName::BTN_OK, nullptr);
    EXPECT_FALSE(popup->isShowTut());
    EXPECT_FALSE(popup->isVisible());
    popup->setVisible(false);
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace
