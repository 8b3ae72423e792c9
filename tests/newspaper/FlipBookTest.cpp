// The page-flip widget: how pages pair and stack, how a dragged or flicked page moves after the
// finger leaves, which touches a page takes, and the automatic opening.
#include <gtest/gtest.h>

#include <cmath>

#include "CSound.h"
#include "Game/Newspaper/CFlipLayer.h"
#include "Game/Newspaper/CFlipNode.h"
#include "NewspaperFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

namespace newspapertest {
namespace {

constexpr float kW = 400;  // page width
constexpr float kH = 300;  // page node height (half the picture)

class FlipBook : public NewspaperTest {
  protected:
    void SetUp() override {
        NewspaperTest::SetUp();
        book = CFlipLayer::create();
        book->setContentSize(eng::Size(2 * kW, 2 * kH));
        book->setPosition(500, 400);  // the spine at x 500, the pages' foot at y 100
        layerMgr->getLayerByIndex(3)->addChild(book);
        for (int i = 0; i < 5; ++i) book->createAndAddNode();
    }
    CFlipNode* right(int i) { return book->getRightPages()[i]; }
    // A touch at a point measured from the spine at the pages' foot (world x 500, y 100).
    eng::Touch* touchAt(float x, float y) {
        touch.setTouchInfo(eng::Point(x + 500, y + 100), eng::Point(x + 500, 640 - (y + 100)));
        return &touch;
    }
    void drag(CFlipNode* page, float fromX, float toX, float seconds, int frames) {
        ASSERT_TRUE(book->ccTouchBegan(touchAt(fromX, 50), nullptr));
        ASSERT_EQ(book->getTouchedPage(), page);
        for (int i = 1; i <= frames; ++i) {
            if (i > 1) book->update(seconds / frames);
            book->ccTouchMoved(touchAt(fromX + (toX - fromX) * i / frames, 50), nullptr);
        }
    }

    CFlipLayer* book = nullptr;
    eng::Touch touch{1};
};

TEST_F(FlipBook, PagesAlternateAndPairWithTheSheetBeforeThem) {
    ASSERT_EQ(book->getRightPages().size(), 3u);
    ASSERT_EQ(book->getLeftPages().size(), 2u);
    EXPECT_EQ(right(0)->getZOrder(), 1000);
    EXPECT_EQ(right(1)->getZOrder(), 998);
    EXPECT_EQ(right(2)->getZOrder(), 996);
    // Left pages: the latest first, each the back of the right page before it.
    EXPECT_EQ(book->getLeftPages()[1]->getOtherNode(), right(0));
    EXPECT_EQ(book->getLeftPages()[0]->getOtherNode(), right(1));
    EXPECT_EQ(right(0)->getOtherNode(), book->getLeftPages()[1]);
    EXPECT_EQ(right(2)->getOtherNode(), nullptr);
    for (CFlipNode* left : book->getLeftPages()) EXPECT_FALSE(left->isVisible());
    EXPECT_EQ(right(0)->getContentSize().width, kW);
    EXPECT_FLOAT_EQ(right(0)->getBound(), kW);
    EXPECT_FLOAT_EQ(right(0)->getScaleX(), 1.0f);
}

TEST_F(FlipBook, SlowlyReleasedPageFallsBackOpen) {
    drag(right(0), 390, 0.6f * kW - 10, 1.0f, 10);  // to 0.6 w in a second
    EXPECT_NEAR(right(0)->getBound(), 0.6f * kW, 1);
    book->ccTouchEnded(touchAt(0.6f * kW, 50), nullptr);
    EXPECT_GE(right(0)->getAcceleration(), 1000.0f);
    for (int i = 0; i < 200; ++i) book->update(0.025f);
    EXPECT_FLOAT_EQ(right(0)->getBound(), kW);
    EXPECT_TRUE(right(0)->isVisible());
    EXPECT_FALSE(book->getLeftPages()[1]->isVisible());
}

TEST_F(FlipBook, PagePastHalfwayFliesAtTheFlySpeedToItsBack) {
    drag(right(0), 390, 0.45f * kW - 10, 2.0f, 10);  // slow: 220 points in 2 s
    EXPECT_FALSE(right(0)->isMovingFree()) << "the finger holds it until a move starts past halfway";
    book->ccTouchMoved(touchAt(0.45f * kW - 20, 50), nullptr);
    EXPECT_TRUE(right(0)->isMovingFree());
    EXPECT_FLOAT_EQ(right(0)->getVelocity(), -1500.0f);
    EXPECT_FLOAT_EQ(right(0)->getAcceleration(), 0.0f);
    const float before = right(0)->getBound();
    book->update(0.01f);
    EXPECT_NEAR(right(0)->getBound(), before - 15, 0.5f);
    // The finger no longer matters once the page flies.
    book->ccTouchMoved(touchAt(390, 50), nullptr);
    book->ccTouchEnded(touchAt(390, 50), nullptr);
    for (int i = 0; i < 20 && right(0)->isVisible(); ++i) book->update(0.025f);
    CFlipNode* back = book->getLeftPages()[1];
    ASSERT_FALSE(right(0)->isVisible());
    ASSERT_TRUE(back->isVisible());
    EXPECT_FLOAT_EQ(back->getVelocity(), -1500.0f);
    for (int i = 0; i < 40; ++i) book->update(0.025f);
    EXPECT_FLOAT_EQ(back->getBound(), -kW);
}

TEST_F(FlipBook, FlickSamplesThreeTimesTheFingerSpeedWithTheLeastPullBack) {
    // 900 points per second leftwards, sampled over exactly 0.08 s, released at 0.82 w.
    ASSERT_TRUE(book->ccTouchBegan(touchAt(392, 50), nullptr));
    book->ccTouchMoved(touchAt(320, 50), nullptr);
    EXPECT_FLOAT_EQ(right(0)->getBound(), 328.0f);
    book->update(0.08f);
    book->ccTouchEnded(touchAt(0.8f * kW, 50), nullptr);
    EXPECT_NEAR(right(0)->getVelocity(), -2700.0f, 1.0f);
    EXPECT_FLOAT_EQ(right(0)->getAcceleration(), 1000.0f);
    // 2700² / (2 × 1000) = 3645 points to stop: a 400-point page crosses the spine.
    for (int i = 0; i < 40 && right(0)->isVisible(); ++i) book->update(0.01f);
    EXPECT_FALSE(right(0)->isVisible());
    EXPECT_LT(book->getLeftPages()[1]->getVelocity(), -2000.0f);
}

TEST_F(FlipBook, TouchesOnATurningPageGoToThePageBelow) {
    right(0)->setBound(0.3f * kW);  // in the free region
    ASSERT_TRUE(book->ccTouchBegan(touchAt(0.2f * kW, 50), nullptr));
    EXPECT_EQ(book->getTouchedPage(), right(1));
    book->ccTouchEnded(touchAt(0.2f * kW, 50), nullptr);
    // Only y above the pages' foot counts, with no upper limit (the upper half of the picture).
    right(0)->setBound(kW);
    EXPECT_TRUE(book->ccTouchBegan(touchAt(100, 2 * kH - 5), nullptr));
    book->ccTouchEnded(touchAt(100, 2 * kH - 5), nullptr);
    EXPECT_FALSE(book->ccTouchBegan(touchAt(100, -5), nullptr));
    EXPECT_FALSE(book->ccTouchBegan(touchAt(-100, 50), nullptr)) << "no left page is shown";
}

TEST_F(FlipBook, TurnSoundPlaysOnTheFirstMoveOfEachTouch) {
    CSound::shared()->loadListEffect();
    CSound::shared()->setSound(true);
    eng::AudioEngine::getInstance()->clearCalls();
    ASSERT_TRUE(book->ccTouchBegan(touchAt(390, 50), nullptr));
    book->ccTouchMoved(touchAt(389.5f, 50), nullptr);
    book->ccTouchMoved(touchAt(380, 50), nullptr);
    book->ccTouchEnded(touchAt(380, 50), nullptr);
    ASSERT_TRUE(book->ccTouchBegan(touchAt(390, 50), nullptr));
    book->ccTouchMoved(touchAt(385, 50), nullptr);
    book->ccTouchEnded(touchAt(385, 50), nullptr);
    int turns = 0;
    for (const auto& call : eng::AudioEngine::getInstance()->calls())
        if (call.operation == "playEffect" && call.path.find("newspaper_turn") != std::string::npos) ++turns;
    EXPECT_EQ(turns, 2);
}

TEST_F(FlipBook, AutomaticOpeningTurnsSheetsTwoTenthsApartAndRestartsClosed) {
    book->startShow(1);
    EXPECT_FLOAT_EQ(right(0)->getVelocity(), -1500.0f);
    EXPECT_FLOAT_EQ(right(1)->getVelocity(), 0.0f);

    book->startShow(3);
    EXPECT_FLOAT_EQ(right(0)->getBound(), kW) << "a new opening starts from a closed book";
    EXPECT_FLOAT_EQ(right(0)->getVelocity(), -1500.0f);
    EXPECT_FLOAT_EQ(right(1)->getVelocity(), 0.0f);
    step(0.225f);
    EXPECT_FLOAT_EQ(right(1)->getVelocity(), -1500.0f);
    EXPECT_FLOAT_EQ(right(2)->getVelocity(), 0.0f);
    book->startShow(2);  // cancels the pending third sheet
    step(0.5f);
    EXPECT_FLOAT_EQ(right(2)->getVelocity(), 0.0f);
    EXPECT_FLOAT_EQ(right(2)->getBound(), kW);
}

}  // namespace
}  // namespace newspapertest
