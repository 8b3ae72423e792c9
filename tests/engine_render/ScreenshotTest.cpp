/*
 * Renders small scenes and compares single pixels at points picked just inside and just outside
 * each shape. The fixture starts from a reset engine with a 240 x 160 view and writes its pictures
 * and a bitmap font to a temp folder used as the resource root, so tests load them by bare name.
 * Tests then add nodes to the running scene, call capture() for the frame and read it with at().
 * Exact colours are compared directly, while near() allows for rounding in blended or shaded ones.
 * Where a test adds no background, undrawn pixels are black.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/label/BitmapFont.h"
#include "engine/label/LabelBMFont.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/FrameCapture.h"
#include "engine/shader/GLProgram.h"
#include "engine/shader/ShaderCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "engine_media/support/Pictures.h"
#include "engine_media/support/TempDir.h"

namespace {

// A two-glyph font: 'A' a solid 8 x 10 block, 'V' a 4 x 10 bar, on a 32 x 16 white-on-clear page.
const char* kFont =
    "info face=\"Block\" size=10\n"
    "common lineHeight=12 base=10 scaleW=32 scaleH=16 pages=1\n"
    "page id=0 file=\"block.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=10 page=0\n"
    "char id=86 x=16 y=0 width=4 height=10 xoffset=0 yoffset=2 xadvance=6 page=0\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n";

class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The engine is reset before and after each test, so no scene or view carries over.
        eng::Engine::reset();
        eng::GLView* view = eng::GLView::create();
        view->setFrameSize(240, 160);
        director()->setGLView(view);
        scene = eng::Scene::create();
        director()->runWithScene(scene);
        eng::FileUtils::getInstance().setResourceRoot(dir.root.string());
        solidImage(40, 20, 0xFF0000FF).saveToPng(dir.path("red.png"));
        solidImage(40, 40, 0x00FF00FF).saveToPng(dir.path("green.png"));
        solidImage(80, 80, 0x0000FFFF).saveToPng(dir.path("blue.png"));
        dir.write("font/block.fnt", kFont);
        // The two filled blocks must match the rectangles in kFont: 'A' at x 0, 8 x 10, and 'V' at
        // x 16, 4 x 10. The rest stays transparent.
        eng::Image page = solidImage(32, 16, 0x00000000);
        fillRect(page, 0, 0, 8, 10, 0xFFFFFFFF);
        fillRect(page, 16, 0, 4, 10, 0xFFFFFFFF);
        page.saveToPng(dir.path("font/block.png"));
    }
    void TearDown() override {
        // Drops cached fonts, so a later test reads the font from its own folder.
        eng::BitmapFont::purgeCache();
        eng::Engine::reset();
    }
    static eng::Director* director() { return eng::Director::getInstance(); }

    eng::Image capture() {
        eng::Image frame;
        EXPECT_TRUE(eng::FrameCapture::capture(frame));
        return frame;
    }
    // The pixel under a GL point (origin bottom-left), as 0xRRGGBB.
    static uint32_t at(const eng::Image& img, int x, int y) {
        return img.pixelAt(x, img.getHeight() - 1 - y) >> 8;
    }

    TempDir dir;
    eng::Scene* scene = nullptr;
};

// Channel-wise closeness, for blended colours.
::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance = 3) {
    // Shifts 0, 8 and 16 pick blue, green and red, and each has to be close by itself. Against
    // 0x0A9428, 0x0A9728 passes with green off by 3, and 0x0A9828 fails with 4.
    for (int shift = 0; shift <= 16; shift += 8) {
        int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
        if (std::abs(a - e) > tolerance) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "got %06X, expected %06X", actual, expected);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ScreenshotTest, SmallSceneRendersToExpectedPixels) {
    scene->addChild(eng::LayerColor::create(eng::Color4B(20, 40, 80, 255)));

    eng::Sprite* red = eng::Sprite::create("red.png");
    red->setPosition(60, 110);
    red->setRotation(90);  // 40 x 20 turned upright: 20 wide, 40 high
    scene->addChild(red);

    eng::Sprite* green = eng::Sprite::create("green.png");
    green->setPosition(150, 120);
    // 128 of 255 is about half. Over the background (20, 40, 80) this gives red 10, green 128 + 20
    // = 148 and blue 40, which is 0x0A9428.
    green->setOpacity(128);
    scene->addChild(green);

    // A blue square seen only through a 40 x 40 window.
    auto* stencil = eng::DrawNode::create();
    // The window is in the clipping node's own coordinates; with the node at (20, 20) it shows
    // 20..60 on both axes.
    eng::Point window[4] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    stencil->drawPolygon(window, 4, eng::Color4F(1, 1, 1, 1), 0, eng::Color4F());
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setPosition(20, 20);
    eng::Sprite* blue = eng::Sprite::create("blue.png");
    // On screen the 80 x 80 square is centred at (40, 40) and covers 0..80, so (15, 30) and (64,
    // 40) lie on the picture and are background only through the clipping.
    blue->setPosition(20, 20);
    clip->addChild(blue);
    scene->addChild(clip);

    eng::LabelBMFont* label = eng::LabelBMFont::create("AV", "font/block.fnt");
    ASSERT_TRUE(label);
    // With the corner as anchor the glyph places follow from (180, 30): the line is 12 high, the
    // glyphs fill y 30..40, and 'V' starts at 180 + 10 = 190.
    label->setAnchorPoint(eng::Point(0, 0));
    label->setPosition(180, 30);
    // The colour tints the white glyphs, so they come out as 0xFFFF00.
    label->setColor(eng::Color3B(255, 255, 0));
    scene->addChild(label);

    // No picture but a size: the placeholder checker.
    eng::Sprite* missing = eng::Sprite::create();
    missing->setContentSize(eng::Size(16, 16));
    // The checker covers x 212..228 and y 132..148; the three points checked lie in different
    // corners, where neighbouring squares must alternate.
    missing->setPosition(220, 140);
    scene->addChild(missing);

    director()->step(0.025f);
    eng::Image frame = capture();
    ASSERT_EQ(frame.getWidth(), 240);
    ASSERT_EQ(frame.getHeight(), 160);

    // The layer's colour 20, 40, 80 in hex.
    const uint32_t bg = 0x142850;
    EXPECT_EQ(at(frame, 5, 150), bg);
    // Rotated sprite: 20 x 40 around (60, 110).
    EXPECT_EQ(at(frame, 60, 128), 0xFF0000u);
    // Inside the turned sprite, x 50..70 and y 90..130, but below the unturned one, which would
    // span y 100..120.
    EXPECT_EQ(at(frame, 52, 95), 0xFF0000u);
    EXPECT_EQ(at(frame, 75, 110), bg);  // would be red unrotated
    EXPECT_EQ(at(frame, 60, 135), bg);
    // Half-transparent green over the background.
    EXPECT_TRUE(near(at(frame, 150, 120), 0x0A9428));
    // Clipped blue: inside the window only.
    EXPECT_EQ(at(frame, 30, 30), 0x0000FFu);
    EXPECT_EQ(at(frame, 58, 58), 0x0000FFu);
    EXPECT_EQ(at(frame, 15, 30), bg);
    EXPECT_EQ(at(frame, 64, 40), bg);
    // Label glyphs: 'A' 8 wide from x 180, 'V' from 190; both 10 high under a 2-pixel top gap.
    EXPECT_EQ(at(frame, 184, 35), 0xFFFF00u);
    EXPECT_EQ(at(frame, 192, 35), 0xFFFF00u);
    EXPECT_EQ(at(frame, 189, 35), bg);
    EXPECT_EQ(at(frame, 184, 41), bg);
    // Placeholder: magenta and black squares.
    EXPECT_EQ(at(frame, 214, 134), 0x000000u);
    EXPECT_EQ(at(frame, 225, 134), 0xFF00FFu);
    EXPECT_EQ(at(frame, 214, 146), 0xFF00FFu);
}

TEST_F(ScreenshotTest, InvisibleNodesZOrderAndShadersApply) {
    eng::Sprite* under = eng::Sprite::create("red.png");
    under->setPosition(60, 60);
    eng::Sprite* over = eng::Sprite::create("green.png");
    over->setPosition(60, 60);
    // The green sprite is added first but with the higher z, so drawing in order of insertion
    // would wrongly leave red on top.
    scene->addChild(over, 2);
    scene->addChild(under, 1);

    eng::Sprite* hidden = eng::Sprite::create("blue.png");
    hidden->setPosition(180, 60);
    hidden->setVisible(false);
    scene->addChild(hidden);

    // The game's grey look from its own shader files.
    eng::FileUtils::getInstance().setResourceRoot(std::string(FARM_SOURCE_DIR) + "/assets");
    auto* grey = new eng::GLProgram();
    ASSERT_TRUE(grey->initWithVertexShaderFilename("shaders/shaderGray.vsh", "shaders/shaderGray.fsh"));
    // Attribute slots take effect at link time, so they are bound before link().
    grey->addAttribute("a_position", 0);
    grey->addAttribute("a_texCoord", 2);
    ASSERT_TRUE(grey->link());
    eng::ShaderCache::getInstance()->addProgram(grey, "kShaderGrayProgram");
    // Gives up the test's own reference; the program is fetched back from the cache below.
    grey->release();
    // The resource root now points at the game's assets, so red.png can't be found by name. Its
    // texture was cached when the first sprite loaded it, and is fetched by its full path.
    eng::Sprite* greyed =
        eng::Sprite::createWithTexture(eng::TextureCache::getInstance()->textureForKey(dir.path("red.png")));
    greyed->setShaderProgram(eng::ShaderCache::getInstance()->getProgram("kShaderGrayProgram"));
    greyed->setPosition(180, 130);
    scene->addChild(greyed);

    eng::Image frame = capture();
    EXPECT_EQ(at(frame, 60, 60), 0x00FF00u);  // higher z on top
    EXPECT_EQ(at(frame, 180, 60), 0x000000u);
    // 0x4C is 76, about 0.299 x 255, the usual weight of red in luminance.
    EXPECT_TRUE(near(at(frame, 180, 130), 0x4C4C4C));  // luminance of pure red
}

// A picture that says it looks the same mirrored (the generated placeholders, whose shapes are
// symmetric) is drawn unmirrored, by a flipped sprite or a mirroring node alike, so the writing on it
// reads; any other picture mirrors. Left half red, right half blue.
TEST_F(ScreenshotTest, APictureSymmetricButForItsWritingIsDrawnUnmirrored) {
    for (const bool symmetric : {true, false}) {
        // Blue all over, then the left 20 columns are painted red.
        eng::Image halves = solidImage(40, 20, 0x0000FFFF);
        fillRect(halves, 0, 0, 20, 20, 0xFF0000FF);
        halves.setMirrorSymmetric(symmetric);
        // A file name for each pass, so the second can't pick up the first one's cached texture.
        const std::string file = symmetric ? "symmetric.png" : "plain.png";
        ASSERT_TRUE(halves.saveToPng(dir.path(file)));
        eng::Image read;
        ASSERT_TRUE(read.initWithImageFile(dir.path(file)));
        EXPECT_EQ(read.isMirrorSymmetric(), symmetric) << "the flag survives the file";

        // Both passes share one scene, so the first pass's sprites have to go.
        scene->removeAllChildren();
        eng::Sprite* flipped = eng::Sprite::create(file.c_str());
        flipped->setFlipX(true);
        flipped->setPosition(60, 60);
        scene->addChild(flipped);
        eng::Sprite* mirrored = eng::Sprite::create(file.c_str());
        // The scale mirrors about the centre, so the sprite still covers x 160..200 and x 170 is
        // in its left half.
        mirrored->setScaleX(-1);
        mirrored->setPosition(180, 60);
        scene->addChild(mirrored);
        eng::Sprite* upright = eng::Sprite::create(file.c_str());
        upright->setPosition(120, 120);
        scene->addChild(upright);

        const eng::Image frame = capture();
        // The left half stays red when drawn unmirrored and turns blue when mirrored.
        const uint32_t left = symmetric ? 0xFF0000u : 0x0000FFu;
        EXPECT_EQ(at(frame, 50, 60), left) << file << ", flipped";
        EXPECT_EQ(at(frame, 170, 60), left) << file << ", mirrored by its node";
        EXPECT_EQ(at(frame, 110, 120), 0xFF0000u) << file << ", upright";
        EXPECT_EQ(at(frame, 130, 120), 0x0000FFu) << file << ", upright";
    }
}

TEST_F(ScreenshotTest, BatchDrawsItsSpritesInOneCall) {
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create("red.png");
    ASSERT_TRUE(batch);
    scene->addChild(batch);
    for (int i = 0; i < 10; ++i) {
        eng::Sprite* s = eng::Sprite::createWithTexture(batch->getTexture());
        s->setPosition(20 + 20 * i, 80);
        // 40 x 20 shrinks to 16 x 8. With centres 20 apart, the first sprite covers x 12..28 and
        // the second 32..48, so x 30 falls in the gap.
        s->setScale(0.4f);
        batch->addChild(s);
    }
    // A sprite of another texture is refused.
    batch->addChild(eng::Sprite::create("green.png"));
    // The count is still 10, so the green sprite was not added.
    EXPECT_EQ(batch->getChildrenCount(), 10u);
    eng::Image frame = capture();
    // The statistics describe the latest capture, so they are read after it. The batch is all the
    // scene holds, which makes the counts exact.
    EXPECT_EQ(eng::FrameCapture::lastStats().drawCalls, 1u);
    EXPECT_EQ(eng::FrameCapture::lastStats().quads, 10u);
    EXPECT_EQ(at(frame, 200, 80), 0xFF0000u);
    EXPECT_EQ(at(frame, 30, 80), 0x000000u);  // gap between the scaled sprites
}

TEST_F(ScreenshotTest, DesignResolutionScalesAndCropsTheFrame) {
    // A 960 x 640 design on a 480 x 400 frame: scale max(0.5, 0.625) = 0.625, so 768 x 640 points
    // show and 96 are cropped on each side.
    director()->getGLView()->setFrameSize(480, 400);
    director()->getGLView()->setDesignResolutionSize(960, 640);
    eng::LayerColor* box = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), 64, 64);
    // 480 / 0.625 = 768 points are visible, and (960 - 768) / 2 = 96 is cut off on the left.
    box->setPosition(96, 0);  // the visible lower-left corner
    scene->addChild(box);
    eng::Image frame = capture();
    ASSERT_EQ(frame.getWidth(), 480);
    EXPECT_EQ(at(frame, 2, 2), 0xFFFFFFu);
    // The 64-point box is 64 x 0.625 = 40 pixels wide, so 38 is inside and 42 outside.
    EXPECT_EQ(at(frame, 38, 38), 0xFFFFFFu);
    EXPECT_EQ(at(frame, 42, 20), 0x000000u);
}

TEST_F(ScreenshotTest, DirectorCaptureWritesAPng) {
    scene->addChild(eng::LayerColor::create(eng::Color4B(255, 0, 0, 255)));
    // Comes before captureFrame(), which goes through the director and not through FrameCapture
    // directly.
    eng::FrameCapture::install();
    ASSERT_TRUE(director()->captureFrame(dir.path("shot.png")));
    // Reading the file back checks the written PNG, not just the return value.
    eng::Image png;
    ASSERT_TRUE(png.initWithImageFile(dir.path("shot.png")));
    EXPECT_EQ(at(png, 100, 100), 0xFF0000u);
}

}  // namespace
