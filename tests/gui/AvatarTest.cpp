// Avatars against a picture host on loopback: downloaded once, cached, shown; a second avatar of
// the same user while the first loads; failures leave no file behind; ids never escape the folder.
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Gui/CAvatar.h"
#include "GuiTestSupport.h"
#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "support/NetworkFixture.h"

namespace fs = std::filesystem;

namespace {

// Runs avatars against a small HTTP server on loopback that serves one good picture and one body
// that cannot be decoded. A request goes from CAvatar::create or setImage to the download, then to
// a file named after the user id, then to the texture cache, with the default frame shown
// meanwhile. The server counts its requests, which tells a cached picture from a downloaded one.
// Each test has its own writable folder, so the files left in it can be checked. Since loading
// happens on other threads, tests step frames until a condition holds.
std::string pngBytes(int w, int h) {
    std::string path = testing::TempDir() + "avatar_source.png";
    eng::Image(w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 200)).saveToPng(path);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AvatarTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The process id and the test name keep tests that run side by side out of each other's
        // cache.
        folder =
            fs::path(testing::TempDir()) / ("avatars_" + std::to_string(::getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // A picture left by an earlier run would count as cached and suppress the download under
        // test.
        fs::remove_all(folder);
        fs::create_directories(folder);
        eng::FileUtils::getInstance().setWritablePath(folder.string());
        // The three frames differ in size (50, 51, 52), so the content size alone tells which one
        // an avatar shows.
        guitest::addFrame("guiFriend/default_avatar.png", 50, 50);
        guitest::addFrame("guiFriend/zava_avatar.png", 51, 51);
        guitest::addFrame("guiFriend/vozoz_avatar.png", 52, 52);
        picture = pngBytes(64, 64);
        server.Get("/pic.png", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(picture, "image/png");
        });
        // The answer is a success with an image type, so the download itself works and only the
        // decoding fails.
        server.Get("/garbage", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content("this is not a picture", "image/png");
        });
        // The port is bound before the thread starts, so url() already knows it when the first
        // test line runs.
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        ASSERT_TRUE(nettest::waitUntil([&] { return server.is_running(); }));
    }
    void TearDown() override {
        // The listening thread returns only once the server is stopped, so joining first would
        // wait forever. It must also end before the members its handlers use are destroyed.
        server.stop();
        listener.join();
        GuiTest::TearDown();
        fs::remove_all(folder);
    }
    std::string url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // Steps frames until the condition holds; the downloader and the image loader work on their own
    // threads, so this waits a bounded real time for them (generous: a loaded machine is slow).
    bool waitFor(const std::function<bool()>& done) { return nettest::stepUntil(done); }
    static bool showsPicture(CAvatar* avatar) {
        // The avatar must have a texture at all: without this check, no texture and no cache entry
        // would compare as equal.
        return avatar->getTexture() &&
               avatar->getTexture() ==
                   eng::TextureCache::getInstance()->textureForKey(avatar->getCachePath());
    }

    fs::path folder;
    std::string picture;
    httplib::Server server;
    std::thread listener;
    int port = 0;
    // Atomic because the handlers count on the server's threads while the test reads on its own.
    std::atomic<int> hits{0};
};

TEST_F(AvatarTest, DownloadsOnceCachesAndShowsEveryAvatarOfTheUser) {
    CAvatar* first = CAvatar::create("42", url("/pic.png").c_str());
    CAvatar* second = CAvatar::create("42", url("/pic.png").c_str());  // while the first loads
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // These avatars are in no scene, so without a reference of its own the test would lose them
    // when a frame drains the autorelease pool.
    first->retain();
    second->retain();
    EXPECT_EQ(first->getContentSize(), eng::Size(50, 50));  // the default avatar meanwhile
    EXPECT_TRUE(CAvatar::isLoading("42"));
    ASSERT_TRUE(waitFor([&] { return showsPicture(first) && showsPicture(second); }));
    EXPECT_FALSE(CAvatar::isLoading("42"));
    // Two avatars but one request: the second waited for the first one's download.
    EXPECT_EQ(hits.load(), 1);
    EXPECT_EQ(first->getCachePath(), eng::FileUtils::getInstance().getWritablePath() + "_avatar_fb_42..jpg");
    EXPECT_TRUE(fs::exists(first->getCachePath()));
    EXPECT_TRUE(CAvatar::isExitsAvatarCache("42"));
    EXPECT_EQ(first->getContentSize(), eng::Size(50, 50));  // the picture fills the default's rectangle

    // Not retained, since no frame is stepped between its creation and its last use.
    CAvatar* third = CAvatar::create("42", url("/pic.png").c_str());
    EXPECT_TRUE(showsPicture(third));  // from the texture cache at once
    EXPECT_EQ(hits.load(), 1);
    first->release();
    second->release();
}

TEST_F(AvatarTest, AFileFromAnEarlierRunIsLoadedWithoutDownloading) {
    // The path is built with an empty address, yet create() below finds the file with a real one,
    // so the name depends on the id only.
    std::string path = CAvatar::filePathFromUrl("77", "");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // avatar looks for it.
    std::ofstream(path, std::ios::binary) << picture;
    CAvatar* avatar = CAvatar::create("77", url("/pic.png").c_str());
    avatar->retain();
    ASSERT_TRUE(waitFor([&] { return showsPicture(avatar); }));
    EXPECT_EQ(hits.load(), 0);
    avatar->release();
}

TEST_F(AvatarTest, FailedDownloadsAndUndecodableFilesLeaveNoFileBehind) {
    CAvatar* garbage = CAvatar::create("5", url("/garbage").c_str());
    // Port 1 is not the test server's, so this request cannot add to the hits; the single hit
    // below is the garbage one.
    CAvatar* refused = CAvatar::create("6", "http://127.0.0.1:1/none.png");
    garbage->retain();
    refused->retain();
    // The paths are copied while loading, so the file checks do not depend on what an avatar holds
    // after its failure.
    std::string garbagePath = garbage->getCachePath();
    std::string refusedPath = refused->getCachePath();
    // A failure must clear the loading mark too, or later requests for the id would wait for a
    // download that has ended.
    ASSERT_TRUE(waitFor([&] { return !CAvatar::isLoading("5") && !CAvatar::isLoading("6"); }));
    EXPECT_EQ(hits.load(), 1);
    EXPECT_FALSE(fs::exists(garbagePath));
    EXPECT_FALSE(fs::exists(refusedPath));
    EXPECT_FALSE(showsPicture(garbage));
    EXPECT_EQ(garbage->getContentSize(), eng::Size(50, 50));

    // The next request for the user starts afresh.
    garbage->setImage("5", url("/pic.png").c_str());
    EXPECT_TRUE(waitFor([&] { return showsPicture(garbage); }));
    // One hit for the garbage and one for the picture: the failure was not remembered as a result
    // for this id.
    EXPECT_EQ(hits.load(), 2);
    garbage->release();
    refused->release();
}

TEST_F(AvatarTest, CharacterMarkersEmptyUrlsAndUnsafeIds) {
    // The first marker contains the second, so a match on the shorter one must not take its place:
    // the sizes 51 and 52 tell them apart.
    CAvatar* zava = CAvatar::create("1", "x@NPCPIPI");
    CAvatar* other = CAvatar::create("1", "x@NPC");
    EXPECT_EQ(zava->getContentSize(), eng::Size(51, 51));
    EXPECT_EQ(other->getContentSize(), eng::Size(52, 52));
    CAvatar* none = CAvatar::create("8", "");
    EXPECT_EQ(none->getContentSize(), eng::Size(50, 50));
    EXPECT_FALSE(CAvatar::isExitsAvatarCache("8"));

    // The ids cover path separators, an empty id, one of 65 characters, a space and a semicolon.
    // For each the path is empty, yet an avatar is still made, only without a cache file.
    for (const std::string& id :
         std::vector<std::string>{"../../etc/x", "a/b", "", std::string(65, '1'), "bad id", "1;2"}) {
        EXPECT_EQ(CAvatar::filePathFromUrl(id.c_str(), "u"), "") << id;
        CAvatar* avatar = CAvatar::create(id.c_str(), url("/pic.png").c_str());
        ASSERT_NE(avatar, nullptr);
        EXPECT_TRUE(avatar->getCachePath().empty());
    }
    // Letters, digits, an underscore and a hyphen are accepted, so the rule does not demand a
    // purely numeric id.
    EXPECT_NE(CAvatar::filePathFromUrl("User_1-2", "u"), "");
    // Twenty steps of 0.025 make half a second of engine time, in which a wrongly queued download
    // would get frames to run.
    for (int i = 0; i < 20; ++i) eng::Director::getInstance()->step(0.025f);
    EXPECT_EQ(hits.load(), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0);
}

TEST_F(AvatarTest, WithoutTheDefaultFrameNoAvatarIsMadeAndNothingIsDownloaded) {
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("guiFriend/default_avatar.png");
    // The default frame is needed even with a good address, and its absence must end the creation
    // before a download is queued.
    EXPECT_EQ(CAvatar::create("9", url("/pic.png").c_str()), nullptr);
    for (int i = 0; i < 20; ++i) eng::Director::getInstance()->step(0.025f);
    EXPECT_EQ(hits.load(), 0);
}

}  // namespace
