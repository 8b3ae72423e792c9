/*
 * Checks how the texture cache loads, shares, converts and drops pictures, both at once and
 * asynchronously. An asynchronous load ends in two stages: waitUntilIdle lets the pending work
 * finish, then step() runs the callbacks on the main thread, so a test needs both in that order.
 * Loader serves as the callback target; its lists show what arrived and its reference count shows
 * how many requests still hold it.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "engine_media/support/Pictures.h"
#include "engine_media/support/TempDir.h"
#include "support/LogCapture.h"

namespace {

class Loader : public eng::Ref {
  public:
    std::vector<std::string> loaded;
    std::vector<std::thread::id> threads;
    void onLoaded(eng::Texture2D* texture) {
        // The tests compare this description with the picture's full path.
        loaded.push_back(texture->getDescription());
        threads.push_back(std::this_thread::get_id());
    }
};

class TextureCacheTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::FileUtils::getInstance().setResourceRoot(dir.root.string());
        solidImage(4, 2, 0xFF0000FF).saveToPng(dir.path("red.png"));
        // The one picture here with partial alpha (0x80, or 128), which makes premultiplying and
        // the 4-bit format visible.
        solidImage(2, 2, 0x00FF0080).saveToPng(dir.path("green.png"));
        solidImage(8, 8, 0x0000FFFF).saveToPng(dir.path("blue.png"));
        // The file opens with a valid PNG signature followed by text, so it exists and looks like
        // a picture but can't be decoded.
        dir.write("broken.png", "\x89PNG\r\n\x1a\nnot really");
        loader = new Loader();
    }
    void TearDown() override {
        // Gives up the reference that came with new. A pending request holds its own, so the
        // loader would outlive this call if one were left.
        loader->release();
        EngineTest::TearDown();
    }
    eng::TextureCache* cache() { return eng::TextureCache::getInstance(); }
    void settle() {
        ASSERT_TRUE(cache()->waitUntilIdle(20));
        step();
    }

    TempDir dir;
    Loader* loader = nullptr;
};

TEST_F(TextureCacheTest, SyncLoadCachesByFullPathAndPremultiplies) {
    eng::Texture2D* red = cache()->addImage("red.png");
    ASSERT_TRUE(red);
    // The relative name and the full path lead to the same entry, so the picture is not loaded
    // twice.
    EXPECT_EQ(cache()->addImage(dir.path("red.png")), red);
    EXPECT_EQ(cache()->textureForKey(dir.path("red.png")), red);
    EXPECT_EQ(red->getPixelsWide(), 4);
    EXPECT_EQ(red->getContentSize(), eng::Size(4, 2));
    eng::Texture2D* green = cache()->addImage("green.png");
    // Full green, 255, times 128 / 255 gives 128, or 0x80; alpha stays as it was.
    EXPECT_EQ(green->texelAt(0, 0), 0x00800080u);  // premultiplied by alpha 128

    testsupport::LogCapture log;
    EXPECT_EQ(cache()->addImage("missing.png"), nullptr);
    EXPECT_EQ(cache()->addImage("broken.png"), nullptr);
    // A failed load leaves no entry behind.
    EXPECT_EQ(cache()->textureForKey("broken.png"), nullptr);
    EXPECT_TRUE(log.has("broken.png"));

    // A re-downloaded file under the same path loads afresh once its key is removed.
    cache()->removeTextureForKey(dir.path("red.png"));
    EXPECT_EQ(cache()->textureForKey("red.png"), nullptr);
    solidImage(6, 6, 0xFFFFFFFF).saveToPng(dir.path("red.png"));
    // A width of 6 instead of the earlier 4 shows that the new file was read.
    EXPECT_EQ(cache()->addImage("red.png")->getPixelsWide(), 6);
}

TEST_F(TextureCacheTest, TexturesTakeThePixelFormatCurrentAtCreation) {
    eng::Texture2D::setDefaultAlphaPixelFormat(eng::PixelFormat::RGBA4444);
    eng::Texture2D* t = cache()->addImage("green.png");
    // The default is shared by all textures, so it goes back at once. The checks after it show
    // that the loaded texture keeps the format it was made with.
    eng::Texture2D::setDefaultAlphaPixelFormat(eng::PixelFormat::RGBA8888);
    EXPECT_EQ(t->getPixelFormat(), eng::PixelFormat::RGBA4444);
    EXPECT_EQ(t->getStoredPixelFormat(), eng::PixelFormat::RGBA4444);
    // 128 keeps its upper four bits, 8, and widens back to 8 x 17 = 136, or 0x88.
    EXPECT_EQ(t->texelAt(1, 1), 0x00880088u);  // 4 bits per channel, as the device shows it
    EXPECT_EQ(cache()->addImage("red.png")->getPixelFormat(), eng::PixelFormat::RGBA8888);
}

TEST_F(TextureCacheTest, AsyncLoadsCallBackInOrderOnTheMainThread) {
    // Loaded up front so that the asynchronous request for it further down is answered from the
    // cache.
    cache()->addImage("blue.png");
    int before = loader->getReferenceCount();
    cache()->addImageAsync("red.png", loader, &Loader::onLoaded);
    cache()->addImageAsync("broken.png", loader, &Loader::onLoaded);
    cache()->addImageAsync("green.png", loader, &Loader::onLoaded);
    cache()->addImageAsync("missing.png", loader, &Loader::onLoaded);
    // Each pending request retains its target, including the two that are going to fail.
    EXPECT_EQ(loader->getReferenceCount(), before + 4);
    // Already cached: the callback runs inside the call.
    cache()->addImageAsync("blue.png", loader, &Loader::onLoaded);
    ASSERT_EQ(loader->loaded.size(), 1u);
    EXPECT_EQ(loader->loaded[0], dir.path("blue.png"));

    testsupport::LogCapture log;
    ASSERT_TRUE(cache()->waitUntilIdle(20));
    EXPECT_EQ(loader->loaded.size(), 1u);  // nothing before the main thread drains
    step();
    // blue.png comes first although it was asked for last; the two good files follow in the order
    // of their requests.
    ASSERT_EQ(loader->loaded.size(), 3u);
    EXPECT_EQ(loader->loaded[1], dir.path("red.png"));
    EXPECT_EQ(loader->loaded[2], dir.path("green.png"));
    for (auto id : loader->threads) EXPECT_EQ(id, std::this_thread::get_id());
    // Failures are reported, not waited for: their callbacks never run and the targets go free.
    EXPECT_TRUE(log.has("broken.png"));
    EXPECT_TRUE(log.has("missing.png"));
    EXPECT_EQ(loader->getReferenceCount(), before);
    EXPECT_TRUE(cache()->textureForKey("red.png"));
    EXPECT_FALSE(cache()->textureForKey("broken.png"));
}

TEST_F(TextureCacheTest, DecodedImagesGoUnderAnyKey) {
    eng::Image img = solidImage(3, 5, 0x102030FF);
    eng::Texture2D* t = cache()->addUIImage(&img, "notice_0");
    ASSERT_TRUE(t);
    EXPECT_EQ(cache()->textureForKey("notice_0"), t);
    eng::Image other = solidImage(1, 1, 0xFFFFFFFF);
    // The second picture is ignored and the texture already stored under this key is returned, so
    // replacing one means removing it first.
    EXPECT_EQ(cache()->addUIImage(&other, "notice_0"), t);  // the key is taken
    eng::Image empty;
    EXPECT_EQ(cache()->addUIImage(&empty, "empty"), nullptr);
    // Removal by pointer also clears the key the texture was stored under.
    cache()->removeTexture(t);
    EXPECT_EQ(cache()->textureForKey("notice_0"), nullptr);
}

TEST_F(TextureCacheTest, ResetDropsPendingLoadsAndReleasesTargets) {
    int before = loader->getReferenceCount();
    cache()->addImageAsync("red.png", loader, &Loader::onLoaded);
    eng::Engine::reset();
    EXPECT_TRUE(loader->loaded.empty());
    // The dropped request must give its reference back even though its callback did not run, or
    // the loader would leak.
    EXPECT_EQ(loader->getReferenceCount(), before);
}

}  // namespace
