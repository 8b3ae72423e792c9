// The clipped scrolling amount strip: nested clips intersect and restore, the two rows scroll left at
// 300 points a second and follow each other without end.
#include <gtest/gtest.h>

#include "Game/Payment/CClipNode.h"
#include "Game/Payment/InfoCardNode.h"
#include "Game/Payment/TextCardInfo.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/Renderer.h"
#include "gui/GuiTestSupport.h"

namespace {

// Drives the clip node and the rows by hand: the clip test visits its tree once, and the scroll
// test calls update with chosen time steps, so the expected positions follow from plain
// arithmetic. A probe node hung in the tree notes the view's scissor while it is being drawn,
// because that state is gone again once the visit returns.
class AmountStrip : public guitest::GuiTest {
  protected:
    eng::GLView* view() { return eng::Director::getInstance()->getGLView(); }
};

// Records the scissor in force when it is drawn.
class ScissorProbe : public eng::Node {
  public:
    ENG_CREATE_FUNC(ScissorProbe)
    void draw(eng::Renderer*, const eng::AffineTransform&) override {
        seenOn = eng::Director::getInstance()->getGLView()->isScissorEnabled();
        seen = eng::Director::getInstance()->getGLView()->getScissorRect();
    }
    // Stays false if the probe is never drawn, so finding it true also proves that the visit
    // reached the node.
    bool seenOn = false;
    eng::Rect seen;
};

TEST_F(AmountStrip, ANestedClipDrawsInTheIntersectionAndPutsTheOuterClipBack) {
    CClipNode* outer = CClipNode::create();
    outer->setContentSize(eng::Size(100, 100));
    outer->setPosition(10, 10);
    CClipNode* inner = CClipNode::create();
    inner->setContentSize(eng::Size(100, 100));
    inner->setPosition(50, 60);
    auto* probe = ScissorProbe::create();
    auto* after = ScissorProbe::create();
    inner->addChild(probe);
    outer->addChild(inner);
    // Order 1 draws this probe behind the inner clip, after that clip has been taken off again.
    outer->addChild(after, 1);
    scene->addChild(outer);

    outer->visit(nullptr, eng::AffineTransform::identity());
    EXPECT_TRUE(probe->seenOn);
    // The inner corner lies at 10 + 50 = 60 and 10 + 60 = 70. The outer clip ends at 110 both
    // ways, which leaves 50 by 40.
    EXPECT_EQ(probe->seen, eng::Rect(60, 70, 50, 40));
    EXPECT_EQ(after->seen, eng::Rect(10, 10, 100, 100)) << "the outer clip is back for later children";
    EXPECT_FALSE(view()->isScissorEnabled()) << "no clip was in force before";

    // A scaled parent scales the clip.
    outer->setScale(2);
    // The corner is now 10 + 2 * 50 = 110 and 10 + 2 * 60 = 130. The size stays the full 200 by
    // 200, so getViewRect() is the node's own rectangle, not yet cut by the outer clip.
    EXPECT_EQ(inner->getViewRect(), eng::Rect(110, 130, 200, 200));
}

TEST_F(AmountStrip, TheRowsScrollLeftAndFollowEachOther) {
    InfoCardNode* strip = InfoCardNode::create();
    strip->setContentSize(eng::Size(300, 40));
    scene->addChild(strip);
    strip->initWithType(true);
    ASSERT_NE(strip->getFirst(), nullptr);
    EXPECT_EQ(strip->getFirst()->getLabels().size(), 5u);
    strip->updateText({"1.000", "2.000", "3.000", "4.000", "5.000"});
    const float width = strip->getFirst()->getContentSize().width;
    ASSERT_GT(width, 0);
    EXPECT_FLOAT_EQ(strip->getPosSecond(), width);

    strip->update(0.1f);
    EXPECT_FLOAT_EQ(strip->getPosFirst(), -30);
    EXPECT_FLOAT_EQ(strip->getPosSecond(), width - 30);
    // Once wholly out on the left, the first row comes back behind the second.
    float before = strip->getPosSecond();
    // The row jumps within the step that takes it past -width. With a width of 100 it stands at
    // -90 and the second at 10; the next step moves the second to -20 and puts the first at 80,
    // which is 10 - 30 + 100. The break then ends the loop, with the second row's position from
    // before that step still kept.
    while (strip->getPosFirst() >= -width) {
        before = strip->getPosSecond();
        strip->update(0.1f);
        if (strip->getPosFirst() > 0) break;
    }
    EXPECT_NEAR(strip->getPosFirst(), before - 30 + width, 0.01f);
    EXPECT_FLOAT_EQ(strip->getFirst()->getPositionX(), strip->getPosFirst());

    strip->updateText({"9", "9", "9", "9", "9"});
    EXPECT_FLOAT_EQ(strip->getPosFirst(), 0);
    // A hidden strip stands still.
    strip->setVisible(false);
    // A whole second would move a visible strip by 300 points.
    strip->update(1);
    EXPECT_FLOAT_EQ(strip->getPosFirst(), 0);
}

TEST_F(AmountStrip, ARowOfRubiesHasEightAmountsAndTooFewTextsChangeNothing) {
    TextCardInfo* row = TextCardInfo::create();
    row->initText(8, false);
    EXPECT_EQ(row->getIcons().size(), 8u);
    row->updateText({"1", "2"});
    // The first label stays empty, so a list that is too short is refused as a whole and not
    // filled in as far as it goes.
    EXPECT_EQ(row->getLabels()[0]->getString(), "");
}

}  // namespace
