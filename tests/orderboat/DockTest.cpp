// The dock: its state from the server's build start and the clock, the repair for gold and the finish
// (what is sent, paid and given), requests waiting for their reply, refusals, the tap that opens the
// boat screens, the first-time arrow and the help icon of a friend's farm.
#include "Animation/FlashAnimationMgr.h"
#include "BoatFixture.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"

namespace {
using standin::WireWriter;
}

class DockTest : public BoatFixture {
  protected:
    // The dock of a farm whose boat record carries that build start.
    Dock* dockBuiltSince(long long since) {
        standin::BoatRecord r = boatWith({});
        r.dockBuildStart = since;
        load(r);
        return dock();
    }
};

TEST_F(DockTest, TheStateComesFromTheBuildStartAndTheClock) {
    struct Case {
        long long since;
        int state;
    };
    const std::vector<Case> cases = {
        {-1, Dock::kLocked},
        {0, Dock::kBuilt},
        {kNow - 10, Dock::kBuilding},
        {kNow - kBuildSeconds - 1, Dock::kBuildTimeOver},
    };
    for (const Case& c : cases) {
        Dock* d = dockBuiltSince(c.since);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getState(), c.state) << c.since;
        EXPECT_EQ(d->isDoneBuild(), c.state == Dock::kBuilt);
        EXPECT_EQ(d->isUnlocking(), c.state == Dock::kBuilding);
        EXPECT_EQ(d->getBuildingAnimation() != nullptr,
                  c.state == Dock::kBuilding || c.state == Dock::kBuildTimeOver);
        EXPECT_FALSE(d->canMoveByControl());
        world->clean();
    }
    // While building, the clock moves it on.
    Dock* d = dockBuiltSince(kNow - 10);
    d->updateTime(0.025f);
    EXPECT_EQ(d->getState(), Dock::kBuilding);
    game->currentTime = kNow - 10 + kBuildSeconds + 1;
    d->updateTime(0.025f);
    EXPECT_EQ(d->getState(), Dock::kBuildTimeOver);
}

TEST_F(DockTest, TheRepairAsksTheRightQuestion) {
    Dock* d = dockBuiltSince(-1);
    server.off(cmd::kBuildDockOrderBoat);
    // Below the unlock level nothing is offered.
    me()->addLevel(kUnlockLevel - 1 - me()->getLevel());
    d->doSelected(nullptr);
    EXPECT_FALSE(guiMgr->infoItemMiss->isVisible());
    me()->addLevel(1);
    // Too little gold: the miss-item dialog for the missing gold.
    me()->setGold(kRepairPrice - 1);
    d->doSelected(nullptr);
    ASSERT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_EQ(guiMgr->infoItemMiss->getMode(), GUIInfoItemMiss::MODE_MISS);
    EXPECT_EQ(guiMgr->infoItemMiss->getListener(), static_cast<EventMissItemListener*>(d));
    guiMgr->infoItemMiss->hide();
    // Enough gold: a confirmation first; nothing is sent before it.
    me()->setGold(kRepairPrice + 7);
    d->doSelected(nullptr);
    ASSERT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_EQ(guiMgr->infoItemMiss->getMode(), GUIInfoItemMiss::MODE_YES_NO);
    EXPECT_TRUE(sent(cmd::kBuildDockOrderBoat).empty());
    d->onDoLassItemListener({{"gold", kRepairPrice}});
    EXPECT_EQ(me()->getGold(), 7);
    // A second answer while the request waits does nothing.
    d->onDoLassItemListener({{"gold", kRepairPrice}});
    d->processSelected(nullptr, 0);
    EXPECT_EQ(me()->getGold(), 7);
    EXPECT_EQ(sent(cmd::kBuildDockOrderBoat), (std::vector<standin::Bytes>{bytes({0})}));
    answer(cmd::kBuildDockOrderBoat, 0, {});
    EXPECT_EQ(d->getState(), Dock::kBuilding);
    EXPECT_EQ(d->getBuiltime(), kNow);
    EXPECT_TRUE(d->isReady());
}

TEST_F(DockTest, GoldBoughtForTheRepairSendsTheRubyFlag) {
    Dock* d = dockBuiltSince(-1);
    server.off(cmd::kBuildDockOrderBoat);
    me()->setGold(kRepairPrice - 300);
    d->doSelected(nullptr);
    // The dialog adds the missing gold, then tells the dock.
    me()->setGold(kRepairPrice);
    d->onDoMissItemListener({{"gold", 300}});
    EXPECT_EQ(me()->getGold(), 0);
    EXPECT_EQ(sent(cmd::kBuildDockOrderBoat), (std::vector<standin::Bytes>{bytes({1})}));
    // Refused: the dock takes requests again and the gold the player held comes back.
    answer(cmd::kBuildDockOrderBoat, 5, {});
    EXPECT_TRUE(d->isReady());
    EXPECT_EQ(d->getState(), Dock::kLocked);
    EXPECT_EQ(me()->getGold(), kRepairPrice - 300);
    EXPECT_EQ(sent(cmd::kUpdateRuby).size(), 1u);
}

TEST_F(DockTest, ABuildWhoseTimeIsOverFinishesOnTheFirstTap) {
    server.off(cmd::kFinishBuildDockOrderBoat);
    server.off(cmd::kGetDataOrderBoat);
    Dock* d = dockBuiltSince(kNow - kBuildSeconds - 100);
    ASSERT_EQ(d->getState(), Dock::kBuildTimeOver);
    d->doSelected(nullptr);
    d->doSelected(nullptr);
    EXPECT_EQ(sent(cmd::kFinishBuildDockOrderBoat), (std::vector<standin::Bytes>{bytes({0})}));
    const int exp = me()->getExp();
    answer(cmd::kFinishBuildDockOrderBoat, 0, {});
    EXPECT_TRUE(d->isDoneBuild());
    EXPECT_EQ(d->getBuildingAnimation(), nullptr);
    EXPECT_EQ(me()->getExp(), exp + kFinishExp);
    EXPECT_EQ(sent(cmd::kGetDataOrderBoat),
              (std::vector<standin::Bytes>{WireWriter().i32(kOwn).u8(1).u8(0).bytes()}));
    // A late second reply changes nothing.
    answer(cmd::kFinishBuildDockOrderBoat, 0, {});
    EXPECT_EQ(me()->getExp(), exp + kFinishExp);
}

TEST_F(DockTest, TheFoundationsLastMovementTakesItAwayFromInsideItsOwnUpdate) {
    Dock* d = dockBuiltSince(kNow - kBuildSeconds - 100);
    ASSERT_EQ(d->getState(), Dock::kBuildTimeOver);
    QELAnimation* foundation = d->getBuildingAnimation();
    ASSERT_NE(foundation, nullptr);
    // The end of "idle3" reaches the dock from the animation's own frame update.
    animationMgr->playA(foundation, "idle3", 0);
    EXPECT_TRUE(runUntil([&] { return d->getBuildingAnimation() == nullptr; }));
    frames(0.5f);
}

TEST_F(DockTest, TheRubyFinishIsSentOnceAndARefusalPutsTheClockBack) {
    server.off(cmd::kFinishBuildDockOrderBoat);
    Dock* d = dockBuiltSince(kNow - 10);
    EXPECT_TRUE(d->doBuitDoneUsingRuby());
    EXPECT_EQ(d->getState(), Dock::kBuildTimeOver);
    EXPECT_FALSE(d->doBuitDoneUsingRuby()) << "the ruby is taken only when this answers true";
    EXPECT_EQ(sent(cmd::kFinishBuildDockOrderBoat), (std::vector<standin::Bytes>{bytes({1})}));
    answer(cmd::kFinishBuildDockOrderBoat, 3, {});
    EXPECT_TRUE(d->isReady());
    EXPECT_EQ(d->getState(), Dock::kBuilding);
}

TEST_F(DockTest, ATapOnTheBuiltDockOpensTheBoatScreens) {
    // A boat at the dock, the plane standing: the crate board.
    Dock* d = dockBuiltSince(0);
    load(boatWith({crate("crop_wheat", 1)}));
    d->doSelected(nullptr);
    EXPECT_TRUE(board()->isVisible());
    board()->hide();
    // The plane still flying in: nothing opens.
    plane()->doGetOrder();
    d->doSelected(nullptr);
    EXPECT_FALSE(board()->isVisible());
    // No boat, one coming: the next-boat screen, on the own farm only.
    standin::BoatRecord waiting = boatWith({});
    waiting.departure = 0;
    waiting.arrival = kNow + 100;
    load(waiting);
    d->doSelected(nullptr);
    EXPECT_TRUE(nextBoat()->isVisible());
    nextBoat()->hide();
    visitFriend();
    d->doSelected(nullptr);
    EXPECT_FALSE(nextBoat()->isVisible());
}

TEST_F(DockTest, AFriendsBoatOpensForHisHelpCratesButNeverRepairs) {
    visitFriend();
    server.off(cmd::kBuildDockOrderBoat);
    Dock* locked = dockBuiltSince(-1);
    me()->setGold(kRepairPrice * 2);
    locked->doSelected(nullptr);
    EXPECT_FALSE(guiMgr->infoItemMiss->isVisible());
    EXPECT_TRUE(sent(cmd::kBuildDockOrderBoat).empty());
    world->clean();

    standin::BoatCrate help = crate("crop_wheat", 1);
    help.helpAsked = true;
    load(boatWith({help}));
    ASSERT_TRUE(dock()->isDoneBuild());
    EXPECT_TRUE(dock()->getHelpIcon()->isVisible());
    dock()->doSelected(nullptr);
    EXPECT_TRUE(board()->isVisible());
    dock()->visibleIconNotify(false);
    EXPECT_FALSE(dock()->getHelpIcon()->isVisible());
}

TEST_F(DockTest, TheHelpIconNeverShowsOnTheOwnFarm) {
    standin::BoatCrate help = crate("crop_wheat", 1);
    help.helpAsked = true;
    load(boatWith({help}));
    ASSERT_TRUE(boat()->hasOrderNeedHelp());
    EXPECT_FALSE(dock()->getHelpIcon()->isVisible());
    dock()->visibleIconNotify(true);
    EXPECT_FALSE(dock()->getHelpIcon()->isVisible());
}

TEST_F(DockTest, TheFirstTapEndsTheFirstTimeArrow) {
    DataUtility* store = DataUtility::sharedUserDefault();
    Dock* d = dockBuiltSince(-1);
    EXPECT_FALSE(store->getBoolForKey(Dock::kShowedKey));
    d->doSelected(nullptr);
    EXPECT_TRUE(store->getBoolForKey(Dock::kShowedKey));
}

// The first-time arrow stands on the dock's picture, its bounce included but for a quarter of its
// height: seen with the dock, never alone by the frame's edge where the dock is off it (over the HUD's
// Shop button, when the dock lies by the frame's bottom left).
TEST_F(DockTest, TheFirstTimeArrowStandsOnTheDocksPicture) {
    guiMgr->tutorial->initGUI();  // it owns the arrow
    Dock* d = dockBuiltSince(0);
    ASSERT_NE(d, nullptr);
    Image* arrow = guiMgr->tutorial->getArrow();
    ASSERT_TRUE(arrow->isVisible());
    const eng::Node* picture = d->getImageModel();
    ASSERT_NE(picture, nullptr);
    const eng::Rect box = picture->getBoundingBox();  // the dock's points
    const float h = arrow->getHeight();
    const float bottom = arrow->getPositionY() - h / 2 - d->getPositionY();
    const float bounceTop = bottom + h * 1.5f;
    EXPECT_GE(bottom, box.getMinY()) << "the arrow's tip below the dock";
    EXPECT_LE(bounceTop, box.getMaxY() + h / 4) << "the arrow stands above the dock";
    EXPECT_NEAR(arrow->getPositionX() - d->getPositionX(), box.getMidX(), 1) << "the arrow beside the dock";
}
