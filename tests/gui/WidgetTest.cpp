// Images and item labels with missing pictures, tooltip placement, the progress bar, the scroll
// view and the layout table.
#include <cstdio>
#include <fstream>
#include <memory>

#include "Gui/BaseButton.h"
#include "Gui/BaseGuiTool.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/Progressbar.h"
#include "Gui/ScrollView.h"
#include "Gui/TooltipGUI.h"
#include "GuiTestSupport.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/touch/Touch.h"

using namespace eng;

namespace {

class WidgetTest : public guitest::GuiTest {};

TEST_F(WidgetTest, AMissingPictureFallsBackAndWithoutTheFallbackNothingIsUsed) {
    // An unknown frame name gives the picture of "icon_none.png", 100 wide, and not an empty
    // image.
    auto* fallback = new Image("no/such/frame.png");
    ASSERT_NE(fallback->getSprite(), nullptr);  // "icon_none.png"
    EXPECT_FLOAT_EQ(fallback->getWidth(), 100.0f);

    // With the fallback gone from the shared cache as well, the next image has no sprite at all
    // and a width of 0.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("icon_none.png");
    auto* bare = new Image("no/such/frame.png");
    scene->addChild(bare);
    EXPECT_EQ(bare->getSprite(), nullptr);
    EXPECT_FLOAT_EQ(bare->getWidth(), 0.0f);
    // Each of these calls has to get by without a sprite. The step of 0.3 runs past both fade-out
    // values of 0.1, and the image must be hidden by then.
    bare->addEffectBubble();
    bare->addEffArrowVertical();
    bare->addEffFadeOut(0.1f, 0.1f);
    bare->setDisable();
    bare->setFlipX(true);
    bare->replaceTexture("still/missing.png");
    step(0.3f);
    EXPECT_FALSE(bare->getVisible());

    CItemLabel* item = CItemLabel::create(1250, FontType(1), "no/such/icon.png", true);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getIcon(), nullptr);
    ASSERT_NE(item->getLabel(), nullptr);
    EXPECT_EQ(item->getLabel()->getString(), "1.250x");
    // Without an icon the content is as wide as the label alone, with no padding added.
    EXPECT_FLOAT_EQ(item->getContentSize().width, item->getLabel()->getWidth());
    item->setNumItem(7);  // lays out the count alone
    item->setScaleItem(2.0f);
}

TEST_F(WidgetTest, ItemLabelCountsWithDotsAndCentresTheShorterPart) {
    // Taller than the label, so the label is the shorter part that gets centred. The ASSERT_LT
    // below stops the test if a font ever makes that untrue.
    guitest::addFrame("product/tall.png", 20, 80);
    CItemLabel* withX = CItemLabel::create(1250, FontType(1), "product/tall.png", true);
    EXPECT_EQ(withX->getLabel()->getString(), "1.250x");
    withX->setNumItem(999);
    EXPECT_EQ(withX->getLabel()->getString(), "999x");
    CItemLabel* plain = CItemLabel::create(1250, FontType(1), "product/tall.png", false);
    EXPECT_EQ(plain->getLabel()->getString(), "1.250");
    float labelH = plain->getLabel()->getHeight();
    ASSERT_LT(labelH, 80.0f);
    EXPECT_FLOAT_EQ(plain->getContentSize().height, 80.0f);
    // The label's y leaves equal space below and above: a label 30 high would stand at (80 - 30) /
    // 2 = 25. The icon comes after the label, one pad further right.
    EXPECT_FLOAT_EQ(plain->getLabel()->getPosition().y, (80.0f - labelH) / 2);
    EXPECT_FLOAT_EQ(plain->getIcon()->getPosition().x, plain->getLabel()->getWidth() + plain->getPad());
}

TEST_F(WidgetTest, ImageSizesHonourTheBaseScaleAndEffectsReturnToIt) {
    auto* image = new Image("btn_bg.png");
    scene->addChild(image);
    image->setScaleRoot(0.5f);
    // getWidth() counts the base scale, 100 x 0.5 = 50, while rect() stays in the picture's own
    // unscaled size.
    EXPECT_FLOAT_EQ(image->getWidth(), 50.0f);
    EXPECT_FLOAT_EQ(image->rect().size.width, 100.0f);
    image->setScaleRoot(0.8f);
    image->addEffectBubble();
    step(0.1f);
    // The bubble multiplies the base scale instead of replacing it: 0.8 x 1.17 = 0.936 at 0.1 s.
    // By 0.25 s the image is back at 0.8, not at 1.
    EXPECT_NEAR(image->getScale(), 0.936f, 1e-4);
    step(0.15f);
    EXPECT_FLOAT_EQ(image->getScale(), 0.8f);
    // The sweep ends upright: the 30 degrees set before it are not restored.
    image->setRotation(30);
    image->addEffectSweep();
    step(1.5f);
    EXPECT_FLOAT_EQ(image->getRotation(), 0.0f);
}

TEST_F(WidgetTest, ButtonWithCustomRectangle) {
    auto s = std::make_unique<guitest::RecordingScreen>("A");
    s->initWithParent(2, false);
    BaseButton* button = s->addButton(1, "btn_bg.png");
    button->setPosition(300, 300);
    // The rectangle is relative to the button's position, so it covers x 360 to 390 and y 300 to
    // 330. It replaces the picture as the touch area: a tap on the picture's middle no longer
    // presses the button, while (370, 310) does.
    button->useCustomRectTouch(Rect(60, 0, 30, 30));  // right of the picture
    tap(Point(300, 300));
    // The screen may note that a touch began, but no button may be reported.
    EXPECT_TRUE(s->log.empty() || s->log.back() == "A:began");
    tap(Point(370, 310));
    EXPECT_EQ(s->log.back(), "A:release 1");
    button->image->setScale(3.0f);  // the rectangle does not grow with the image
    s->log.clear();
    tap(Point(300 + 3 * 100, 310));
    EXPECT_TRUE(s->log.empty() || s->log.back() == "A:began");
}

// A tooltip's rectangle and the position it should be moved to.
struct Balance {
    Rect tooltip;
    Point expected;
};

TEST(TooltipPlacement, StaysInsideTheVisibleRectangle) {
    const Rect visible(0, 0, 960, 640);
    const Point p(480, 300);
    const float h = 90;
    // With h = 90 the expected points are (480, 315), (345, 192), (570, 240), (570, 192) and (480,
    // 390). The offsets are fractions of the height; the width of 200 matters only for finding
    // which edge is crossed, as in 900 + 200 = 1100, past 960.
    const Balance cases[] = {
        {Rect(380, 300, 200, h), Point(p.x, p.y + h / 6)},                // inside
        {Rect(900, 300, 200, h), Point(p.x - 1.5f * h, p.y - 1.2f * h)},  // past the right edge
        {Rect(-50, 300, 200, h), Point(p.x + h, p.y - h / 2 - h / 6)},    // past the left edge only
        {Rect(380, 600, 200, h), Point(p.x + h, p.y - 1.2f * h)},         // past the top
        {Rect(380, -20, 200, h), Point(p.x, p.y + h)},                    // past the bottom only
    };
    for (const Balance& c : cases) {
        Point r = TooltipGUI::balancingPos(visible, c.tooltip, p);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3);
    }
}

TEST_F(WidgetTest, ProgressBarFillsInFiftyStepsAndStopsAtTheTarget) {
    auto* bar = new Progressbar("btn_bg.png", "bg_common_popup.png");
    scene->addChild(bar);
    bar->setPercent(60, false);
    // The fill starts from 0 and not from 60, so one step is 40 / 50 = 0.8.
    bar->setPercent(40, true);  // below the current value: restarts at 0
    bar->onUpdate();
    EXPECT_NEAR(bar->getCurrentPercent(), 0.8f, 1e-4);
    // 49 more updates reach the target; the extra ones check that the bar stays at 40 and does not
    // run past it.
    for (int i = 0; i < 60; ++i) bar->onUpdate();
    EXPECT_FALSE(bar->isAnimating());
    EXPECT_FLOAT_EQ(bar->getCurrentPercent(), 40.0f);
    // A target above the current value carries on from there: (50 - 40) / 50 = 0.2 a step, so 40.2
    // after the first.
    bar->setPercent(50, true);
    bar->onUpdate();
    EXPECT_NEAR(bar->getCurrentPercent(), 40.2f, 1e-4);
    bar->setPercent(10, false);  // stops the animation
    bar->onUpdate();
    EXPECT_FLOAT_EQ(bar->getCurrentPercent(), 10.0f);
}

TEST_F(WidgetTest, ScrollViewHoldsTheContentInsideItsVerticalRange) {
    ScrollView view;
    view.init(scene, 200, 100, 480, 320);  // window from (380, 270) to (580, 370)
    auto* content = Node::create();
    // The content starts centred in the window, at (100, 50) in the window's own coordinates.
    view.setContent(content, 200, 300);
    view.setVertical(true);

    struct Drag {
        Point from, to;
        // The content's expected y after the drag.
        float y;
    };
    // Centre y is 50; the content can rise by 300 - 100 = 200 at most and never sink below it.
    const Drag drags[] = {{Point(480, 300), Point(560, 360), 110},
                          {Point(480, 300), Point(480, 100), 50},
                          {Point(480, 280), Point(480, 900), 250}};
    // The first drag rises by 60, from 50 to 110. The second would sink to -150 and is held at 50;
    // the third would rise to 670 and is held at 50 + 200 = 250.
    for (const Drag& d : drags) {
        // Setting the content again centres it, so each drag starts from y = 50 and not from where
        // the last one ended.
        view.setContent(content, 200, 300);
        Touch touch(9);
        touch.setTouchInfo(d.from, Point());
        ASSERT_TRUE(view.ccTouchBegan(&touch, nullptr));
        touch.setTouchInfo(d.to, Point());
        view.ccTouchMoved(&touch, nullptr);
        EXPECT_FLOAT_EQ(content->getPosition().x, 100.0f);  // vertical only
        EXPECT_FLOAT_EQ(content->getPosition().y, d.y);
    }
    Touch outside(10);
    outside.setTouchInfo(Point(10, 10), Point());
    // A touch that starts outside the window is refused.
    EXPECT_FALSE(view.ccTouchBegan(&outside, nullptr));

    view.setContent(content, 200, 60);  // lower than the window: stays centred
    Touch touch(11);
    touch.setTouchInfo(Point(480, 300), Point());
    view.ccTouchBegan(&touch, nullptr);
    touch.setTouchInfo(Point(480, 350), Point());
    view.ccTouchMoved(&touch, nullptr);
    // Content 60 high in a window of 100 has no room to scroll, so the drag of 50 upwards leaves
    // it at 50.
    EXPECT_FLOAT_EQ(content->getPosition().y, 50.0f);
}

TEST_F(WidgetTest, LayoutTableBuildsNumberedButtonsAndBubbles) {
    std::string path = testing::TempDir() + "configGui.csv";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before it is read. The first two lines give column names and types; the buttons
    // come from the three lines after them.
    std::ofstream(path)
        << "x,y,id,behavior\nfloat,float,string,string\n0,0,panel,none\n10,100,unknown,BIH_BUBBLE\n"
           "-20,-30,other,BIH_OTHER\n";
    BaseGuiTool tool;
    tool.initWithParent(2, false);
    ASSERT_TRUE(tool.readConfigGui(path));
    ASSERT_EQ(tool.getButtons().size(), 3u);
    // Buttons are numbered from 1 in the order of the rows, whatever the id column says, so this
    // is the "panel" row.
    EXPECT_FALSE(tool.getButton(1)->touchable);
    EXPECT_TRUE(tool.getButton(2)->touchable);
    // The table's y counts downwards: 100 in the file becomes -100 on the node.
    EXPECT_EQ(tool.getButton(2)->image->getPosition(), Point(10, -100));
    EXPECT_EQ(tool.getButton(2)->behaviors.size(), 1u);
    EXPECT_NE(dynamic_cast<BubbleBehavior*>(tool.getButton(2)->behaviors[0].get()), nullptr);
    // A behaviour name the tool does not act on leaves the button without behaviours, and the row
    // still loads.
    EXPECT_TRUE(tool.getButton(3)->behaviors.empty());
    EXPECT_FALSE(tool.readConfigGui(testing::TempDir() + "missing.csv"));
    std::remove(path.c_str());
}

}  // namespace
