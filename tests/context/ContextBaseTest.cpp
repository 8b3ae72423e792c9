// The item windows' common base: tabs, button placement and reuse, locked items, and the shrink to the
// dragged item that closes the window when the finger lifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Context/ContextBase.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "GuiTestSupport.h"
#include "Utility/LabelBM.h"
#include "engine/io/FileUtils.h"

namespace {

// Feeds lists of made-up items to the base window and checks which buttons, tab marks and
// backgrounds are left visible. The subclass stands in for a concrete window and records the item
// ids that the base hands to its drag and release hooks. Button presses go straight to the
// window's handlers with a null touch, so no finger position is involved. Lists are shown
// repeatedly on one window, which is how button reuse and rebuilding come to light.
class RecordingContext : public ContextBase {
  public:
    void doDragItem(eng::Touch*, itemContext item) override { dragged.push_back(item.id); }
    void doReleaseItem(eng::Touch*, itemContext item) override { released.push_back(item.id); }
    std::vector<std::string> dragged;
    std::vector<std::string> released;
};

// Ids count from 1, so seed_1 is the first item. Varying the action gives an item with the same id
// but different content, which the badge test uses to force a rebuild.
std::vector<itemContext> itemsNamed(int count, int action = 2005) {
    std::vector<itemContext> list;
    for (int i = 1; i <= count; ++i) {
        itemContext item;
        item.id = "seed_" + std::to_string(i);
        item.icon = "product/" + item.id + ".png";
        item.action = action;
        list.push_back(item);
    }
    return list;
}

class ContextBaseTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // Background n is 100n wide and 80 + 10n high, so the first is 100 by 90. The placement
        // test relies on those numbers.
        for (int n = 1; n <= 5; ++n)
            guitest::addFrame("context/imageContext" + std::to_string(n) + ".png", 100 * n, 80 + 10 * n);
        guitest::addFrame("context/btnNextCrop.png", 40, 40);
        guitest::addFrame("context/imgTabContext.png", 10, 10);
        guitest::addFrame("context/imgTabCurContext.png", 10, 10);
        for (int i = 1; i <= 12; ++i) guitest::addFrame("product/seed_" + std::to_string(i) + ".png", 50, 50);
        window.initWithParent(2, false);
    }

    // False covers both an id without a button and a button that is hidden.
    bool visible(const std::string& id) {
        BaseButton* button = window.getBtnItemById(id);
        return button && button->getVisible();
    }
    std::vector<bool> marks() {
        std::vector<bool> shown;
        for (int i = 0; i < ContextBase::kTabMarks; ++i)
            shown.push_back(window.getImage(100 + i)->isVisible());
        return shown;
    }

    RecordingContext window;
};

TEST_F(ContextBaseTest, TwelveItemsMakeThreeTabsThatTurnRound) {
    // The second argument is the number of items per tab and also picks the background. Twelve
    // items at five per tab fill tabs of 5, 5 and 2.
    window.showWithItemList(itemsNamed(12), 5);
    EXPECT_EQ(window.getTabCount(), 3);
    EXPECT_EQ(marks(), (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_TRUE(window.getButton(ContextBase::kNextTabButton)->getVisible());
    EXPECT_TRUE(window.getImage(5)->isVisible());

    // A paged window shows the first tab itself.
    window.hideAllItem();
    window.showCurTab();
    EXPECT_TRUE(visible("seed_5"));
    EXPECT_FALSE(visible("seed_6"));

    window.onButtonRelease(ContextBase::kNextTabButton, nullptr);
    window.onButtonRelease(ContextBase::kNextTabButton, nullptr);
    EXPECT_EQ(window.getCurrentTab(), 3);
    EXPECT_FALSE(visible("seed_10"));
    EXPECT_TRUE(visible("seed_11"));
    EXPECT_TRUE(visible("seed_12"));
    // Marks are numbered from 100, so the mark of tab 3 is image 102.
    EXPECT_EQ(window.getImage(ContextBase::kCurrentTabMark)->getPosition(),
              window.getImage(102)->getPosition());

    // One press past the last tab wraps round to the first.
    window.onButtonRelease(ContextBase::kNextTabButton, nullptr);
    EXPECT_EQ(window.getCurrentTab(), 1);
    EXPECT_TRUE(visible("seed_1"));
    EXPECT_FALSE(visible("seed_11"));
}

TEST_F(ContextBaseTest, FewItemsHaveNoTabsAndSitOnTheirBackground) {
    for (int count = 1; count <= 5; ++count) {
        window.showWithItemList(itemsNamed(count), count);
        EXPECT_EQ(window.getTabCount(), 1) << count;
        EXPECT_EQ(marks(), std::vector<bool>(7, false)) << count;
        EXPECT_FALSE(window.getButton(ContextBase::kNextTabButton)->getVisible()) << count;
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(window.getImage(n)->isVisible(), n == count) << count << " bg " << n;
    }
    // One item sits at the centre of the first bubble, which lies left of and above the origin.
    window.showWithItemList(itemsNamed(1), 1);
    const eng::Point at = window.getBtnItemById("seed_1")->image->getPosition();
    // Half of the 100 by 90 frame gives 50 to the left and 45 up.
    EXPECT_FLOAT_EQ(at.x, -50.0f);
    EXPECT_FLOAT_EQ(at.y, 45.0f);
}

TEST_F(ContextBaseTest, ShownIdsKeepTheirButtonsAndNewIdsTakeTheNextNumber) {
    window.showWithItemList(itemsNamed(2), 2);
    const BaseButton* second = window.getBtnItemById("seed_2");
    // Numbering starts at 101, so seed_1 has 101 and seed_2 has 102.
    EXPECT_EQ(second->id, 102);

    std::vector<itemContext> next = itemsNamed(3);
    next.erase(next.begin());  // seed_2, seed_3
    window.showWithItemList(next, 2);
    // Comparing pointers shows that the button itself was kept, not replaced by an equal one.
    EXPECT_EQ(window.getBtnItemById("seed_2"), second);
    EXPECT_EQ(window.getBtnItemById("seed_3")->id, 103);
    EXPECT_EQ(window.getItemByIdBtn(103), "seed_3");
    // An id missing from the new list may keep its button, but the button must not stay visible.
    EXPECT_FALSE(visible("seed_1"));
}

TEST_F(ContextBaseTest, ALockedItemIsGreyButStillAnswersTouches) {
    std::vector<itemContext> list = itemsNamed(2);
    // Level 99 is above the level of the test's player, which locks the second item.
    list[1].unlockLevel = 99;
    window.showWithItemList(list, 2);
    EXPECT_TRUE(window.getBtnItemById("seed_1")->isEnable());
    BaseButton* locked = window.getBtnItemById("seed_2");
    EXPECT_FALSE(locked->isEnable());
    EXPECT_TRUE(locked->touchable);
}

TEST_F(ContextBaseTest, DraggingShrinksToTheItemAndLiftingTheFingerClosesTheWindow) {
    window.showWithItemList(itemsNamed(3), 3);
    window.show();
    ASSERT_TRUE(window.isVisible());
    const int id = window.getBtnItemById("seed_2")->id;
    window.onButtonDrag(id, nullptr);
    // The test makes this call itself, since the recording hook only notes the drag. It hides the
    // other items and the background.
    window.visibleOneItem("seed_2");
    EXPECT_TRUE(visible("seed_2"));
    EXPECT_FALSE(visible("seed_1"));
    EXPECT_FALSE(window.getImage(3)->isVisible());

    // The touch end comes before the button release, and the release hook must still receive the
    // dragged item.
    window.onTouchEnded(nullptr, nullptr);
    window.onButtonRelease(id, nullptr);
    EXPECT_FALSE(window.isOneItemShown());
    EXPECT_EQ(window.dragged, std::vector<std::string>{"seed_2"});
    EXPECT_EQ(window.released, std::vector<std::string>{"seed_2"});
    // Closing takes time, so visibility is checked only after a second of frames has run.
    step(1.0f);
    EXPECT_FALSE(window.isVisible());
    // Buttons that are not items are not passed on.
    window.onButtonDrag(999, nullptr);
    EXPECT_EQ(window.dragged.size(), 1u);
}

TEST_F(ContextBaseTest, CountBadgesKeepTheirLabelsAcrossFrames) {
    const std::string assets = FARM_TEST_ASSETS;
    eng::FileUtils::getInstance().setSearchPaths({assets + "/common", assets + "/960_640"});
    guitest::addFrame("context/imageNumItem.png", 30, 20);
    window.showWithItemList(itemsNamed(1), 1);
    step(0.1f);  // the frame's autorelease pool drains
    BaseButton* button = window.getBtnItemById("seed_1");
    LabelBM* badge = nullptr;
    // The badge is a sibling of the item image and the label is the badge's child, hence the
    // search two levels down from the image's parent.
    for (eng::Node* child : button->image->getParent()->getChildren())
        for (eng::Node* inner : child->getChildren())
            if (auto* label = dynamic_cast<LabelBM*>(inner)) badge = label;
    ASSERT_NE(badge, nullptr) << "the count label hangs on the badge";
    window.updateLabelBtn();
    EXPECT_EQ(badge->getString(), "0");
    // Rebuilding the button drops the old badge and its label with it, and makes a new one.
    window.showWithItemList(itemsNamed(1, 3000), 1);
    step(0.1f);
    // No text is compared here. The call is the check: it would reach a label that is gone if the
    // window still held the old one.
    window.updateLabelBtn();
}

}  // namespace
