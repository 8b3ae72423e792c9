// The combo over the week clock: a slot that passes unfed breaks the combo at the session's one-second
// tick (and says so over the feeding screen while it is shown), a fed slot keeps it, and the broken combo
// is bought back through the intro screen's combo page for one ruby a step.
#include <gtest/gtest.h>

#include "Game/EventVereDaz/CTNImageIntro.h"
#include "Game/EventVereDaz/GUIInfoCombo.h"
#include "Game/EventVereDaz/GUIIntroEventVereDaz.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Network/packet/CommandId.h"
#include "Utility/LabelBM.h"
#include "weekly/WeeklyFixture.h"

namespace weeklytest {
namespace {

// Two seconds before the noon slot of day 1 ends.
constexpr long long kNoonSlotEnd = 1LL * kDay + 14 * 3600;

bool floatedOnLayer(int layer, const std::string& text) {
    bool found = false;
    std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
        auto* label = dynamic_cast<LabelBM*>(node);
        if (label && label->getString() == text) found = true;
        for (eng::Node* child : node->getChildren()) walk(child);
    };
    walk(layerMgr->getLayerByIndex(layer));
    return found;
}

TEST_F(WeeklySession, ASlotThatPassesUnfedBreaksTheComboAndTheScreenSaysSo) {
    week.combo = 3;
    ASSERT_TRUE(openWeek(kNoonSlotEnd - 2));
    ASSERT_TRUE(openFeeding());
    ASSERT_FALSE(manager()->getCanRecoverCombo());
    ASSERT_TRUE(tickUntil([&] { return manager()->getCombo() == 0; }));
    EXPECT_EQ(manager()->getOldCombo(), 3);
    EXPECT_TRUE(manager()->getCanRecoverCombo());
    EXPECT_EQ(manager()->getTypeLb(), VereDazManagerObject::kWaitingForSlot);
    EXPECT_TRUE(floatedOnLayer(2, "MISS COMBO"));
    // The combo popup tells the loss over the feeding screen; its close returns there.
    GUIInfoCombo* popup = guiMgr->infoCombo;
    ASSERT_TRUE(waitFor([&] { return popup->isVisible() && !feedScreen()->isVisible(); }));
    EXPECT_EQ(popup->getLostLabel()->getString(), "Lost combo 3: 15% more weight");
    tapButton(popup, GUIInfoCombo::BTN_CLOSE);
    ASSERT_TRUE(waitFor([&] { return feedScreen()->isVisible() && !popup->isVisible(); }));
    // The screen redrew for the wait: its timer counts to the evening slot.
    EXPECT_EQ(feedScreen()->getStateCaption()->getString(), "Next feeding in");
    EXPECT_FALSE(feedScreen()->getButton(GUIFeedVereDaz::BTN_FEED)->getVisible());
}

TEST_F(WeeklySession, AFedSlotKeepsTheComboWhenItEnds) {
    week.combo = 3;
    ASSERT_TRUE(openWeek(kNoonSlotEnd - 30));
    ASSERT_TRUE(openFeeding());
    ASSERT_TRUE(feedOnce());
    ASSERT_EQ(manager()->getCombo(), 4);
    ASSERT_TRUE(tickUntil([&] { return manager()->getTypeLb() == VereDazManagerObject::kWaitingForSlot; }));
    EXPECT_EQ(manager()->getCombo(), 4);
    EXPECT_FALSE(manager()->getCanRecoverCombo());
}

class Recover : public WeeklySession {
  protected:
    void SetUp() override {
        WeeklySession::SetUp();
        week.combo = 0;
        week.oldCombo = 3;
    }
    static GUIIntroEventVereDaz* intro() { return guiMgr->introEventVereDaz; }
    // Opens the intro at its combo page from the feeding screen's combo button.
    bool openComboPage() {
        if (!openWeek() || !openFeeding()) return false;
        tapButton(feedScreen(), GUIFeedVereDaz::BTN_COMBO);
        return waitFor([&] { return intro()->isVisible() && !feedScreen()->isVisible(); });
    }
    bool confirmRecover() {
        tapButton(intro(), GUIIntroEventVereDaz::ID_BUTTON_RECOVER_COMBO);
        GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
        if (!waitFor([&] { return dialog->isVisible(); })) return false;
        tapButton(dialog, GUIInfoItemMiss::BTN_RUBY);
        return waitFor([&] {
            return !server.requestsFor(cmd::kRecoverCombo).empty() && !feedScreen()->isDealingChangeFood();
        });
    }
};

TEST_F(Recover, TheComboPageOffersTheBrokenComboAndBuysItBackForItsSteps) {
    ASSERT_TRUE(openComboPage());
    // The list was moved four pages on from where its reload left it.
    EXPECT_FLOAT_EQ(intro()->getOffsetY(), intro()->getSavedOffset().y + 4 * intro()->getCellSize().height);
    CTNImageIntro* page = intro()->getPage(CTNImageIntro::kComboPage);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getRecoverButton(), nullptr);
    EXPECT_TRUE(page->getRecoverButton()->getVisible());
    EXPECT_EQ(intro()->getButton(GUIIntroEventVereDaz::ID_BUTTON_RECOVER_COMBO), page->getRecoverButton());
    EXPECT_EQ(page->getComboState()->getString(), "Lost combo 3: 15% more weight");
    EXPECT_EQ(page->getComboState()->getColor(), eng::Color3B(255, 0, 0));

    const int rubies = ruby();
    ASSERT_TRUE(confirmRecover());
    ASSERT_TRUE(waitFor([&] { return manager()->getCombo() == 3; }));
    EXPECT_EQ(ruby(), rubies - 3);
    EXPECT_EQ(this->event.week().combo, 3);
    EXPECT_FALSE(manager()->getCanRecoverCombo());
    // The answer shows the combo page again with the restored combo and no offer.
    EXPECT_TRUE(intro()->isVisible());
    page = intro()->getPage(CTNImageIntro::kComboPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getComboState()->getString(), "Combo 3: 15% more weight");
    EXPECT_FALSE(page->getRecoverButton()->getVisible());
}

TEST_F(Recover, ARefusedRecoveryGivesTheRubyBackAndKeepsTheOffer) {
    ASSERT_TRUE(openComboPage());
    event.refuse(cmd::kRecoverCombo);
    const int rubies = ruby();
    ASSERT_TRUE(confirmRecover());
    EXPECT_EQ(ruby(), rubies);
    EXPECT_EQ(manager()->getCombo(), 0);
    EXPECT_TRUE(manager()->getCanRecoverCombo());
}

TEST_F(Recover, ScrollingThePagesKeepsOneRecoverButtonFiled) {
    ASSERT_TRUE(openComboPage());
    BaseButton* first = intro()->getButton(GUIIntroEventVereDaz::ID_BUTTON_RECOVER_COMBO);
    ASSERT_NE(first, nullptr);
    intro()->show();  // a reload rebuilds every page in view
    intro()->setPosByIndexItem(CTNImageIntro::kComboPage);
    BaseButton* filed = intro()->getButton(GUIIntroEventVereDaz::ID_BUTTON_RECOVER_COMBO);
    ASSERT_NE(filed, nullptr);
    CTNImageIntro* page = intro()->getPage(CTNImageIntro::kComboPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(filed, page->getRecoverButton());
    int filedButtons = 0;
    for (const auto& [id, button] : intro()->getButtons())
        if (id == GUIIntroEventVereDaz::ID_BUTTON_RECOVER_COMBO && button) ++filedButtons;
    EXPECT_EQ(filedButtons, 1);
    // Its tap still opens the confirmation of exactly the lost combo's price.
    tapButton(intro(), GUIIntroEventVereDaz::ID_BUTTON_RECOVER_COMBO);
    ASSERT_TRUE(waitFor([&] { return guiMgr->infoItemMiss->isVisible(); }));
    EXPECT_EQ(guiMgr->infoItemMiss->getPriceLabel()->getString(), "3");
}

}  // namespace
}  // namespace weeklytest
