// The week's end and the ranking reward: the client asks for the new week a few seconds after the end,
// learns its rank in last week's ranking, which the claim popup offers, claims the rank's reward from
// the feeding screen or the popup and starts the new week; a refused claim changes nothing.
#include <gtest/gtest.h>

#include "Game/EventVereDaz/GUIClaimRewardVereDaz.h"
#include "Game/EventVereDaz/GUIInfoCombo.h"
#include "Game/EventVereDaz/GUIRankingVereDaz.h"
#include "Game/EventVereDaz/GUISpinRewardVereDaz.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Network/packet/CommandId.h"
#include "Utility/LabelBM.h"
#include "weekly/WeeklyFixture.h"

namespace weeklytest {
namespace {

class WeekEnd : public WeeklySession {
  protected:
    void SetUp() override {
        WeeklySession::SetUp();
        // Third of the week behind Maple and willow; every pack already taken.
        week.weight = 3000;
        week.rivals[1].weight = 4200;
        week.rivals[0].weight = 3500;
        week.received.assign(week.packs.size(), true);
    }
    // Loads the farm three seconds before the week ends and plays until the next week's state, tiers,
    // packs and ranking are in.
    bool crossTheWeeksEnd() {
        if (!openWeek(VereDazScenario::kWeekSeconds - 3)) return false;
        if (manager()->getTypeLb() != VereDazManagerObject::kNoFeeding || manager()->hasReward())
            return false;
        // The server's own clock reaches the next week too.
        event.setWeekPosition(VereDazScenario::kWeekSeconds + 20);
        return tickUntil([&] { return server.requestsFor(cmd::kGetEventVereDaz).size() == 2; }) &&
               tickUntil(
                   [&] { return server.requestsFor(cmd::kRankingList).size() == 2 && manager()->hasGift(); });
    }
    // The new week's ranking offers the reward in the claim popup, which the player closes.
    bool closeTheClaimOffer() {
        GUIClaimRewardVereDaz* claim = guiMgr->claimRewardVereDaz;
        if (!waitFor([&] { return claim->isVisible(); })) return false;
        tapButton(claim, GUIClaimRewardVereDaz::BTN_CLOSE);
        return waitFor([&] { return !claim->isVisible(); });
    }
};

TEST_F(WeekEnd, TheNewWeekBringsLastWeeksRankAndItsRewardIsClaimedOnce) {
    ASSERT_TRUE(crossTheWeeksEnd());
    VereDazManager* event = manager();
    EXPECT_TRUE(event->hasReward());
    ASSERT_NE(event->getMyRanking(), nullptr);
    EXPECT_EQ(event->getMyRanking()->rank, 3);
    EXPECT_EQ(event->getMyRanking()->uId, kOwnId);
    ASSERT_EQ(event->getMyGift().size(), 2u);  // the third tier: gold and ruby
    // The new week is asked for once: the tick waits for its answer.
    ticks(400);
    EXPECT_EQ(server.requestsFor(cmd::kGetEventVereDaz).size(), 2u);

    ASSERT_TRUE(closeTheClaimOffer());
    ASSERT_TRUE(openFeeding());
    GUIFeedVereDaz* screen = feedScreen();
    EXPECT_TRUE(screen->getRewardPanel()->isVisible());
    EXPECT_FALSE(screen->getFeedingPanel()->isVisible());
    EXPECT_TRUE(screen->getButton(GUIFeedVereDaz::BTN_CLAIM)->getVisible());
    EXPECT_FALSE(screen->getButton(GUIFeedVereDaz::BTN_NEW_WEEK)->getVisible());
    EXPECT_EQ(screen->getRewardText(1)->getString(), "Your goat weighed 3000 kg");
    EXPECT_EQ(screen->getRewardText(2)->getString(), "and came in at rank 3");

    const int gold = dataMgr->getMyInfo()->getGold();
    const int rubies = ruby();
    tapButton(screen, GUIFeedVereDaz::BTN_CLAIM);
    GUIReiceiveGift* popup = guiMgr->receiveGift;
    ASSERT_TRUE(waitFor([&] { return popup->isVisible(); }));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(popup->getItemList().size(), 2u);
    // The claim starts the new week: no weight, no reward waiting, the packs asked for again.
    EXPECT_FALSE(event->hasReward());
    EXPECT_EQ(event->getWeight(), 0);
    EXPECT_TRUE(server.waitForCommand(cmd::kGetSpinVereDazInfo, 3));  // the request may still be on its way
    EXPECT_EQ(server.requestsFor(cmd::kGetSpinVereDazInfo).size(), 3u);
    tapButton(popup, GUIReiceiveGift::BTN_RECEIVE);
    ASSERT_TRUE(waitFor([&] { return !popup->isVisible(); }));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + 4500);
    EXPECT_EQ(ruby(), rubies + 10);
    EXPECT_TRUE(event->getMyGift().empty());
    EXPECT_TRUE(this->event.week().rewardReceived);

    // Reopened, the screen is the new week's feeding.
    ASSERT_TRUE(openFeeding());
    EXPECT_TRUE(screen->getFeedingPanel()->isVisible());
    EXPECT_FALSE(screen->getRewardPanel()->isVisible());
}

TEST_F(WeekEnd, ARefusedClaimKeepsTheRewardWaitingAndTheScreenUsable) {
    ASSERT_TRUE(crossTheWeeksEnd());
    ASSERT_TRUE(closeTheClaimOffer());
    ASSERT_TRUE(openFeeding());
    event.refuse(cmd::kClaimReward);
    tapButton(feedScreen(), GUIFeedVereDaz::BTN_CLAIM);
    ASSERT_TRUE(waitFor([&] { return server.requestsFor(cmd::kClaimReward).size() == 1; }));
    ASSERT_TRUE(waitFor([&] { return !feedScreen()->isDealingChangeFood(); }));
    frames(20);
    EXPECT_FALSE(guiMgr->receiveGift->isVisible());
    EXPECT_TRUE(manager()->hasReward());
    EXPECT_EQ(manager()->getWeight(), 3000);
    EXPECT_EQ(manager()->getMyGift().size(), 2u);
    EXPECT_TRUE(feedScreen()->getButton(GUIFeedVereDaz::BTN_CLAIM)->getVisible());
}

TEST_F(WeekEnd, WhileAPackIsOpenTheClaimButtonLeadsToThePacksFirst) {
    week.received.assign(week.packs.size(), false);
    ASSERT_TRUE(crossTheWeeksEnd());
    ASSERT_TRUE(manager()->checkHasGift());
    ASSERT_TRUE(closeTheClaimOffer());
    ASSERT_TRUE(openFeeding());
    tapButton(feedScreen(), GUIFeedVereDaz::BTN_CLAIM);
    ASSERT_TRUE(waitFor([&] { return guiMgr->spinRewardVereDaz->isVisible(); }));
    EXPECT_FALSE(feedScreen()->isVisible());
    EXPECT_TRUE(server.requestsFor(cmd::kClaimReward).empty());
}

TEST_F(WeekEnd, TheClaimPopupOffersTheRankingRewardOnceAndClaimsItAndTheComboPopupReturnsToTheFeeding) {
    ASSERT_TRUE(crossTheWeeksEnd());
    GUIClaimRewardVereDaz* claim = guiMgr->claimRewardVereDaz;
    ASSERT_TRUE(waitFor([&] { return claim->isVisible(); }));
    EXPECT_EQ(claim->getRewardText(0)->getString(), "Your goat weighed 3000 kg");
    EXPECT_EQ(claim->getRewardText(1)->getString(), "and came in at rank 3");
    claim->onButtonRelease(3, nullptr);
    EXPECT_TRUE(claim->isVisible()) << "no button of that id";
    // Closed, the reward waits and is not offered again before the next state.
    ASSERT_TRUE(closeTheClaimOffer());
    frames(10);
    EXPECT_FALSE(claim->isVisible());
    EXPECT_TRUE(server.requestsFor(cmd::kClaimReward).empty());
    EXPECT_TRUE(manager()->hasReward());
    claim->show();
    claim->onButtonRelease(GUIClaimRewardVereDaz::BTN_CLAIM, nullptr);
    EXPECT_FALSE(claim->isVisible());
    EXPECT_TRUE(feedScreen()->isDealingChangeFood());
    ASSERT_TRUE(waitFor([&] {
        return server.requestsFor(cmd::kClaimReward).size() == 1 && guiMgr->receiveGift->isVisible();
    }));
    EXPECT_FALSE(manager()->hasReward());
    guiMgr->receiveGift->hide();

    // The combo popup's close goes back to the feeding screen, whatever was open before it.
    guiMgr->rankingVereDaz->show();
    GUIInfoCombo* combo = guiMgr->infoCombo;
    combo->show();
    ASSERT_TRUE(waitFor([&] { return combo->isVisible(); }));
    tapButton(combo, GUIInfoCombo::BTN_CLOSE);
    ASSERT_TRUE(waitFor([&] { return feedScreen()->isVisible(); }));
    EXPECT_FALSE(combo->isVisible());
}

}  // namespace
}  // namespace weeklytest
