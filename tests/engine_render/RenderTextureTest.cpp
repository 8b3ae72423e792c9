/*
 * Draws solid-colour pictures through a render texture, a scroll view, a progress bar and a
 * stretched panel, then checks single pixels. One test reads the texels of the render texture, the
 * other a capture of the whole frame. The pictures go into the texture cache under a key, so no
 * files are written.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderTexture.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine_media/support/Pictures.h"

namespace {

uint32_t at(const eng::Image& img, int x, int y) {
    // Image rows count from the top and the tests use GL points counted from the bottom, hence the
    // flip. The shift drops alpha: 0x00FF00FF becomes 0x00FF00.
    return img.pixelAt(x, img.getHeight() - 1 - y) >> 8;
}

class DrawingTest : public EngineTest {
  protected:
    eng::Texture2D* picture(const char* key, int w, int h, uint32_t rgba) {
        eng::Image img = solidImage(w, h, rgba);
        return eng::TextureCache::getInstance()->addUIImage(&img, key);
    }
    eng::Image capture() {
        eng::Image frame;
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(eng::FrameCapture::capture(frame));
        return frame;
    }
};

TEST_F(DrawingTest, RenderTextureKeepsWhatWasDrawnIntoIt) {
    eng::RenderTexture* rt = eng::RenderTexture::create(32, 32);
    ASSERT_TRUE(rt);
    eng::Sprite* red = eng::Sprite::createWithTexture(picture("red", 16, 32, 0xFF0000FF));
    // Anchored at its corner, the unplaced sprite covers x 0..16 of the 32-wide target.
    red->setAnchorPoint(eng::Point());
    rt->begin();
    red->visit(rt->getRenderer(), eng::AffineTransform::identity());
    rt->end();
    eng::Texture2D* drawn = rt->getSprite()->getTexture();
    EXPECT_EQ(drawn->texelAt(4, 4), 0xFF0000FFu);
    // Right of the red sprite; zero in all channels shows the target started out transparent.
    EXPECT_EQ(drawn->texelAt(24, 4), 0u);
}

TEST_F(DrawingTest, ScrollViewsClipToTheirViewAndProgressBarsCrop) {
    eng::ScrollView* view = eng::ScrollView::create(eng::Size(100, 100));
    // The view shows 50..150 on both axes. The 300 x 300 picture reaches beyond that, so (160,
    // 100) and (100, 160) would be green without clipping.
    view->setPosition(50, 50);
    eng::Sprite* big = eng::Sprite::createWithTexture(picture("green", 300, 300, 0x00FF00FF));
    big->setAnchorPoint(eng::Point());
    view->getContainer()->addChild(big);
    view->setContentSize(eng::Size(300, 300));
    scene->addChild(view);

    eng::ProgressTimer* bar =
        eng::ProgressTimer::create(eng::Sprite::createWithTexture(picture("blue", 200, 20, 0x0000FFFF)));
    bar->setMidpoint(eng::Point(0, 0.5f));
    bar->setBarChangeRate(eng::Point(1, 0));
    // A quarter of 200 is 50, so 400..450 is drawn: x 420 is blue and x 460 is black.
    bar->setPercentage(25);
    bar->setPosition(500, 300);  // spans 400..600 when full
    scene->addChild(bar);

    eng::Scale9Sprite* panel = eng::Scale9Sprite::createWithSpriteFrame(
        eng::SpriteFrame::createWithTexture(picture("panel", 30, 30, 0xFFFFFFFF), eng::Rect(0, 0, 30, 30)));
    panel->setPreferredSize(eng::Size(200, 60));
    // Centred here, 200 x 60 covers x 600..800 and y 470..530, which puts two checked points just
    // inside opposite corners and x 805 just outside.
    panel->setPosition(700, 500);
    scene->addChild(panel);

    eng::Image frame = capture();
    EXPECT_EQ(at(frame, 60, 60), 0x00FF00u);
    EXPECT_EQ(at(frame, 148, 148), 0x00FF00u);
    EXPECT_EQ(at(frame, 160, 100), 0x000000u);  // clipped away
    EXPECT_EQ(at(frame, 100, 160), 0x000000u);
    EXPECT_FALSE(director()->getGLView()->isScissorEnabled());  // restored after the visit

    EXPECT_EQ(at(frame, 420, 300), 0x0000FFu);
    EXPECT_EQ(at(frame, 460, 300), 0x000000u);
    EXPECT_EQ(at(frame, 605, 515), 0xFFFFFFu);
    EXPECT_EQ(at(frame, 795, 485), 0xFFFFFFu);
    EXPECT_EQ(at(frame, 805, 500), 0x000000u);
}

}  // namespace
