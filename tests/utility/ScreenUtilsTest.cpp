/*
 * Runs ScreenUtils on small screen.csv tables and different frame sizes, and checks the chosen
 * pack, the scale factors and the search folders. A test writes its table first and then calls
 * setUp(), which puts a view into the Director and runs setupScreenScale(). The Director,
 * FileUtils, GameConfig and ScreenUtils are shared by the whole process, so the fixture clears
 * them after each test, and a test that calls setUp() more than once clears the screen and the
 * view in between.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Utility/GameConfig.h"
#include "Utility/ScreenUtils.h"
#include "engine/director/Director.h"
#include "engine/director/Engine.h"
#include "engine/director/GLView.h"
#include "engine/io/FileUtils.h"
#include "support/LogCapture.h"

namespace {

// A package root holding screen.csv and config.csv, and a view with the frame size of the case.
class ScreenScale : public ::testing::Test {
  protected:
    // The process id in the folder name keeps parallel runs apart. The config written here has
    // encryptImage 0; a test that wants 1 writes it again before setUp().
    void SetUp() override {
        eng::Engine::reset();
        root = ::testing::TempDir() + "screen_" + std::to_string(getpid()) + "/";
        ASSERT_EQ(std::system(("mkdir -p '" + root + "'").c_str()), 0);
        eng::FileUtils::getInstance().setResourceRoot(root);
        writeConfig(0);
    }
    // The Director lets go of the view before the fixture drops its own reference. The null checks
    // cover a test that stopped before setUp() or has already cleaned up.
    void TearDown() override {
        if (screen) screen->destroy();
        GameConfig::shared()->destroy();
        eng::Director::getInstance()->setGLView(nullptr);
        if (view) view->release();
        eng::Engine::reset();
        std::system(("rm -rf '" + root + "'").c_str());
    }
    void writeConfig(int encryptImage) {
        std::ofstream(root + "config.csv", std::ios::binary)
            << "serverIp,serverPort,clientVersion,storeType,encryptImage\nstring,int,int,int,int\n"
            << "127.0.0.1,9000,100,16," << encryptImage << "\n";
    }
    // Writes the names and the type row itself, so an empty argument leaves a table without any
    // pack.
    void writeScreen(const std::string& rows) {
        std::ofstream(root + "screen.csv", std::ios::binary)
            << "selectScale,limitZoom,defaultWidth,defaultHeight,width,height,textureRatio,gamePack,guiPack\n"
            << "float,float,float,float,int,int,float,int,int\n"
            << rows;
    }
    // Needs screen.csv in place. The members are overwritten, so before a second call the old
    // screen has to be destroyed and the old view released.
    ScreenUtils* setUp(float frameWidth, float frameHeight) {
        view = eng::GLView::create();
        // The fixture's own reference keeps the view alive until the matching release(), whatever
        // the Director does with its pointer.
        view->retain();
        view->setFrameSize(frameWidth, frameHeight);
        eng::Director::getInstance()->setGLView(view);
        screen = ScreenUtils::share();
        screen->setupScreenScale();
        return screen;
    }
    std::string root;
    eng::GLView* view = nullptr;
    ScreenUtils* screen = nullptr;
};

// A 480x320 pack with numbers 1 and 2 and a 960x640 pack with numbers 3 and 4, so a check can tell
// from any of these values which row was taken.
std::string twoPacks(const char* selectScale) {
    return std::string(selectScale) + ",2,960,640,480,320,0.5,1,2\n" + selectScale +
           ",2,960,640,960,640,1,3,4\n";
}

TEST_F(ScreenScale, SelectScaleDecidesBetweenNeighbouringPacks) {
    // An 800x480 frame lies between both packs, its height halfway from 320 to 640. A selectScale
    // of 0.4 takes the larger pack and 0.6 the smaller one; 0 takes the larger one too.
    const std::pair<const char*, float> cases[] = {{"0.4", 960}, {"0.6", 480}, {"0", 960}};
    for (const auto& c : cases) {
        writeScreen(twoPacks(c.first));
        EXPECT_EQ(setUp(800, 480)->getSelectSize().width, c.second) << c.first;
        screen->destroy();
        // Set to null, as is the view below, so that TearDown() doesn't destroy or release it a
        // second time after the last pass.
        screen = nullptr;
        eng::Director::getInstance()->setGLView(nullptr);
        view->release();
        view = nullptr;
    }
}

TEST_F(ScreenScale, SmallScreensTakeTheFirstPackAndLargeOnesTheLast) {
    writeScreen(twoPacks("0.5"));
    EXPECT_EQ(setUp(400, 300)->getSelectSize().height, 320);
    EXPECT_EQ(screen->getNumGamePack(), 1);
    EXPECT_EQ(screen->getNumGuiPack(), 2);
    screen->destroy();
    screen = nullptr;
    eng::Director::getInstance()->setGLView(nullptr);
    view->release();
    EXPECT_EQ(setUp(2048, 1536)->getSelectSize().height, 640);
    EXPECT_EQ(screen->getNumGamePack(), 3);
    // Only the second setup's folder may be listed; a "480_320/" left from the first would let the
    // small images be found as well.
    EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths(),
              (std::vector<std::string>{"common/", "960_640/"}));
}

TEST_F(ScreenScale, ContentScaleTextureRatioAndGuiRatio) {
    writeScreen("0.5,2,960,640,960,640,1,1,1\n");
    ScreenUtils* s = setUp(800, 480);
    // 1.1111 equals the frame's aspect 800/480 divided by the design's 960/640. The texture ratio
    // of 0.9 is its inverse, and the GUI ratio of 1.2 equals 960/800.
    EXPECT_NEAR(eng::Director::getInstance()->getContentScaleFactor(), 1.1111f, 1e-3);
    EXPECT_NEAR(s->textureRatio(), 0.9f, 1e-4);
    EXPECT_NEAR(s->guiAniRatio(), 1.2f, 1e-5);
    EXPECT_EQ(s->getDesignResolutionSize().width, 960);
    EXPECT_EQ(s->getSpriteSize().height, 640);
    EXPECT_EQ(view->getDesignResolutionSize().width, 960);
    EXPECT_EQ(ScreenUtils::defaultScale(), 1.0f);
    EXPECT_EQ(ScreenUtils::imageScale(), 1.0f);
}

TEST_F(ScreenScale, ScrambledImagesUseTheEncryptFolders) {
    writeConfig(1);
    writeScreen(twoPacks("0.5"));
    setUp(960, 640);
    EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths(),
              (std::vector<std::string>{"common/", "960_640_encrypt/"}));
    EXPECT_EQ(ScreenUtils::fileFull("loading.png"), "960_640_encrypt/loading.png");
    EXPECT_EQ(ScreenUtils::getFolderResource(480, 320), "480_320_encrypt");
    // A common file's name comes back without a size folder, even with scrambled images on.
    EXPECT_EQ(ScreenUtils::fileCommon("config/levelConfig.csv"), "config/levelConfig.csv");
}

TEST_F(ScreenScale, ATableWithoutPacksKeepsTheDesignSizeAndTheCommonFolder) {
    writeScreen("");
    ScreenUtils* s = setUp(960, 640);
    EXPECT_EQ(s->getNumGamePack(), 0);
    EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths(), (std::vector<std::string>{"common/"}));
    EXPECT_EQ(ScreenUtils::fileFull("x.png"), "960_640/x.png");  // the default design size
}

TEST_F(ScreenScale, AMissingOrZeroSizeFallsBackToTheDesignDefaults) {
    struct Case {
        const char* what;
        const char* header;  // empty: the full header of the package
        const char* row;
        float packWidth, packHeight;
    } cases[] = {
        {"no design size columns",
         "selectScale,limitZoom,width,height,textureRatio,gamePack,guiPack\n"
         "float,float,int,int,float,int,int\n",
         "0.5,2,960,640,1,1,1\n", 960, 640},
        {"a design size of 0", "", "0.5,2,0,0,960,640,1,1,1\n", 960, 640},
        {"a pack of height 0", "", "0.5,2,960,640,960,0,1,1,1\n", 960, 640},
        {"a pack of width 0", "", "0.5,2,960,640,0,640,1,1,1\n", 960, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts before setUp() to catch its log line, and is new in each pass, so one case's line
        // can't satisfy the next.
        testsupport::LogCapture log;
        const std::vector<std::string>& lines = log.lines;
        if (*c.header)
            std::ofstream(root + "screen.csv", std::ios::binary) << c.header << c.row;
        else
            writeScreen(c.row);
        ScreenUtils* s = setUp(800, 480);
        log.stop();
        EXPECT_EQ(s->getDesignResolutionSize().width, ScreenUtils::kDefaultDesignWidth);
        EXPECT_EQ(s->getDesignResolutionSize().height, ScreenUtils::kDefaultDesignHeight);
        EXPECT_EQ(s->getSelectSize().width, c.packWidth);
        EXPECT_EQ(s->getSelectSize().height, c.packHeight);
        const float scale = eng::Director::getInstance()->getContentScaleFactor();
        // Both halves are needed: infinity is greater than 0, and only isfinite() turns it down.
        EXPECT_TRUE(std::isfinite(scale) && scale > 0) << scale;
        EXPECT_TRUE(std::isfinite(s->textureRatio()) && s->textureRatio() > 0) << s->textureRatio();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("stands in") != std::string::npos;
        }));
        screen->destroy();
        screen = nullptr;
        eng::Director::getInstance()->setGLView(nullptr);
        view->release();
        view = nullptr;
    }
}

}  // namespace
