// The lost-connection popup and the storage-full popup.
#include "Game/Hud/GUIDisconnect.h"
#include "Game/Hud/GUIFullInventory.h"
#include "HudFixture.h"

using namespace eng;

namespace {

// The popup is made after HudTest::SetUp and dropped before HudTest::TearDown, so it lives only
// while the base fixture does.
class DisconnectTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        popup = make<GUIDisconnect>(6, true);
    }
    void TearDown() override {
        popup.reset();
        HudTest::TearDown();
    }
    std::string message() { return popup->getLabelBM(GUIDisconnect::LABEL_MESSAGE)->getString(); }
    std::unique_ptr<GUIDisconnect> popup;
};

TEST_F(DisconnectTest, AnErrorNamesItsCodeAndCommandAndIsForgottenOnceClosed) {
    EXPECT_FALSE(popup->isVisible());
    popup->showWithError(16, 2002);
    // The code comes first and the command second, joined by an underscore: 16 and 2002 give "(
    // 16_2002 )". The spaces inside the brackets belong to the expected text.
    EXPECT_EQ(message(), localized("text_disconnect") + "( 16_2002 )");
    EXPECT_EQ(popup->getErrorCode(), 16);
    EXPECT_TRUE(popup->isShown());
    EXPECT_TRUE(popup->isVisible());

    press(popup->getButton(GUIDisconnect::BTN_CLOSE));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popup->isShown());
    // Closing must put the plain text back, or the next drop without a code would still show "(
    // 16_2002 )".
    EXPECT_EQ(message(), localized("text_disconnect"));
    // The way home was taken: a later plain drop reconnects instead.
    EXPECT_EQ(popup->getErrorCode(), 0);
}

TEST_F(DisconnectTest, SignedInElsewhereShowsOnlyItsText) {
    popup->showText("Signed in on another device");
    // showText replaces the whole message: neither the localized sentence nor a code in brackets
    // is added.
    EXPECT_EQ(message(), "Signed in on another device");
    // The caller passes no code; showText sets this one itself.
    EXPECT_EQ(popup->getErrorCode(), GUIDisconnect::CODE_SIGNED_ELSEWHERE);
    // This closes through hide() and not the button, and the text must be restored on this path
    // too.
    popup->hide();
    EXPECT_FALSE(popup->isShown());
    EXPECT_EQ(message(), localized("text_disconnect"));
}

TEST_F(DisconnectTest, APlainDropAndAHideWithoutShowing) {
    popup->show();
    EXPECT_TRUE(popup->isShown());
    EXPECT_EQ(message(), localized("text_disconnect"));
    popup->hide();
    EXPECT_FALSE(popup->isShown());
    EXPECT_EQ(popup->getErrorCode(), 0);

    // Hiding a popup that was not opened changes nothing.
    popup->hide();
    EXPECT_FALSE(popup->isShown());
    EXPECT_FALSE(popup->isVisible());
}

class FullInventoryTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        popup = make<GUIFullInventory>(3, true);
    }
    void TearDown() override {
        popup.reset();
        HudTest::TearDown();
    }
    std::unique_ptr<GUIFullInventory> popup;
};

TEST_F(FullInventoryTest, ShowsThePictureOfTheFullStoreWithOneWarning) {
    EXPECT_FALSE(popup->isVisible());
    // The upgrade button exists from the start but is hidden, so looking it up gives a button and
    // not null.
    EXPECT_FALSE(popup->getButton(GUIFullInventory::BTN_UPGRADE)->getVisible());
    Image* silo = popup->getImage(GUIFullInventory::IMAGE_SILO);
    Image* ware = popup->getImage(GUIFullInventory::IMAGE_WARE);
    ASSERT_NE(popup->getWarningLabel(), nullptr);
    // Kept from before the first showing, to prove at the end that changing the picture leaves the
    // warning alone.
    std::string warning = popup->getWarningLabel()->getString();
    EXPECT_EQ(warning, localized("txt_warning_full_ware_house"));

    popup->showWithType(true);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->isSiloFull());
    EXPECT_TRUE(silo->getVisible());
    EXPECT_FALSE(ware->getVisible());

    // There is no hide() in between, so this call has to take the silo picture away as well as
    // show the other one.
    popup->showWithType(false);
    EXPECT_FALSE(popup->isSiloFull());
    EXPECT_FALSE(silo->getVisible());
    EXPECT_TRUE(ware->getVisible());
    EXPECT_EQ(popup->getWarningLabel()->getString(), warning);
}

TEST_F(FullInventoryTest, TheCheckButtonClosesThePopup) {
    popup->showWithType(false);
    press(popup->getButton(GUIFullInventory::BTN_CHECK));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popup->isSiloFull());
}

}  // namespace
