// The mine tutorial: the shipped step table, the steps shown as the player enters and digs, the steps
// that wait for a monster or a chest to show, the pickaxe gift, and the overlay's three kinds of step.
#include "Game/MineBox/GuiIntroduceMineMap.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "engine/touch/TouchDispatcher.h"
#include "mine/MineFixture.h"

namespace {

using namespace minetest;

class MineTutorial : public MineTest {
  protected:
    void enter(const std::vector<std::string>& rows, int step) {
        ASSERT_TRUE(
            offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(currentMap(boardOf(rows), step))));
        game->visitMineMap(true);
        frames(40);
    }
    GuiIntroduceMineMap* overlay() { return guiMgr->introduceMineMap; }
    static eng::TouchDispatcher* touches() { return eng::Director::getInstance()->getTouchDispatcher(); }
    void tapAt(const eng::Point& at) {
        touches()->touchesBegan({{1, at}});
        touches()->touchesEnded({{1, at}});
        frame();
    }
    // The steps reported to the server, in order.
    std::vector<int> reportedSteps(size_t count) {
        std::vector<int> steps;
        for (const Bytes& body : sent(cmd::kStepTutMineMap, count))
            steps.push_back(body.empty() ? -1 : body[0]);
        return steps;
    }
};

TEST_F(MineTutorial, TheShippedTableNumbersItsStepsFromOne) {
    const auto& steps = mine->getTutSteps();
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[2].stepNumber, 3);
    EXPECT_EQ(steps[2].textIntro, "tut_mine_3");
    EXPECT_EQ(steps[3].type, 3);
    EXPECT_EQ(steps[3].cmdAction, 7006);
    EXPECT_EQ(steps[5].cmdAction, 7010);
    EXPECT_EQ(steps[8].cmdAction, 7007);
    EXPECT_EQ(steps[0].posMap, eng::Point(-1, -1));  // "free"
    EXPECT_TRUE(steps[0].keyAnimation.empty());      // "null"
}

TEST_F(MineTutorial, TheGiftStepFliesFiftyPickaxesAndMovesOnOnlyWhenTheyArrive) {
    enter({"ess"}, 2);
    ASSERT_TRUE(overlay()->isVisible());
    EXPECT_TRUE(overlay()->getGiftImage()->isVisible());
    EXPECT_TRUE(mine->isStepRunning());
    overlay()->hide();
    EXPECT_EQ(mine->getTutStep(), 2);
    ASSERT_TRUE(nettest::stepUntil([&] { return mine->getTutStep() == 3; }, [&] { frame(); }));
    EXPECT_EQ(reportedSteps(1), (std::vector<int>{3}));
    // The next step is the dig: an arrow over a soil cell, the overlay itself hidden.
    EXPECT_FALSE(overlay()->isVisible());
    ASSERT_NE(overlay()->getArrow(), nullptr);
    EXPECT_TRUE(overlay()->getArrow()->isVisible());
    // During the tutorial a use goes out on its own and ends the step.
    mine->attackByTool(1, eng::Point(1, 0));
    EXPECT_EQ(mine->getToolBatch(), nullptr);
    EXPECT_EQ(sent(cmd::kUseToolMineMap).size(), 1u);
    EXPECT_EQ(mine->getTutStep(), 4);
    EXPECT_EQ(reportedSteps(2), (std::vector<int>{3, 4}));
    EXPECT_FALSE(overlay()->getArrow()->isVisible());
}

TEST_F(MineTutorial, AnyOtherTalkingStepGoesOnAtOnceWhenClosed) {
    enter({"es"}, 0);
    ASSERT_TRUE(overlay()->isVisible());
    EXPECT_FALSE(overlay()->getGiftImage()->isVisible());
    overlay()->hide();
    EXPECT_EQ(mine->getTutStep(), 1);
    EXPECT_TRUE(overlay()->isVisible());  // step 2 talks right away
}

TEST_F(MineTutorial, TheMonsterStepWaitsForAMonsterAndTheChestStepForAnUnguardedChest) {
    enter({"esm"}, 5);
    EXPECT_FALSE(mine->isStepRunning());
    EXPECT_FALSE(mine->isReadyStepMonster());
    for (int i = 0; i < 3; ++i) mine->attackByTool(1, eng::Point(1, 0));
    frames(12);  // the full refresh after the dig
    EXPECT_TRUE(mine->isReadyStepMonster());
    EXPECT_TRUE(mine->isStepRunning());
    game->visitMineMap(false);
    Board board = boardOf({"emc", "..c"});
    board.monsters[0].active = true;
    ASSERT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(currentMap(board, 8))));
    game->visitMineMap(true);
    frames(40);
    // Both chests lie next to the awake monster: guarded, so the step waits.
    EXPECT_FALSE(mine->isReadyStepGiftBox());
    EXPECT_FALSE(mine->isStepRunning());
}

TEST_F(MineTutorial, AStepIndexBeyondTheTableFinishesTheTutorial) {
    enter({"ess"}, 20);
    EXPECT_TRUE(mine->isFinishTut());
    EXPECT_FALSE(overlay()->isVisible());
    mine->attackByTool(1, eng::Point(1, 0));
    EXPECT_NE(mine->getToolBatch(), nullptr);
}

TEST_F(MineTutorial, AnActionStepPointsAtTheCentreOfItsCellAndCentresTheMapThere) {
    enter({"es"}, 20);
    ConfigTutorialMineMap feed;
    feed.type = 3;
    feed.cmdAction = cmd::kFeedMonsterMineMap;
    overlay()->initWithTutAction(feed, eng::Point(4, 7));
    Image* arrow = overlay()->getArrow();
    const eng::Point at = mine->getMineMap()->logicToLocation(eng::Point(4.5f, 7.5f));
    EXPECT_FLOAT_EQ(arrow->getPositionX(), at.x);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), at.y + arrow->getHeight() / 2);
    EXPECT_EQ(arrow->getParent(), mine->getMineMap());
    frames(100);
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    const eng::Point shown = mine->getMineMap()->locationToScreen(at);
    EXPECT_NEAR(shown.x, v.width / 2, 1.0f);
    EXPECT_NEAR(shown.y, v.height / 2, 1.0f);
    // Without a target the step's own position is taken.
    feed.posMap = eng::Point(1, 0);
    overlay()->initWithTutAction(feed, eng::Point(-1, -1));
    EXPECT_FLOAT_EQ(arrow->getPositionX(), mine->getMineMap()->logicToLocation(eng::Point(1.5f, 0)).x);
}

TEST_F(MineTutorial, APopupStepClosesOnATapOutsideItAndKeepsItsAnimationForTheSameSkeleton) {
    enter({"es"}, 7);
    ASSERT_TRUE(overlay()->isVisible());  // step 8 talks
    overlay()->setPendingStepBonus(false);
    overlay()->hideGui();
    ConfigTutorialMineMap movie;
    movie.type = 2;
    movie.animation = "tut_minemap";
    movie.keyAnimation = "1";
    movie.titleTut = "title_tutorial_mineMap";
    overlay()->initWithTutMov(movie);
    QELAnimation* first = overlay()->getAnimation();
    ASSERT_NE(first, nullptr);
    overlay()->initWithTutMov(movie);
    EXPECT_EQ(overlay()->getAnimation(), first);
    frames(30);
    // Inside the popup a tap does nothing.
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    tapAt(eng::Point(v.width / 2, v.height / 2));
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_EQ(mine->getTutStep(), 7);
    // Outside it the step closes and the tutorial goes on.
    tapAt(eng::Point(v.width - 20, v.height / 2));
    EXPECT_FALSE(overlay()->hasPendingStepBonus());
    EXPECT_EQ(mine->getTutStep(), 8);
}

}  // namespace
