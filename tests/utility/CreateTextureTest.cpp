/*
 * Drives Utility::createTexture against a temporary package root and checks decoding, caching and
 * the message shown on failure. A test writes config.csv first, then a picture, and only then asks
 * for the texture. The settings, texture cache, engine and message list outlive a single test, so
 * the fixture resets them around each one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "Utility/GameConfig.h"
#include "Utility/Utility.h"
#include "engine/director/Engine.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/MessageBox.h"

namespace {

// A package root with a config.csv whose "encryptImage" the case chooses and pictures written
// plain or scrambled by the project's own scrambler.
class CreateTexture : public ::testing::Test {
  protected:
    // The process id keeps runs side by side out of each other's folder. Tests within one process
    // share the same path.
    void SetUp() override {
        eng::Engine::reset();
        root = ::testing::TempDir() + "textures_" + std::to_string(getpid()) + "/";
        // mkdir -p makes the root on the way to the inner folder, whose name puts ".png" in the
        // middle of a path.
        ASSERT_EQ(std::system(("mkdir -p '" + root + "x.png.dir'").c_str()), 0);
        eng::FileUtils::getInstance().setResourceRoot(root);
        eng::MessageBox::clearShown();
    }
    // Several tests use the name pic.png under the same root, so a cache left standing could
    // answer a later test with an earlier texture.
    void TearDown() override {
        GameConfig::shared()->destroy();
        eng::TextureCache::destroyInstance();
        eng::Engine::reset();
        std::system(("rm -rf '" + root + "'").c_str());
    }
    void useScrambledImages(bool on) {
        std::ofstream(root + "config.csv") << "encryptImage\nint\n" << (on ? 1 : 0) << "\n";
    }
    // Gets real PNG bytes for a red and a green pixel by saving to a file and reading it back in
    // binary.
    std::string png() {
        eng::Image image(2, 1, std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255});
        std::string path = root + "plain.tmp.png";
        EXPECT_TRUE(image.saveToPng(path));
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The bytes come by value, so scrambling them in place leaves the caller's copy alone.
    void writePicture(const std::string& name, std::string bytes, bool scramble) {
        if (scramble)
            Utility::xOrData(reinterpret_cast<unsigned char*>(&bytes[0]), static_cast<int>(bytes.size()));
        std::ofstream(root + name, std::ios::binary) << bytes;
    }
    std::string root;
};

TEST_F(CreateTexture, ScrambledPictureIsUnscrambledDecodedAndCachedUnderItsFullPath) {
    useScrambledImages(true);
    writePicture("pic.png", png(), true);
    eng::Texture2D* first = Utility::createTexture("pic.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, eng::TextureCache::getInstance()->textureForKey(root + "pic.png"));
    // The file is spoilt on purpose: getting the same pointer again proves that the second call is
    // answered from the cache.
    writePicture("pic.png", "garbage", false);  // a second read would fail to decode
    EXPECT_EQ(Utility::createTexture("pic.png"), first);
    EXPECT_TRUE(eng::MessageBox::shown().empty());
}

TEST_F(CreateTexture, KindComesFromTheLowerCasedPathAnywhere) {
    useScrambledImages(true);
    // The last extension says JPEG, but ".png" in the folder name decides the kind, and the bytes
    // are PNG.
    writePicture("x.png.dir/pic.JPG", png(), true);  // named JPEG, told PNG: decodes
    EXPECT_NE(Utility::createTexture("x.png.dir/pic.JPG"), nullptr);
    EXPECT_TRUE(eng::MessageBox::shown().empty());
}

TEST_F(CreateTexture, APictureThatDoesNotDecodeShowsTheMessageBox) {
    useScrambledImages(true);
    // Unscrambling bytes that were never scrambled garbles them, so the decoder refuses the
    // picture.
    writePicture("plain.png", png(), false);  // not scrambled although the settings say so
    EXPECT_EQ(Utility::createTexture("plain.png"), nullptr);
    ASSERT_EQ(eng::MessageBox::shown().size(), 1u);
    EXPECT_EQ(eng::MessageBox::shown()[0].text, "khong co anh?plain.png");
    EXPECT_EQ(eng::MessageBox::shown()[0].title, "Thong bao");
}

TEST_F(CreateTexture, PlainPicturesLoadAsTheyAre) {
    useScrambledImages(false);
    writePicture("pic.png", png(), false);
    eng::Texture2D* texture = Utility::createTexture("pic.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(Utility::createTexture("pic.png"), texture);
    // An empty name gives a null texture.
    EXPECT_EQ(Utility::createTexture(""), nullptr);
}

}  // namespace
