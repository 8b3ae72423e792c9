// Every texture pack of the package loads behind the progress report; a pack that does not decode
// still counts as done and is reported; each texture takes its pack's format and the default format
// is put back after every texture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ResMgr/AssetLoader.h"
#include "ResMgr/ImageAsyncLoader.h"
#include "ShellFixture.h"
#include "Utility/GameConfig.h"
#include "Utility/ScreenUtils.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

namespace {

// Stores every percentage in arrival order and counts the finish calls rather than setting a flag,
// so a repeated finish would show up as 2.
class Recorder : public AssetLoaderHandler {
  public:
    void onLoadingProcess(int percent) override { percents.push_back(percent); }
    void onFinishLoadAssets() override { ++finished; }
    std::vector<int> percents;
    int finished = 0;
};

// Callback target for the image loader. It is reference counted, and the test keeps its own
// reference until the last check, so calls can still be read after a callback has run.
class Probe : public eng::Ref {
  public:
    void done() { ++calls; }
    int calls = 0;
};

class TexturePacks : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        view = eng::GLView::create();
        // Held for the whole test and paired with the release in TearDown.
        view->retain();
        // The same size as the 960_640 folder that the tests name in their paths.
        view->setFrameSize(960, 640);
        eng::Director::getInstance()->setGLView(view);
    }
    void TearDown() override {
        // Null in a test that does not go through load().
        if (loader) loader->release();
        ImageAsyncLoader::shared()->destroy();
        ScreenUtils::share()->destroy();
        GameConfig::shared()->destroy();
        view->release();
        // The default format is shared by the whole process, so it is put back here even when a
        // test stops early.
        eng::Texture2D::setDefaultAlphaPixelFormat(eng::PixelFormat::RGBA8888);
        ShellFixture::TearDown();
    }
    void load() {
        ScreenUtils::share()->setupScreenScale();
        loader = new AssetLoader();
        // Set before loading starts, so the first percentage is not missed. The loader is kept
        // afterwards because the tests read its item and failure lists.
        loader->setListener(&recorder);
        loader->loadAssets();
        stepUntil([&] { return recorder.finished > 0; });
    }
    // Looks a picture up by its full path, the key the cache holds it under: fileFull adds the
    // screen's folder, then FileUtils resolves the result. Returns null when nothing is cached
    // there.
    eng::Texture2D* texture(const std::string& png) {
        std::string path =
            eng::FileUtils::getInstance().fullPathForFilename(ScreenUtils::fileFull(png.c_str()));
        return eng::TextureCache::getInstance()->textureForKey(path);
    }
    eng::GLView* view = nullptr;
    AssetLoader* loader = nullptr;
    Recorder recorder;
};

TEST_F(TexturePacks, ThePackageLoadsEveryPackInOrderWithItsProgressAndFormat) {
    // A known starting value, so the last format check compares with something this test chose.
    eng::Texture2D::setDefaultAlphaPixelFormat(eng::PixelFormat::RGBA8888);
    load();
    ASSERT_EQ(recorder.finished, 1);
    std::vector<std::string> packs;
    for (const auto& item : loader->getItems()) packs.push_back(item.png);
    EXPECT_EQ(packs, (std::vector<std::string>{"game_0.png", "game_map.png", "animation/falling.png",
                                               "gui_0.png", "gui_1.png"}));
    // Five packs make 100 / 5 = 20 percent each, and the fifth brings it to 100.
    EXPECT_EQ(recorder.percents, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_TRUE(loader->getFailedPacks().empty());

    ASSERT_NE(texture("game_map.png"), nullptr);
    EXPECT_EQ(texture("game_map.png")->getPixelFormat(), eng::PixelFormat::RGBA8888);
    for (const char* gui : {"gui_0.png", "gui_1.png"}) {
        ASSERT_NE(texture(gui), nullptr) << gui;
        EXPECT_EQ(texture(gui)->getPixelFormat(), eng::PixelFormat::RGBA4444) << gui;
    }
    // The screen packs' 16-bit format does not leak into later textures.
    EXPECT_EQ(eng::Texture2D::getDefaultAlphaPixelFormat(), eng::PixelFormat::RGBA8888);

    // Frames are looked up by name alone, which shows that the packs' frame lists were registered
    // and not just their pictures.
    auto* frames = eng::SpriteFrameCache::getInstance();
    for (const char* frame : {"game/map/tile.png", "game/map/grass.png", "icon_none.png", "img_none.png",
                              "ani_buffterly_1.png", "bg_common_popup.png"})
        EXPECT_NE(frames->spriteFrameByName(frame), nullptr) << frame;
}

TEST_F(TexturePacks, APackThatDoesNotDecodeCountsAsDoneAndIsReported) {
    // A package of its own: the shipped one with a broken game pack picture.
    std::string root = dataFolder() + "broken/";
    std::string assets = FARM_TEST_ASSETS;
    // The old folder is removed first so nothing from an earlier run is mixed in. The && chain
    // makes a failure of any step show in the one status checked below.
    std::string command = "rm -rf '" + root + "' && mkdir -p '" + root + "' && cp -r '" + assets +
                          "/960_640' '" + assets + "/screen.csv' '" + assets + "/config.csv' '" + root + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Truncating keeps the file name but replaces its content. The temporary stream closes at the
    // end of the statement, so the bytes are written before loading starts.
    std::ofstream(root + "960_640/game_0.png", std::ios::binary | std::ios::trunc) << "not a picture";
    std::ofstream(root + "screen.csv", std::ios::trunc)
        << "selectScale,limitZoom,defaultWidth,defaultHeight,width,height,textureRatio,gamePack,guiPack\n"
        << "float,float,float,float,int,int,float,int,int\n0.5,2,960,640,960,640,1,1,1\n";
    // Has to come before load(), which looks its files up under this root.
    eng::FileUtils::getInstance().setResourceRoot(root);

    load();
    ASSERT_EQ(recorder.finished, 1);  // the screen is not left waiting
    EXPECT_EQ(recorder.percents.back(), 100);
    // A failed pack is listed with its screen folder, unlike the bare names in getItems().
    EXPECT_EQ(loader->getFailedPacks(), std::vector<std::string>{"960_640/game_0.png"});
    EXPECT_EQ(texture("game_0.png"), nullptr);
    EXPECT_NE(eng::SpriteFrameCache::getInstance()->spriteFrameByName("game/map/tile.png"), nullptr);
    // A failed decode must also leave the queue, or the count would stay above zero.
    EXPECT_EQ(ImageAsyncLoader::shared()->getPendingCount(), 0);
}

TEST_F(TexturePacks, ACachedPictureCompletesAtOnceAndAnUnknownKindStillCallsBack) {
    ScreenUtils::share()->setupScreenScale();
    auto* probe = new Probe();
    std::string png = ScreenUtils::fileFull("game_map.png");
    // Loads the picture synchronously, so the request below finds it in the cache.
    ASSERT_NE(eng::TextureCache::getInstance()->addImage(png), nullptr);
    ImageAsyncLoader::shared()->loadImageAsync(png.c_str(), 0, probe, &Probe::done);
    EXPECT_EQ(probe->calls, 1);  // before the call returned
    EXPECT_EQ(ImageAsyncLoader::shared()->getPendingCount(), 0);

    // Not a picture, yet it is queued: the count is 1 until stepping delivers its callback. The
    // null name after it adds nothing, so calls ends at 2 and not 3.
    ImageAsyncLoader::shared()->loadImageAsync("960_640/game_map.plist", 0, probe, &Probe::done);
    ImageAsyncLoader::shared()->loadImageAsync(nullptr, 0, probe, &Probe::done);  // refused
    EXPECT_EQ(ImageAsyncLoader::shared()->getPendingCount(), 1);
    stepUntil([&] { return probe->calls == 2; });
    EXPECT_EQ(probe->calls, 2);
    EXPECT_EQ(ImageAsyncLoader::shared()->getPendingCount(), 0);
    probe->release();
}

}  // namespace
