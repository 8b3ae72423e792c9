// Message boxes report the released button; a second toast restarts the first one's time.
#include <memory>

#include "Gui/BaseButton.h"
#include "Gui/CMessageBox.h"
#include "Gui/CToast.h"
#include "Gui/Image.h"
#include "GuiTestSupport.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

// Notes whether the box was still visible at the moment of the call. The flag starts as true, so
// the check for false also fails if the listener is never told.
struct Answers final : MessageBoxListener {
    void onActionMessageBox(BaseGUI* box, MessageActionId id) override {
        visibleWhenTold = box->isVisible();
        ids.push_back(id);
    }
    std::vector<int> ids;
    bool visibleWhenTold = true;
};

class MessageBoxTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        box = std::make_unique<CMessageBox>();
        box->initWithParent(2, true);
    }
    // The screen point of a box button.
    Point at(MessageButtonType type) {
        // The button's position is relative to the panel, so its parent converts it to the screen.
        // It is computed at each call and holds only for where the panel stands then.
        Image* image = box->getMessageButton(type)->image;
        return image->getParent()->convertToWorldSpace(image->getPosition());
    }
    std::unique_ptr<CMessageBox> box;
};

TEST_F(MessageBoxTest, IsBuiltHiddenWithItsLayoutInFractionsOfThePanel) {
    EXPECT_FALSE(box->isVisible());
    Size visible = Director::getInstance()->getVisibleSize();
    EXPECT_EQ(box->getPos(), Point(visible.width / 2, visible.height / 2));
    // Positions count from the panel's centre. With the 400 by 300 test frame, Yes sits at (-92,
    // -120), and Confirm at the same height in the middle.
    EXPECT_EQ(box->getMessageButton(MESSAGE_BUTTON_YES)->image->getPosition(),
              Point(-0.23f * 400, -0.4f * 300));
    EXPECT_EQ(box->getMessageButton(MESSAGE_BUTTON_CONFIRM)->image->getPosition(), Point(0, -0.4f * 300));
    // The header label may be absent, in which case its position is not checked.
    if (LabelBM* header = box->getHeaderLabel()) {
        EXPECT_EQ(header->getPosition(), Point(0, 0.371f * 300));
    }
}

// Goes through three calls on one visible box, each changing only what its type asks for, then
// checks that the box hides before it tells the listener. That order lets a listener show the same
// box again from its callback.
TEST_F(MessageBoxTest, ShowsTheButtonsOfItsTypeAndReportsTheReleasedOneAfterHiding) {
    Answers answers;
    box->showYesNo(&answers);
    EXPECT_FALSE(box->getMessageButton(MESSAGE_BUTTON_CONFIRM)->getVisible());
    EXPECT_TRUE(box->getMessageButton(MESSAGE_BUTTON_NO)->getVisible());
    box->showOk(&answers);  // already visible: replaces the listener and the buttons only
    EXPECT_TRUE(box->getMessageButton(MESSAGE_BUTTON_CONFIRM)->getVisible());
    EXPECT_FALSE(box->getMessageButton(MESSAGE_BUTTON_YES)->getVisible());
    box->showPopup(&answers, 2);  // any other type keeps the buttons
    EXPECT_TRUE(box->getMessageButton(MESSAGE_BUTTON_CONFIRM)->getVisible());
    step(0.5f);

    tap(at(MESSAGE_BUTTON_CONFIRM));
    EXPECT_EQ(answers.ids, (std::vector<int>{MESSAGE_ACTION_CONFIRM}));
    EXPECT_FALSE(answers.visibleWhenTold);
    EXPECT_FALSE(box->isVisible());

    box->showYesNo(&answers);
    step(0.5f);
    tap(at(MESSAGE_BUTTON_NO));
    EXPECT_EQ(answers.ids.back(), MESSAGE_ACTION_NO);
}

// The listener may be null: the release must still hide the box and skip the report.
TEST_F(MessageBoxTest, ABoxWithoutListenerOnlyHides) {
    box->showOk(nullptr);
    step(0.5f);
    tap(at(MESSAGE_BUTTON_CONFIRM));
    EXPECT_FALSE(box->isVisible());
}

TEST_F(MessageBoxTest, ATapOutsideAFoggedBoxReportsItsCancellingButton) {
    Answers answers;
    box->showYesNo(&answers);
    step(0.5f);
    // The panel spans x 280 to 680 and y 170 to 470, so (5, 5) is well outside. A yes/no box
    // answers such a tap with No, and a box with a single button answers with Confirm.
    tap(Point(5, 5));
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(answers.ids, (std::vector<int>{MESSAGE_ACTION_NO}));

    box->showOk(&answers);
    step(0.5f);
    tap(Point(5, 5));
    EXPECT_EQ(answers.ids.back(), MESSAGE_ACTION_CONFIRM);
    EXPECT_EQ(answers.ids.size(), 2u);
    box->setVisible(false);  // already answered: nothing more
    EXPECT_EQ(answers.ids.size(), 2u);
}

// A short toast lasts 3 s and a long one 5 s. The second check falls at 3.3 s, past the first
// toast's end, and the third at 4.6 s, just past the restarted one. The long toast is checked at
// 4.9 s and 5.1 s.
TEST_F(MessageBoxTest, ASecondToastRestartsTheTime) {
    CToast* toast = CToast::create();
    ASSERT_NE(toast, nullptr);
    scene->addChild(toast);
    EXPECT_FALSE(toast->isVisible());
    toast->showToastWithShortTime("first");  // would end at 3.0 s
    step(1.5f);
    toast->showToastWithShortTime("second");  // ends at 4.5 s
    step(1.8f);
    EXPECT_TRUE(toast->isVisible());
    step(1.3f);
    EXPECT_FALSE(toast->isVisible());
    toast->showToastWithLongTime("long");
    step(4.9f);
    EXPECT_TRUE(toast->isVisible());
    step(0.2f);
    EXPECT_FALSE(toast->isVisible());
}

}  // namespace
