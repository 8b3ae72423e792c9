/*
 * Loads frame lists in formats 0, 2 and 3 into the sprite frame cache and checks the frames, then
 * the size, corners, texture coordinates and colour of sprites made from them. The fixture points
 * the resource root at a temporary directory and fills its pack folder, so the tests can use short
 * relative names. A list gets its texture from its own metadata, from a path given by the caller,
 * or from a texture already loaded. Frames must be in the cache before a sprite can be made by
 * frame name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineFixture.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "engine_media/support/Pictures.h"
#include "engine_media/support/TempDir.h"
#include "support/LogCapture.h"

namespace {

// A 64 x 32 sheet with two pictures, in the format the package uses (2), and the same in format 0.
const char* kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>game/map/tile.png</key><dict>
      <key>frame</key><string>{{0,0},{32,16}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{32,16}</string>
    </dict>
    <key>icon_none.png</key><dict>
      <key>frame</key><string>{{32,8},{8,16}}</string>
      <key>offset</key><string>{1,-2}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{20,20}</string>
    </dict>
    <key>bad.png</key><string>not a frame</string>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>size</key><string>{64,32}</string>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict></plist>)";

// This list has no metadata block, so it states neither a format nor a texture, and the caller has
// to name the picture. originalWidth is -10 here, and the frame must report 10.
const char* kFormat0 = R"(<plist version="1.0"><dict>
  <key>texture</key><dict><key>width</key><integer>64</integer><key>height</key><integer>32</integer></dict>
  <key>frames</key><dict>
    <key>zero.png</key><dict>
      <key>x</key><integer>4</integer><key>y</key><integer>6</integer>
      <key>width</key><integer>10</integer><key>height</key><integer>12</integer>
      <key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>
      <key>originalWidth</key><integer>-10</integer><key>originalHeight</key><integer>12</integer>
    </dict>
  </dict>
</dict></plist>)";

// Format 3 uses other key names for the same facts, such as textureRect for the place on the
// sheet. It names no texture either.
const char* kFormat3 = R"(<plist><dict>
  <key>frames</key><dict>
    <key>three.png</key><dict>
      <key>spriteSize</key><string>{6,7}</string>
      <key>spriteOffset</key><string>{0,0}</string>
      <key>spriteSourceSize</key><string>{6,7}</string>
      <key>textureRect</key><string>{{40,20},{6,7}}</string>
      <key>textureRotated</key><false/>
      <key>aliases</key><array/>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>3</integer></dict>
</dict></plist>)";

class SpriteFrameTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Names such as pack/sheet.plist resolve against this root, both for the lists and for the
        // pictures they use.
        eng::FileUtils::getInstance().setResourceRoot(dir.root.string());
        std::filesystem::create_directories(dir.root / "pack");
        // The size must stay 64 x 32: the expected texture coordinates below are pixels divided by
        // these two numbers.
        solidImage(64, 32, 0xFFFFFFFF).saveToPng(dir.path("pack/sheet.png"));
        dir.write("pack/sheet.plist", kFormat2);
        dir.write("pack/zero.plist", kFormat0);
        dir.write("pack/three.plist", kFormat3);
    }
    eng::SpriteFrameCache* frames() { return eng::SpriteFrameCache::getInstance(); }
    // Googletest builds a new fixture for each test, so the extra lists one test writes do not
    // show up in another.
    TempDir dir;
};

TEST_F(SpriteFrameTest, FrameListsOfEveryFormatFillTheCache) {
    testsupport::LogCapture log;
    // No texture is passed, so it comes from textureFileName in the list, looked up in the list's
    // own folder.
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("pack/sheet.plist"));
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("pack/zero.plist", "pack/sheet.png"));
    // This lookup finds the sheet because the lists above have already loaded it; it loads nothing
    // itself.
    eng::Texture2D* sheet = eng::TextureCache::getInstance()->textureForKey("pack/sheet.png");
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("pack/three.plist", sheet));
    // The value of bad.png is a string where a dictionary belongs. That entry is skipped with a
    // log line, while its neighbours are added and the call still succeeds.
    EXPECT_TRUE(log.has("bad.png"));

    eng::SpriteFrame* tile = frames()->spriteFrameByName("game/map/tile.png");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->getTexture(), sheet);
    EXPECT_EQ(tile->getRect(), eng::Rect(0, 0, 32, 16));
    EXPECT_FALSE(tile->isRotated());

    eng::SpriteFrame* icon = frames()->spriteFrameByName("icon_none.png");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->isRotated());
    EXPECT_EQ(icon->getOffset(), eng::Point(1, -2));
    EXPECT_EQ(icon->getOriginalSize(), eng::Size(20, 20));

    eng::SpriteFrame* zero = frames()->spriteFrameByName("zero.png");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->getRect(), eng::Rect(4, 6, 10, 12));
    EXPECT_EQ(zero->getOriginalSize(), eng::Size(10, 12));  // made non-negative

    eng::SpriteFrame* three = frames()->spriteFrameByName("three.png");
    ASSERT_TRUE(three);
    EXPECT_EQ(three->getRect(), eng::Rect(40, 20, 6, 7));

    // An unknown name gives null and a log line, so callers have to check the pointer.
    EXPECT_EQ(frames()->spriteFrameByName("img_none.png"), nullptr);
    EXPECT_TRUE(log.has("no frame img_none.png"));
}

TEST_F(SpriteFrameTest, BadListsAndMissingTexturesAddNothing) {
    dir.write("pack/garbage.plist", "<plist><dict><key>frames</key>");
    dir.write("pack/format9.plist",
              "<plist><dict><key>frames</key><dict><key>a.png</key><dict/></dict>"
              "<key>metadata</key><dict><key>format</key><integer>9</integer></dict></dict></plist>");
    // With no texture named by the list or the caller, the picture is expected under the list's
    // own name.
    dir.write("pack/lonely.plist", "<plist><dict><key>frames</key><dict/></dict></plist>");
    testsupport::LogCapture log;
    EXPECT_FALSE(frames()->addSpriteFramesWithFile("pack/garbage.plist", "pack/sheet.png"));
    // An unsupported format still returns true, so the result does not tell whether frames were
    // added. The log line and the empty cache below do.
    EXPECT_TRUE(frames()->addSpriteFramesWithFile("pack/format9.plist", "pack/sheet.png"));
    EXPECT_FALSE(frames()->addSpriteFramesWithFile("pack/lonely.plist"));  // no lonely.png
    EXPECT_FALSE(frames()->addSpriteFramesWithFile("pack/nothing.plist", "pack/sheet.png"));
    EXPECT_TRUE(frames()->frameNames().empty());
    EXPECT_TRUE(log.has("format 9"));
}

TEST_F(SpriteFrameTest, SpritesShowFramesWithFlipsAndColour) {
    // Has to come first, since the sprites below are looked up by frame name.
    frames()->addSpriteFramesWithFile("pack/sheet.plist");
    eng::Sprite* tile = eng::Sprite::createWithSpriteFrameName("game/map/tile.png");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->getContentSize(), eng::Size(32, 16));
    EXPECT_EQ(tile->getAnchorPoint(), eng::Point(0.5f, 0.5f));
    eng::Quad q = tile->makeQuad();
    // Positions grow upwards while v grows downwards: the top right corner is at y 16, but the top
    // edge has v 0 and the bottom edge v 16 / 32 = 0.5. Across, u ends at 32 / 64 = 0.5.
    EXPECT_FLOAT_EQ(q.tr.x, 32);
    EXPECT_FLOAT_EQ(q.tr.y, 16);
    EXPECT_FLOAT_EQ(q.tl.u, 0);
    EXPECT_FLOAT_EQ(q.tr.u, 0.5f);
    EXPECT_FLOAT_EQ(q.tl.v, 0);
    EXPECT_FLOAT_EQ(q.bl.v, 0.5f);

    tile->setFlipX(true);
    q = tile->makeQuad();
    // Flipping swaps the u values between left and right.
    EXPECT_FLOAT_EQ(q.tl.u, 0.5f);
    EXPECT_FLOAT_EQ(q.tr.u, 0);

    tile->setColor(eng::Color3B(200, 100, 0));
    tile->setOpacity(128);
    q = tile->makeQuad();
    // Each channel is scaled by 128 / 255: 200 gives 100.4, stored as 100, and 100 gives 50.2,
    // stored as 50. The opacity itself stays 128.
    EXPECT_EQ(q.bl.color, eng::Color4B(100, 50, 0, 128));  // premultiplied

    // A trimmed, rotated frame: the untrimmed size is the content, the quad sits at its offset.
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("icon_none.png");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getContentSize(), eng::Size(20, 20));
    q = icon->makeQuad();
    // The 8 x 16 picture is centred in its 20 x 20 content and then moved by the offset {1,-2}, so
    // its corner lands at x 6 + 1 = 7 and y 2 - 2 = 0.
    EXPECT_FLOAT_EQ(q.bl.x, (20 - 8) / 2.0f + 1);
    EXPECT_FLOAT_EQ(q.bl.y, (20 - 16) / 2.0f - 2);
    EXPECT_FLOAT_EQ(q.bl.u, 32 / 64.0f);
    // The frame lists its size upright as 8 x 16 but lies on its side in the sheet, where it takes
    // 16 pixels across. So u runs from 32 to 48, not to 40.
    EXPECT_FLOAT_EQ(q.tr.u, 48 / 64.0f);

    // The coordinates-only form keeps the size and the drawn area.
    tile->setTextureCoords(eng::Rect(0, 16, 16, 16));
    EXPECT_EQ(tile->getContentSize(), eng::Size(32, 16));
    tile->setTextureRect(eng::Rect(0, 16, 16, 16));
    // setTextureRect, unlike the call before it, also takes the rectangle's size as the new
    // content size.
    EXPECT_EQ(tile->getContentSize(), eng::Size(16, 16));

    // The content scale factor turns pixels into points.
    director()->setContentScaleFactor(2);
    eng::Sprite* half = eng::Sprite::create("pack/sheet.png");
    ASSERT_TRUE(half);
    // 64 x 32 pixels at factor 2 make 32 x 16 points.
    EXPECT_EQ(half->getContentSize(), eng::Size(32, 16));
    // The factor is set on the director, not on the sprite, so it is put back once the check is
    // done.
    director()->setContentScaleFactor(1);
}

TEST_F(SpriteFrameTest, MissingPicturesGiveNull) {
    testsupport::LogCapture log;
    EXPECT_EQ(eng::Sprite::create("nothing.png"), nullptr);
    EXPECT_EQ(eng::Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_EQ(eng::Sprite::createWithSpriteFrame(nullptr), nullptr);
    // Asking for a sprite without a picture is no failure: it gives a usable sprite with no
    // texture and a default size.
    eng::Sprite* empty = eng::Sprite::create();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), eng::Size());
}

}  // namespace
