// The HUD screens as the screen manager creates them: the lost-connection popup clears the screen,
// the bars follow the player state, and the gold bar's buttons open their screens.
#include "Game/Hud/GUIDisconnect.h"
#include "Game/Hud/GUIExpInfo.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUITicketTable.h"
#include "Game/Payment/GUISellOffITem.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Gui/GUIMgr.h"
#include "HudFixture.h"

namespace {

// Creates the full set of screens through the global guiMgr and checks how they act on one
// another. Changes to the player go through dataMgr, and the bars are read without being refreshed
// by the test. Button presses are real taps on the gold bar, whose effect shows in the visibility
// of other screens. Each test hides what it opened before checking the next case.
class HudScreensTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        // Created after the base set-up, since the screens draw on the config and player data made
        // there.
        guiMgr = new GUIMgr();
        guiMgr->initGUI();
    }
    void TearDown() override {
        // Deleted before the base TearDown removes the data and singletons, and nulled so that no
        // stale global remains.
        delete guiMgr;
        guiMgr = nullptr;
        HudTest::TearDown();
    }
};

TEST_F(HudScreensTest, TheLostConnectionPopupHidesEveryOtherScreen) {
    EXPECT_TRUE(guiMgr->goldInfo->isVisible());
    EXPECT_TRUE(guiMgr->expInfo->isVisible());
    // A dialog is opened as well, so the check covers a popup and not just the permanent bars.
    guiMgr->infoItemMiss->initWithItem("good_egg", 3);
    ASSERT_TRUE(guiMgr->infoItemMiss->isVisible());

    guiMgr->disconnect->showWithError(16, 2002);
    EXPECT_TRUE(guiMgr->disconnect->isVisible());
    EXPECT_FALSE(guiMgr->infoItemMiss->isVisible());
    EXPECT_FALSE(guiMgr->goldInfo->isVisible());
    EXPECT_FALSE(guiMgr->expInfo->isVisible());
}

TEST_F(HudScreensTest, TheBarsFollowThePlayerState) {
    // The add calls update the bar by themselves; no updateGold follows.
    dataMgr->addXu(1500);
    dataMgr->addGold(20);
    EXPECT_EQ(guiMgr->goldInfo->getLabelBM(GUIGoldInfo::LABEL_RUBY)->getString(), "1.500");
    EXPECT_EQ(guiMgr->goldInfo->getLabelBM(GUIGoldInfo::LABEL_GOLD)->getString(), "20");
    dataMgr->addExp(3);
    // The fresh player is at level 1, and the bar shows the experience listed for the next level,
    // 2.
    EXPECT_EQ(guiMgr->expInfo->getExpText()->getString(), "3/" + std::to_string(config->getExpByLevel(2)));
}

TEST_F(HudScreensTest, GoldBarButtonsOpenTheirScreensUnlessTheRoadShopIsOpen) {
    GUIGoldInfo* bar = guiMgr->goldInfo;
    press(bar->getButton(GUIGoldInfo::BTN_TICKET));
    EXPECT_TRUE(guiMgr->ticketTable->isVisible());
    // Closed again, so that a visible table after the next press could come from that press alone.
    guiMgr->ticketTable->hide();

    guiMgr->roadShop->show();
    press(bar->getButton(GUIGoldInfo::BTN_TICKET));
    EXPECT_FALSE(guiMgr->ticketTable->isVisible());
    guiMgr->roadShop->hide();

    // No deal runs, so the deal's button opens nothing even when shown.
    bar->setVisibleBtnSellOff(true);
    // The button can be shown without a deal, so the check for a running deal has to happen when
    // it is pressed.
    press(bar->getButton(GUIGoldInfo::BTN_SELL_OFF));
    EXPECT_FALSE(guiMgr->sellOffItem->isVisible());
}

}  // namespace
