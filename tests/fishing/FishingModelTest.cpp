// The berth models and the dock building drawn from the boat records and the dock state.
#include <gtest/gtest.h>

#include "Animation/FlashAnimationMgr.h"
#include "FishingFixture.h"
#include "Game/Fishing/FishingHouseModel.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/Image.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/DataUtility.h"

namespace fishingtest {
namespace {

// Checks which pictures and movements the berth and dock models choose from the controller's
// records. Replies change those records, and the models follow either through refresh() or
// directly when the reply is handled. The cases don't wait for animations to play out: they call
// onAnimationEvent() with the name of the movement that ended, which triggers the next link in the
// chain. The animation manager is set up after the base world and outlives it in teardown.
class FishingModelTest : public FishingTest {
  protected:
    void SetUp() override {
        FishingTest::SetUp();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
    }
    void TearDown() override {
        // The base teardown still steps frames and effects, so it runs while the animation manager
        // exists. The manager is deleted last and its global cleared.
        FishingTest::TearDown();
        delete animationMgr;
        animationMgr = nullptr;
    }
    // Creates a berth model through the world and gives it its index, but neither adds it to the
    // world nor refreshes it. A failed cast returns null, so callers that can't rely on the model
    // should check it.
    FishingModel* berth(int index) {
        auto* model =
            dynamic_cast<FishingModel*>(world->createModel(ModelKind::FishingBoat, "fishing_dock_boat"));
        if (model) model->setIndex(index);
        held.push_back(model);
        return model;
    }
    // A missing node or armature reads as an empty name, which lets the case tables compare names
    // without null checks.
    static std::string armature(QELAnimation* node) {
        return node && node->getArmature() ? node->getArmature()->getName() : "";
    }
    static bool visible(eng::Node* node) { return node && node->isVisible(); }
    std::vector<Model*> held;
};

TEST_F(FishingModelTest, BerthsShowTheirBoatOrTheNetOfTheTrip) {
    const long long now = game->currentTime;
    reply(17001, data(0, {{"", 0, 1},
                          {"toolfish_mystery_net", now - 10, 2},
                          {"toolfish_lobster_trap", now - 4000, 3},
                          {"toolfish_unknown", now - 10, 4}}));
    struct Case {
        int index;
        bool berthShown;
        const char* submarine;
        const char* net;
        const char* movement;
    };
    // While a trip runs the net plays "idle", and once its time is over it plays "fishing": berth
    // 2 left 10 seconds ago, berth 3 4000 seconds ago. The tool picks the net's armature, and the
    // unknown tool falls back to the plain one. Berth 5 has no boat record, so the berth sprite
    // shows instead.
    const Case cases[] = {
        {1, false, "submarine", "", "idle"},
        {2, false, "", "fishing_net_vip", "idle"},
        {3, false, "", "lobster_net", "fishing"},
        // A tool that names no tool has no trip time: its trip is over at once.
        {4, false, "", "fishing_net", "fishing"},
        {5, true, "", "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index);
        FishingModel* model = berth(k.index);
        ASSERT_NE(model, nullptr);
        model->refresh();
        EXPECT_EQ(visible(model->getBerthSprite()), k.berthShown);
        EXPECT_EQ(visible(model->getSubmarine()) ? armature(model->getSubmarine()) : "", k.submarine);
        EXPECT_EQ(visible(model->getNet()) ? armature(model->getNet()) : "", k.net);
        // A visible net takes precedence, since boat and net are shown in turn. Berth 5 shows
        // neither, so its empty movement skips the check that would dereference the pointer.
        QELAnimation* shown = visible(model->getNet()) ? model->getNet() : model->getSubmarine();
        if (*k.movement) {
            EXPECT_EQ(shown->getCurrentAnimationId(), k.movement);
        }
        EXPECT_FALSE(model->canMoveByControl());
    }
}

TEST_F(FishingModelTest, ABerthWhoseBoatIsGoneHidesWhatItHeld) {
    reply(17001, data(0, {{"", 0, 1}}));
    FishingModel* model = berth(1);
    model->refresh();
    ASSERT_TRUE(visible(model->getSubmarine()));
    // clean() drops the boat records but does not redraw, so the second refresh() has to hide the
    // submarine drawn by the first.
    fishing->clean();
    model->refresh();
    EXPECT_TRUE(visible(model->getBerthSprite()));
    EXPECT_FALSE(visible(model->getSubmarine()));
}

TEST_F(FishingModelTest, SailOutAndReturnChainTheBoatAndTheNet) {
    reply(17001, data(0, {{"", 0, 1}}));
    FishingModel* model = berth(1);
    model->refresh();
    // The sail-out reply reaches the model without a refresh(). It creates the net at once but
    // keeps it hidden until the boat's "start" movement has ended.
    reply(17005, standin::WireWriter().u8(1).text("toolfish_fishing_net"));
    ASSERT_NE(model->getNet(), nullptr);
    EXPECT_FALSE(model->getNet()->isVisible());
    EXPECT_EQ(model->getSubmarine()->getCurrentAnimationId(), "start");
    model->onAnimationEvent(0, "start");  // the boat dived: the net comes up
    EXPECT_FALSE(model->getSubmarine()->isVisible());
    EXPECT_TRUE(model->getNet()->isVisible());
    EXPECT_EQ(model->getNet()->getCurrentAnimationId(), "start");
    // The same event name now means the net's own "start", since the boat is already hidden. What
    // an event does depends on which of the two is showing.
    model->onAnimationEvent(0, "start");
    EXPECT_EQ(model->getNet()->getCurrentAnimationId(), "idle");
    // A lobster-trap trip shows a lobster whatever was caught; a fish-net trip shows a fish.
    model->addProduct("seafood_lobster");
    ASSERT_NE(model->getCatchPicture(), nullptr);
    EXPECT_EQ(armature(model->getCatchPicture()), "fish");
    // Harvesting removes the catch picture straight away and sends the net down. The two "end"
    // events that follow belong first to the net, which is then dropped, and then to the boat,
    // which returns to "idle" as before the trip.
    model->playStartHarvest();
    EXPECT_EQ(model->getCatchPicture(), nullptr);
    EXPECT_EQ(model->getNet()->getCurrentAnimationId(), "end");
    model->onAnimationEvent(0, "end");  // the net went down: the boat surfaces
    EXPECT_EQ(model->getNet(), nullptr);
    EXPECT_TRUE(model->getSubmarine()->isVisible());
    EXPECT_EQ(model->getSubmarine()->getCurrentAnimationId(), "end");
    model->onAnimationEvent(0, "end");
    EXPECT_EQ(model->getSubmarine()->getCurrentAnimationId(), "idle");
}

TEST_F(FishingModelTest, TheDockIsDrawnByItsState) {
    auto* dock =
        dynamic_cast<FishingHouseModel*>(world->createModel(ModelKind::FishingHouse, "fishing_house"));
    ASSERT_NE(dock, nullptr);
    held.push_back(dock);
    ASSERT_TRUE(world->addModel(dock));
    const long long now = game->currentTime;
    struct Case {
        long long built;
        bool sprite;
        const char* repair;
    };
    // One dock goes through all four rows without a refresh() call, so each data reply must redraw
    // it and also hide what the previous row showed. The last row, for example, has to remove the
    // "idle2" repair left by the third.
    const Case cases[] = {{-1, true, ""}, {now, false, "idle1"}, {now - 601, false, "idle2"}, {0, true, ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.built);
        reply(17001, data(k.built, {}));
        EXPECT_EQ(visible(dock->getDockSprite()), k.sprite);
        EXPECT_EQ(
            visible(dock->getRepairAnimation()) ? dock->getRepairAnimation()->getCurrentAnimationId() : "",
            k.repair);
    }
    EXPECT_FALSE(dock->canMoveByControl());
}

TEST_F(FishingModelTest, TheFinishFadesTheDockInUnderTheLastRepairMovement) {
    auto* dock =
        dynamic_cast<FishingHouseModel*>(world->createModel(ModelKind::FishingHouse, "fishing_house"));
    ASSERT_NE(dock, nullptr);
    held.push_back(dock);
    ASSERT_TRUE(world->addModel(dock));
    // A start 601 seconds ago puts the repair past its 600 seconds, the state in which a finish is
    // due.
    reply(17001, data(game->currentTime - 601, {}));
    offer(17003, header(17003));
    EXPECT_EQ(dock->getRepairAnimation()->getCurrentAnimationId(), "idle3");
    EXPECT_TRUE(dock->getDockSprite()->isVisible());
    // Visible but with opacity 0 is the start of the fade: the sprite is already there beneath the
    // repair animation, which disappears only when "idle3" ends.
    EXPECT_EQ(dock->getDockSprite()->getOpacity(), 0);
    dock->onAnimationEvent(0, "idle3");
    EXPECT_FALSE(dock->getRepairAnimation()->isVisible());
    EXPECT_TRUE(dock->getDockSprite()->isVisible());
}

TEST_F(FishingModelTest, TheFirstTapMarksTheDockSeenEvenBelowTheLevel) {
    // The tutorial has to exist before the data reply, because handling that reply is what places
    // its arrow.
    guiMgr->tutorial = new GUITutorial();
    guiMgr->tutorial->initWithParent(2, false);
    Image* arrow = guiMgr->tutorial->getArrow();
    ASSERT_NE(arrow, nullptr);
    auto* dock =
        dynamic_cast<FishingHouseModel*>(world->createModel(ModelKind::FishingHouse, "fishing_house"));
    ASSERT_NE(dock, nullptr);
    held.push_back(dock);
    dock->setPosLogic(eng::Point(6, 20));
    dock->setPostionFromLogicPos(eng::Point(6, 20));
    ASSERT_TRUE(world->addModel(dock));
    const eng::Point at = dock->getPosition();
    // The seen mark is kept in the user defaults, so it is cleared explicitly instead of relying
    // on what was stored before.
    DataUtility::sharedUserDefault()->setBoolForKey(FishingHouseModel::kShowedKey, false);
    setLevel(12);
    reply(17001, data(-1, {}));
    // The data load points the arrow at the ruined dock, half an arrow above it.
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->getPosition(), eng::Point(at.x, at.y + arrow->getHeight() / 2));
    arrow->setVisible(false);
    EXPECT_TRUE(dock->visibleArrowFirst());
    setLevel(3);
    // The arrow is hidden by hand because the successful call above may have left it showing. The
    // check after it then proves that level 3, below the unlock level of 12, does not bring it up.
    arrow->setVisible(false);
    EXPECT_FALSE(dock->visibleArrowFirst());
    EXPECT_FALSE(arrow->isVisible());
    dock->doSelected(nullptr);
    EXPECT_TRUE(DataUtility::sharedUserDefault()->getBoolForKey(FishingHouseModel::kShowedKey, false));
    // Back at level 12 the level no longer stands in the way, so the mark stored by the tap is
    // what keeps the arrow away.
    setLevel(12);
    EXPECT_FALSE(dock->visibleArrowFirst());
    EXPECT_FALSE(arrow->isVisible());
    delete guiMgr->tutorial;
    guiMgr->tutorial = nullptr;
}

}  // namespace
}  // namespace fishingtest
