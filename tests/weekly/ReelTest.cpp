// The slot reel and the food change popup built on it, driven directly: nothing in the game opens
// them. Items move down a fixed distance a frame and wrap above the top item; the owner hears of every
// frame after the first second and stops the reel on its item inside the selection window.
#include <gtest/gtest.h>

#include "Game/EventVereDaz/AnimationSpiner.h"
#include "Game/EventVereDaz/GUIChangeFoodVereDaz.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "SingletonBase.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "gui/GuiTestSupport.h"

namespace {

using eng::Node;
using eng::Point;
using eng::Size;

class CountingOwner : public AnimationSpinerDelegate {
  public:
    void onUpdatemove(AnimationSpiner*) override { ++calls; }
    int calls = 0;
};

class Reel : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // 10000 points of a mean GL scale of 1 at 320 dots per inch: 31.25 points a frame.
        eng::Director::getInstance()->getGLView()->setDPI(320);
        reel = AnimationSpiner::create();
        scene->addChild(reel);
        reel->setViewSize(Size(100, 100));
    }
    void TearDown() override {
        SingletonBase::destroyAll();
        GuiTest::TearDown();
    }
    // An item as the reel's users make them: its position is its lower-left corner here.
    Node* item(float height) {
        Node* node = Node::create();
        node->setContentSize(Size(50, height));
        reel->addChild(node);
        return node;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->step(0.025f);
    }

    AnimationSpiner* reel = nullptr;
};

TEST_F(Reel, ItemsWrapAboveTheTopItemByTheirOwnHeight) {
    Node* a = item(40);
    Node* b = item(60);
    Node* c = item(30);
    reel->setFirstNode(c);
    reel->playAnimation();
    EXPECT_FLOAT_EQ(reel->getDeltaMove(), 31.25f);
    // All start at 0: the first frame stacks them, each its own height above the one before.
    reel->loopPlay(0.025f);
    EXPECT_FLOAT_EQ(a->getPositionY(), 40);
    EXPECT_FLOAT_EQ(b->getPositionY(), 100);
    EXPECT_FLOAT_EQ(c->getPositionY(), 130);
    EXPECT_EQ(reel->getFirstNode(), c);
    // Then they move down together until the lowest one leaves the bottom.
    reel->loopPlay(0.025f);
    EXPECT_FLOAT_EQ(a->getPositionY(), 8.75f);
    // The lowest one goes above the top one as it stood: 98.75 + 40.
    reel->loopPlay(0.025f);
    EXPECT_FLOAT_EQ(a->getPositionY(), 138.75f);
    EXPECT_FLOAT_EQ(b->getPositionY(), 37.5f);
    EXPECT_EQ(reel->getFirstNode(), a);

    // Exactly at 0 an item is still in; below it is out.
    a->setPositionY(0);
    EXPECT_FALSE(reel->isOutBottom(a));
    a->setPositionY(-0.01f);
    EXPECT_TRUE(reel->isOutBottom(a));
}

TEST_F(Reel, TheOwnerIsToldEveryFrameAfterTheFirstSecond) {
    item(40);
    CountingOwner owner;
    reel->setDelegate(&owner);
    reel->playAnimation();
    frames(38);
    EXPECT_EQ(owner.calls, 0);
    frames(4);
    const int first = owner.calls;
    EXPECT_GE(first, 1);
    frames(10);
    EXPECT_EQ(owner.calls, first + 10);
    reel->stopPlay();
    frames(5);
    EXPECT_EQ(owner.calls, first + 10);
    reel->setDelegate(nullptr);
}

TEST_F(Reel, HidingTheReelStopsItUntilTheNextSpin) {
    Node* a = item(40);
    reel->playAnimation();
    frames(3);
    reel->setVisible(false);
    frames(1);
    EXPECT_FALSE(reel->isSpinning());
    EXPECT_FLOAT_EQ(reel->getElapsed(), 0);
    reel->setVisible(true);
    const float at = a->getPositionY();
    frames(5);
    EXPECT_FLOAT_EQ(a->getPositionY(), at);
    reel->playAnimation();
    frames(2);
    EXPECT_NE(a->getPositionY(), at);
}

TEST_F(Reel, AReelHiddenWithItsScreenStopsToo) {
    Node* screenRoot = Node::create();
    scene->addChild(screenRoot);
    reel->retain();
    reel->removeFromParentAndCleanup(false);
    screenRoot->addChild(reel);
    reel->release();
    Node* a = item(40);
    reel->playAnimation();
    frames(3);
    screenRoot->setVisible(false);
    frames(1);
    EXPECT_FALSE(reel->isSpinning());
    EXPECT_TRUE(reel->isVisible());
    const float at = a->getPositionY();
    screenRoot->setVisible(true);
    frames(5);
    EXPECT_FLOAT_EQ(a->getPositionY(), at);
}

TEST_F(Reel, TheSelectionWindowIsTheBandFrom43To75PerCentStrictly) {
    struct Case {
        float y;
        float height;
        bool inside;
    };
    for (const Case& c : {Case{43, 32, false}, Case{43.5f, 31, true}, Case{44, 31, false}, Case{44, 30, true},
                          Case{50, 26, false}, Case{10, 20, false}, Case{60, 10, true}}) {
        Node* node = item(c.height);
        node->setPositionY(c.y);
        EXPECT_EQ(reel->isNodeInCellSeclect(node), c.inside) << c.y << " " << c.height;
    }
    // A null container changes nothing.
    Node* container = reel->getContainer();
    reel->setContainer(nullptr);
    EXPECT_EQ(reel->getContainer(), container);
}

class ChangeFood : public Reel {
  protected:
    void SetUp() override {
        Reel::SetUp();
        // A reel of 360 x 240 points; a tall bread and a short axe, so that the axe can lie in the window.
        guitest::addFrame("event_noel/bg_menu_food_reindeer.png", 400, 300);
        guitest::addFrame("product/product_bread.png", 100, 120);
        guitest::addFrame("product/Product_axe.png", 60, 20);
        popup = new GUIChangeFoodVereDaz();
        popup->initWithParent(2, true);
    }
    void TearDown() override {
        delete popup;
        Reel::TearDown();
    }
    GUIChangeFoodVereDaz* popup = nullptr;
};

TEST_F(ChangeFood, TheReelStopsOnTheChosenFoodAndThePopupClosesASecondLater) {
    ASSERT_NE(popup->getSpiner(), nullptr);
    EXPECT_FLOAT_EQ(popup->getSpiner()->getViewSize().width, 360);
    EXPECT_FLOAT_EQ(popup->getSpiner()->getViewSize().height, 240);
    // Nothing has chosen a food: the reel runs on.
    popup->showGui();
    frames(120);
    EXPECT_TRUE(popup->getSpiner()->isSpinning());
    EXPECT_TRUE(popup->isVisible());

    VereDazManager::share()->getState().curItemSelected = "Product_axe";
    popup->showGui();
    int frame = 0;
    while (popup->getSpiner()->isSpinning() && frame < 400) {
        frames(1);
        ++frame;
    }
    ASSERT_FALSE(popup->getSpiner()->isSpinning());
    Image* axe = popup->getItemPictures().at("Product_axe");
    EXPECT_TRUE(popup->getSpiner()->isNodeInCellSeclect(axe));
    EXPECT_GT(axe->getNumberOfRunningActions(), 0u);
    frames(40);  // 1 s
    EXPECT_TRUE(popup->isVisible());
    frames(10);
    EXPECT_FALSE(popup->isVisible());
    // A second spin reuses the pictures.
    popup->showGui();
    EXPECT_EQ(popup->getItemPictures().size(), 2u);
    EXPECT_TRUE(popup->getSpiner()->isSpinning());
}

}  // namespace
