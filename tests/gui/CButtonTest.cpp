// The state button: control events with the touch-moved flag, the press zoom and per-state tables.
#include "Gui/CButton.h"
#include "Gui/CScaleSprite.h"
#include "GuiTestSupport.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

// events and moved grow together, so the same index in both describes one event. The flag is read
// from the sender while the event is being sent, because the next press clears it.
struct Events : Ref {
    void record(Ref* sender, unsigned event) {
        events.push_back(event);
        moved.push_back(static_cast<CButton*>(sender)->getTouchMoved());
    }
    std::vector<unsigned> events;
    std::vector<bool> moved;
};

class CButtonTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        button = CButton::create("btn_bg.png", "Buy", FontType(1));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use button
        // unchecked.
        ASSERT_NE(button, nullptr);
        button->setPosition(Point(300, 300));
        scene->addChild(button);
        // One handler receives the touch events the tests look for, from touch down to release.
        // events is a fixture member and so outlives the engine reset in TearDown.
        button->addTargetWithActionForControlEvents(&events, &Events::record, 0xff);
    }
    CButton* button = nullptr;
    Events events;
};

TEST_F(CButtonTest, TouchMovedFlagIsSetPastFortyPointsAndKeptForTheRelease) {
    begin(Point(300, 300));
    move(Point(341, 300));  // 41 points away, still inside the 100-wide picture
    move(Point(300, 300));
    end(Point(300, 300));
    ASSERT_FALSE(events.events.empty());
    EXPECT_EQ(events.events.front(), Control::EventTouchDown);
    EXPECT_EQ(events.events.back(), Control::EventTouchUpInside);
    EXPECT_TRUE(events.moved.back());

    // Both lists are cleared together to keep their indices matched.
    events.events.clear();
    events.moved.clear();
    begin(Point(300, 300));
    // The straight distance is about 42.7, yet the flag stays off: each axis is compared with 40
    // by itself, and 40 is not past it.
    move(Point(340, 315));  // at most 40 in each axis
    end(Point(340, 315));
    EXPECT_EQ(events.events.back(), Control::EventTouchUpInside);
    EXPECT_FALSE(events.moved.back());
}

TEST_F(CButtonTest, AnEndWithoutAnAcceptedBeganSendsNothingAndAHiddenParentRefuses) {
    // The null touch and event show that an end without an accepted press must return before using
    // either.
    button->ccTouchEnded(nullptr, nullptr);
    EXPECT_TRUE(events.events.empty());
    auto* holder = Node::create();
    scene->addChild(holder);
    CButton* inner = CButton::create("btn_bg.png", "x", FontType(1));
    inner->setPosition(Point(700, 300));
    holder->addChild(inner);
    holder->setVisible(false);
    Touch touch(5);
    touch.setTouchInfo(Point(700, 300), Point());
    // Called directly, past the dispatcher, to test the button's own refusal. The point lies on
    // the picture, so only the hidden parent can be the reason.
    EXPECT_FALSE(inner->ccTouchBegan(&touch, nullptr));
}

// The zoom is relative to the scale root: 0.9 of it when pressed, then 1.17 (0.9 * 1.3) on the way
// back, then 1. With a root of 0.5 the same steps give 0.45, 0.585 and 0.5.
TEST_F(CButtonTest, PressShrinksAndReleasePopsBackToTheScaleRoot) {
    begin(Point(300, 300));
    step(0.05f);
    EXPECT_NEAR(button->getScale(), 0.9f, 1e-4);
    end(Point(300, 300));
    step(0.1f);
    EXPECT_NEAR(button->getScale(), 1.17f, 1e-4);
    step(0.1f);
    EXPECT_NEAR(button->getScale(), 1.0f, 1e-4);

    button->setScaleRoot(0.5f);
    button->setScale(0.5f);
    button->setHighlighted(true, true);
    EXPECT_NEAR(button->getScale(), 0.45f, 1e-4);
    button->setHighlighted(false, true);  // a reused cell rests at once
    EXPECT_NEAR(button->getScale(), 0.5f, 1e-4);
    // No zoom action may be left running, or it would change the scale again on a later frame.
    EXPECT_EQ(button->getActionByTag(CButton::kZoomActionTag), nullptr);

    // A scaled button pops by the same factor from its own scale, through the touch dispatch.
    begin(Point(300, 300));
    step(0.05f);
    EXPECT_NEAR(button->getScale(), 0.45f, 1e-4);
    end(Point(300, 300));
    step(0.1f);
    EXPECT_NEAR(button->getScale(), 0.5f * 1.17f, 1e-4);
    step(0.1f);
    EXPECT_NEAR(button->getScale(), 0.5f, 1e-4);
}

TEST_F(CButtonTest, AStateWithoutEntriesShowsTheNormalOnes) {
    EXPECT_EQ(button->getTitleForState(Control::StateHighlighted), "Buy");
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::StateSelected),
              button->getBackgroundSpriteForState(Control::StateNormal));
    EXPECT_EQ(button->getTitleColorForState(Control::StateDisabled), Color3B(255, 255, 255));
    Size before = button->getContentSize();
    button->setMargins(30, 30);
    button->setAdjustBackgroundImage(false);
    // With the background's adjustment off, margins of 30 leave the button's size as it was.
    EXPECT_EQ(button->getContentSize(), before);
}

}  // namespace
