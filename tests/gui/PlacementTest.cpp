// Placing a box on the frame clear of the HUD's boxes, the drawn boxes of a screen's widgets, and the
// toast's strip near the frame's bottom.
#include "Gui/CToast.h"
#include "Gui/Image.h"
#include "Gui/VisibleRect.h"
#include "GuiTestSupport.h"
#include "Utility/LabelBM.h"
#include "engine/director/Director.h"
#include "engine/node/LayerColor.h"

using namespace eng;

namespace {

class PlacementTest : public guitest::GuiTest {};

// A box 380 wide and 50 high about its point (the progress window: its bar left of the point, its
// ruby button right of it), and the HUD's Friends button and two Add buttons in their corners.
constexpr float kLeft = -130, kRight = 250, kBottom = -25, kTop = 25;
const std::vector<Rect> kHud = {Rect(884, -4, 80, 80), Rect(840, 590, 120, 50), Rect(840, 540, 120, 50)};

TEST_F(PlacementTest, ABoxIsHeldOnTheFrameAndMovedTheLeastWayOffTheHud) {
    const Size frame = Director::getInstance()->getVisibleSize();
    ASSERT_EQ(frame.width, 960);
    ASSERT_EQ(frame.height, 640);
    struct Case {
        const char* what;
        Point asked;
        Point placed;
    };
    const Case cases[] = {
        {"in the open, where it is asked", Point(400, 300), Point(400, 300)},
        // Held on the frame it would stand over Friends; left of it is nearer than above it.
        {"by the bottom right corner", Point(700, 10), Point(884 - 4 - kRight, 25)},
        // Over the first Add button, and below it over the second: below both.
        {"off the frame's top right corner", Point(900, 630), Point(960 - kRight, 540 - 4 - kTop)},
        {"by the bottom edge, short of Friends", Point(500, 0), Point(500, 25)},
    };
    for (const Case& c : cases) {
        const Point at = VisibleRect::keepClear(c.asked, kLeft, kRight, kBottom, kTop, kHud);
        EXPECT_FLOAT_EQ(at.x, c.placed.x) << c.what;
        EXPECT_FLOAT_EQ(at.y, c.placed.y) << c.what;
    }
    // Nowhere clear of an obstacle over the whole frame: held on the frame all the same.
    const Point covered = VisibleRect::keepClear(Point(900, 10), kLeft, kRight, kBottom, kTop,
                                                 {Rect(0, 0, frame.width, frame.height)});
    EXPECT_EQ(covered, VisibleRect::keepOnScreen(Point(900, 10), kLeft, kRight, kBottom, kTop));
}

TEST_F(PlacementTest, AScreensDrawnBoxesAreThoseOfItsWidgetsOnShow) {
    guitest::addFrame("hud/button.png", 120, 50);
    guitest::addFrame("hud/badge.png", 40, 40);
    Node* surface = Node::create();
    scene->addChild(surface);
    auto* button = new Image(surface, "hud/button.png", 100, 100);
    new Image(button, "hud/badge.png", 60, 25);  // over the button's top right corner
    auto* hidden = new Image(surface, "hud/button.png", 500, 500);
    hidden->setVisible(false);
    std::vector<Rect> boxes;
    VisibleRect::addDrawnBoxes(surface, boxes);
    ASSERT_EQ(boxes.size(), 1u) << "a widget hidden draws nothing";
    EXPECT_FLOAT_EQ(boxes[0].getMinX(), 40);
    EXPECT_FLOAT_EQ(boxes[0].getMinY(), 75);
    EXPECT_FLOAT_EQ(boxes[0].getMaxX(), 180);
    EXPECT_FLOAT_EQ(boxes[0].getMaxY(), 145);
}

TEST_F(PlacementTest, TheToastsStripHoldsItsTextNearTheFramesBottomBelowAPopup) {
    CToast* toast = CToast::create();
    ASSERT_NE(toast, nullptr);
    scene->addChild(toast);
    toast->showToastWithShortTime("The purchase was not completed.");
    const float textWidth = toast->getLabel()->getContentSize().width;  // the line it wraps at
    const Size strip = toast->getBackdrop()->getContentSize();
    EXPECT_GT(strip.width, 0);
    EXPECT_LT(strip.width, textWidth) << "the strip is as wide as the text, not as the frame";
    // Below the common popup's background (40 points above the frame's bottom), on the frame.
    const float bottom = toast->getPositionY() - strip.height / 2,
                top = toast->getPositionY() + strip.height / 2;
    EXPECT_GE(bottom, 0);
    EXPECT_LE(top, 40);
}

}  // namespace
