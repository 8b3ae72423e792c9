// The hold indicator over a map object: the arrow plays "select" once, then the overlay hides and
// reports the press; hiding earlier reports nothing.
#include "Animation/FlashAnimationMgr.h"
#include "Gui/MoveGUI.h"
#include "GuiTestSupport.h"
#include "LayerMgr.h"
#include "Libs/QELAnimation/BaseFactory.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/Config.h"
#include "engine/node/Node.h"

using namespace eng;

namespace {

class MoveGUITest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        qel::BaseFactory::purge();
        config = new Config();
        config->readAllConfig();
        animationMgr = new FlashAnimationMgr();
        ASSERT_TRUE(animationMgr->loadData());
        overlay.initWithParent(2, false);
        overlay.initAnimation();
        ASSERT_NE(overlay.getArrow(), nullptr);
        overlay.setVisible(false);
    }
    void TearDown() override {
        delete animationMgr;
        animationMgr = nullptr;
        delete config;
        config = nullptr;
        GuiTest::TearDown();
    }
    MoveGUI overlay;
};

TEST_F(MoveGUITest, ArrowPlaysSelectOnceAndThenReportsThePress) {
    EXPECT_EQ(overlay.getArrow()->getParent(), layerMgr->getLayerByIndex(0));
    // What the overlay follows is any scene node, as the farm's objects are.
    Node* model = Node::create();
    scene->addChild(model);
    model->setPosition(Point(320, 200));
    overlay.setModel(model);
    EXPECT_EQ(overlay.getArrow()->getPosition(), Point(320, 200));
    overlay.setModel(nullptr);  // keeps the arrow where it was
    EXPECT_EQ(overlay.getArrow()->getPosition(), Point(320, 200));

    overlay.setVisible(true);
    EXPECT_TRUE(overlay.getArrow()->isVisible());
    EXPECT_FALSE(overlay.isPressDone());
    step(0.3f);
    overlay.setVisible(true);  // already showing: restarts nothing
    EXPECT_FALSE(overlay.isPressDone());
    step(2.0f);
    EXPECT_TRUE(overlay.isPressDone());
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_FALSE(overlay.getArrow()->isVisible());
    overlay.setVisible(false);  // the next visibility change clears the report
    EXPECT_FALSE(overlay.isPressDone());
}

TEST_F(MoveGUITest, HidingBeforeTheMovementEndsReportsNothing) {
    overlay.setVisible(true);
    step(0.2f);
    overlay.setVisible(false);
    step(2.0f);
    EXPECT_FALSE(overlay.isPressDone());
    EXPECT_FALSE(overlay.getArrow()->isVisible());
}

}  // namespace
