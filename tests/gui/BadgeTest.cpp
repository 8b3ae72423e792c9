// Badges beside buttons: where they stand, how the note moves with a press, and which follow the
// button's enabled state.
#include <algorithm>
#include <memory>

#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Gui/NewUpBehavior.h"
#include "Gui/NoteBehavior.h"
#include "Gui/NotifyUnlockBehavior.h"
#include "Gui/SlotUpBehavior.h"
#include "GuiTestSupport.h"
#include "engine/base/RefPtr.h"

using namespace eng;

namespace {

class BadgeTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        guitest::addFrame("guiLevelUp/imgIconNewUpLevel.png", 16, 16);
        guitest::addFrame("guiLevelUp/imgIconSlotUpLevel.png", 120, 60);
        guitest::addFrame("guiShop/iconNotifiyNewShop.png", 20, 20);
        s = std::make_unique<guitest::RecordingScreen>("A");
        s->initWithParent(2, false);
        s->showWithoutAnimation();
        button = s->addButton(1, "btn_bg.png");  // 100 x 40
        button->setPosition(200, 200);
    }
    std::unique_ptr<guitest::RecordingScreen> s;
    BaseButton* button = nullptr;
};

TEST_F(BadgeTest, NotePlacementByMode) {
    struct Case {
        const char* mode;
        const char* itemId;
        Point home;  // note 30 x 20; image left 150, top 220
    } cases[] = {
        {"ANIMAL", "tool_revive_1", Point(150 + 0.25f * 30, 220 - 0.2f * 20)},
        {"NORMAL", "tool_revive_1", Point(150 + 0.3f * 30, 220)},
        {"NORMAL", "big_tool_revive_x", Point(150 + 0.3f * 30, 220)},
        {"NORMAL", "crop_1", Point(150 + 0.35f * 30, 220 - 0.4f * 20)},
    };
    for (const Case& c : cases) {
        button->itemId = c.itemId;
        auto* note = new NoteBehavior(c.mode);
        button->addBehavior(note);
        EXPECT_NEAR(note->getHome().x, c.home.x, 1e-3) << c.mode << " " << c.itemId;
        EXPECT_NEAR(note->getHome().y, c.home.y, 1e-3) << c.mode << " " << c.itemId;
        button->removeAllBehavior();
    }
}

TEST_F(BadgeTest, NoteJumpsOnPressFloatsWhileDraggedAndSnapsHome) {
    auto* note = new NoteBehavior();
    button->addBehavior(note);
    button->image->setDisable();  // a locked item still lifts its note
    Point home = note->getHome();
    int z = note->getNote()->getZOrder();
    begin(Point(200, 200));
    EXPECT_EQ(note->getNote()->getZOrder(), 1);
    step(0.1f);
    EXPECT_NEAR(note->getNote()->getPosition().x, home.x + 15, 1e-3);
    EXPECT_NEAR(note->getNote()->getPosition().y, home.y + 30, 1e-3);
    move(Point(300, 250));
    EXPECT_EQ(note->getNote()->getPosition(), Point(300, 250 + 40));
    end(Point(300, 250));
    step(0.15f);
    EXPECT_EQ(note->getNote()->getPosition(), home);
    EXPECT_FLOAT_EQ(note->getNote()->getScale(), 1.0f);
    EXPECT_EQ(note->getNote()->getZOrder(), z);

    button->setPosition(400, 300);  // the window lays its items out again
    button->updatePosOfBehavior();
    EXPECT_NE(note->getHome(), home);
}

TEST_F(BadgeTest, TheNoteAndItsCountAreDrawnOverTheRaisedImageTheyStandOn) {
    // The context windows raise an item's image before its note is added; the note overlaps the
    // image's corner, so drawn first its count was hidden by the picture.
    button->image->setZOrder(1);
    auto* note = new NoteBehavior();
    button->addBehavior(note);
    const auto drawnAfterImage = [&] {
        const auto& order = button->image->getParent()->getChildren();  // drawing order
        const auto image = std::find(order.begin(), order.end(), button->image);
        const auto badge = std::find(order.begin(), order.end(), note->getNote());
        return image != order.end() && badge != order.end() && badge > image;
    };
    EXPECT_TRUE(drawnAfterImage()) << "at rest";
    begin(Point(200, 200));
    EXPECT_TRUE(drawnAfterImage()) << "pressed";
    end(Point(200, 200));
    EXPECT_TRUE(drawnAfterImage()) << "back home";
}

TEST_F(BadgeTest, DisablingHidesTheNoteAndNotifyButNotTheLevelBadges) {
    auto* fresh = new NewUpBehavior();
    auto* slot = new SlotUpBehavior();
    auto* notify = new NotifyUnlockBehavior();
    auto* note = new NoteBehavior();
    for (BaseBehavior* b : std::initializer_list<BaseBehavior*>{fresh, slot, notify, note})
        button->addBehavior(b);
    EXPECT_EQ(fresh->getBadge()->getZOrder(), 1);  // one above the image as it was when added
    EXPECT_EQ(fresh->getBadge()->getPosition(), Point(200 + 8, 200 - 8));
    EXPECT_EQ(slot->getBadge()->getZOrder(), 0);
    EXPECT_EQ(button->image->getZOrder(), 1);
    EXPECT_EQ(notify->getBadge()->getPosition(), Point(250, 220 - 10));
    EXPECT_TRUE(notify->getBadge()->isVisible());

    button->setEnable(false);
    EXPECT_FALSE(notify->getBadge()->isVisible());
    EXPECT_FALSE(note->getNote()->isVisible());
    EXPECT_TRUE(fresh->getBadge()->isVisible());
    EXPECT_TRUE(slot->getBadge()->isVisible());

    Node* holder = button->image->getParent();
    size_t before = holder->getChildrenCount();
    s->removeButton(1);  // clear() takes the four badges out of the scene with the image
    EXPECT_EQ(holder->getChildrenCount(), before - 5);
}

TEST_F(BadgeTest, BadgesOfAButtonWithoutAPlacedImageOutliveTheFrameAndGoWithTheButton) {
    // A row builds its buttons before their images have a parent: no badge can be attached yet.
    eng::RefPtr<Image> picture(new Image("btn_bg.png"));
    auto loose = std::make_unique<BaseButton>(7, picture.get());
    auto* fresh = new NewUpBehavior();
    auto* slot = new SlotUpBehavior();
    auto* notify = new NotifyUnlockBehavior();
    auto* note = new NoteBehavior();
    for (BaseBehavior* b : std::initializer_list<BaseBehavior*>{fresh, slot, notify, note})
        loose->addBehavior(b);
    ASSERT_EQ(fresh->getBadge()->getParent(), nullptr);
    step(0.1f);  // the frame's autorelease pool has drained

    loose->setEnable(false);
    loose->setVisible(true);
    EXPECT_TRUE(notify->getBadge()->isVisible());
    EXPECT_FALSE(fresh->getBadge()->getParent());
    loose->removeAllBehavior();
    loose.reset();
}

}  // namespace
