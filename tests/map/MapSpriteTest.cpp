// Screen and map pictures made by frame name, and their fallback pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/MapSprite.h"
#include "Gui/CScaleSprite.h"
#include "Gui/ZSprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/ui/MessageBox.h"
#include "support/LogCapture.h"
#include "support/MapFixture.h"

namespace {

// Looks a frame up in the shared cache. The tests compare what it returns with displayFrame() by
// pointer, so a sprite passes when it shows the very frame the cache holds, and a fallback is told
// apart from the picture asked for without reading pixels.
eng::SpriteFrame* frame(const char* name) {
    return eng::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

using SpriteFallbacks = MapFixture;

TEST_F(SpriteFallbacks, MissingFramesShowTheirFallbackPictures) {
    CScaleSprite* screen = CScaleSprite::create("no/such.png");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->displayFrame(), frame("icon_none.png"));
    ZSprite* onMap = ZSprite::create("no/such.png");
    ASSERT_TRUE(onMap);
    EXPECT_EQ(onMap->displayFrame(), frame("img_none.png"));
    MapSprite* ground = MapSprite::create("no/such.png");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->displayFrame(), frame("icon_none.png"));

    // The capture starts after the three missing pictures above, so its lines hold just what this
    // create and replaceTexture log.
    testsupport::LogCapture log;
    const std::vector<std::string>& lines = log.lines;
    CScaleSprite* tile = CScaleSprite::create("game/map/tile.png");
    tile->replaceTexture("still/missing.png");
    log.stop();
    EXPECT_EQ(tile->displayFrame(), frame("icon_none.png"));
    int logged = 0;
    for (const std::string& line : lines)
        logged += line.find("null sprite texture still/missing.png") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

TEST_F(SpriteFallbacks, WithoutFallbacksScreenPicturesAskAndMapPicturesStaySilent) {
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("icon_none.png");
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("img_none.png");
    // Emptied first, so that the sizes below count from zero.
    eng::MessageBox::clearShown();
    EXPECT_EQ(CScaleSprite::create("gone.png"), nullptr);
    ASSERT_EQ(eng::MessageBox::shown().size(), 1u);
    EXPECT_EQ(eng::MessageBox::shown()[0].text, "Khong co anh gone.png");
    EXPECT_EQ(eng::MessageBox::shown()[0].title, "Thong bao");
    EXPECT_EQ(ZSprite::create("gone.png"), nullptr);
    // Still the one box from CScaleSprite: the failed ZSprite added none.
    EXPECT_EQ(eng::MessageBox::shown().size(), 1u);
    ZSprite* grass = ZSprite::create("game/map/grass.png");
    grass->replaceTexure("gone.png");
    // With no fallback left, a failed replacement keeps the old picture instead of clearing it.
    EXPECT_EQ(grass->displayFrame(), frame("game/map/grass.png"));
}

TEST_F(SpriteFallbacks, ScreenPictureScaleIsLogical) {
    CScaleSprite* tile = CScaleSprite::create("game/map/tile.png");
    tile->setScale(2);
    EXPECT_FLOAT_EQ(tile->getScale(), 2);
    EXPECT_FLOAT_EQ(tile->getWidth(), 2 * tile->getContentSize().width);
}

}  // namespace
