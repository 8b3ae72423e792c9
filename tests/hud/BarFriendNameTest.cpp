// The visit bar: who is shown, and the follow button's toggle, its limit and its 1.5 s re-arming.
#include "Game/Friend/FriendMgr.h"
#include "Game/Hud/GUIBarFriendName.h"
#include "HudFixture.h"

namespace {

// Each test starts with player 9 as the visited farm's owner, known to both the data manager and
// the fixture's own copy.
class BarFriendNameTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        friendMgr = new FriendMgr();
        bar = make<GUIBarFriendName>(2, false);
        visited.setUId(9);
        visited.setFarmName("Hill");
        // The data manager takes ownership of what it is given, so it gets a copy and the
        // fixture's record can be passed again later.
        dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(visited));
    }
    void TearDown() override {
        // The bar goes before the friend manager it works with, and the pointer is cleared so that
        // nothing afterwards finds a deleted manager.
        bar.reset();
        delete friendMgr;
        friendMgr = nullptr;
        HudTest::TearDown();
    }
    // Follows players 100, 101, ... through the friend manager, as their visits would.
    void followOthers(int n) {
        UserInfo other;
        for (int i = 0; i < n; ++i) {
            other.setUId(100 + i);
            dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(other));
            friendMgr->doFollowAndDefollowingCurUser(true);
        }
        // Following acts on the player being visited, so player 9 has to be put back or the next
        // press would concern the last of the others.
        dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(visited));
    }
    BaseButton* follow() { return bar->getButton(GUIBarFriendName::BTN_FOLLOW); }

    std::unique_ptr<GUIBarFriendName> bar;
    UserInfo visited;
};

TEST_F(BarFriendNameTest, TheVisitedFarmIsNamedAndTheNeighbourHasItsAvatar) {
    EXPECT_FALSE(bar->isVisible());
    bar->refreshWithUserInfo(nullptr);
    EXPECT_FALSE(bar->isVisible());

    bar->refreshWithUserInfo(&visited);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->getLabelBM(GUIBarFriendName::LABEL_NAME)->getString(), "Hill");
    EXPECT_TRUE(follow()->getVisible());
    EXPECT_EQ(bar->getFollowState(), GUIBarFriendName::NOT_FOLLOWING);

    // The avatar's frame is registered before player 1 is shown, so that the refresh can find it.
    guitest::addFrame("guiFriend/vozoz_avatar.png", 40, 40);
    UserInfo neighbour;
    neighbour.setUId(1);
    bar->refreshWithUserInfo(&neighbour);
    EXPECT_NE(bar->getAvatar(), nullptr);
}

TEST_F(BarFriendNameTest, AFollowedOwnerIsUnfollowedOncePerPeriod) {
    friendMgr->doFollowAndDefollowingCurUser(true);
    ASSERT_TRUE(friendMgr->isFriendFollowing(9));
    bar->refreshWithUserInfo(&visited);
    EXPECT_EQ(bar->getFollowState(), GUIBarFriendName::FOLLOWING);
    EXPECT_EQ(bar->getFollowCount(), 1);

    bar->onButtonRelease(GUIBarFriendName::BTN_FOLLOW, nullptr);
    EXPECT_FALSE(friendMgr->isFriendFollowing(9));
    EXPECT_EQ(bar->getFollowCount(), 0);
    EXPECT_EQ(bar->getFollowState(), GUIBarFriendName::FOLLOW_UNKNOWN);

    // A second press inside the same 1.5 s does nothing.
    bar->onUpdateTime(1.0f);
    bar->onButtonRelease(GUIBarFriendName::BTN_FOLLOW, nullptr);
    // Had the press counted, it would have followed player 9 again, since the first one ended the
    // following.
    EXPECT_FALSE(friendMgr->isFriendFollowing(9));

    // Together 1.0 and 0.6 make 1.6 s, past the 1.5 s period, so this press counts and follows the
    // owner again.
    bar->onUpdateTime(0.6f);
    bar->onButtonRelease(GUIBarFriendName::BTN_FOLLOW, nullptr);
    EXPECT_TRUE(friendMgr->isFriendFollowing(9));
    EXPECT_EQ(bar->getFollowCount(), 1);
}

TEST_F(BarFriendNameTest, PastTheLimitFollowingSendsNothing) {
    // These six go straight through the manager and not through the bar's button, so the button's
    // period has not started when it is pressed below.
    followOthers(6);
    bar->refreshWithUserInfo(&visited);
    EXPECT_EQ(bar->getFollowCount(), 6);
    bar->onButtonRelease(GUIBarFriendName::BTN_FOLLOW, nullptr);
    EXPECT_FALSE(friendMgr->isFriendFollowing(9));
    EXPECT_EQ(bar->getFollowCount(), 6);
    // The manager's own count is checked as well as the bar's: a seventh following would show here
    // even if the label had not changed.
    EXPECT_EQ(friendMgr->getNumFriendFollowing(), 6);
}

}  // namespace
