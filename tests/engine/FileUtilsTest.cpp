/*
 * Checks how file names are resolved to paths and read, and how the key-value store keeps its
 * values on disk. The fixture builds a small resource tree in a folder of its own, points the
 * engine at it and deletes it afterwards. Lookups pass through the search paths and then the root,
 * while the store writes its XML under the writable path, here the data folder inside that root.
 * The last test depends on that setting, as it destroys the store and opens it again from the same
 * file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

class FileUtilsTest : public EngineTest {
  protected:
    // The base SetUp runs first because it resets the engine; the resource root and writable path
    // are set on what that reset leaves.
    void SetUp() override {
        EngineTest::SetUp();
        // Process id plus test name keeps test processes running side by side out of each other's
        // folders.
        root = fs::temp_directory_path() / ("farm-files-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed run may have left a folder under a reused process id; stale files would make
        // lookups succeed wrongly.
        fs::remove_all(root);
        write("config.csv", "root");
        write("common/shared.csv", "common");
        // screen.csv exists both here and in the root with different text, so the path returned
        // shows which folder won.
        write("960_640/screen.csv", "hd");
        write("screen.csv", "root screen");
        files().setResourceRoot(root.string());
        files().setWritablePath((root / "data").string());
    }
    // The folder goes last, so the engine is reset while its files still exist.
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(root);
    }
    // The stream does not create folders, so the parents are made first. The temporary stream
    // closes at the end of its statement, which puts the text on disk before the next line reads
    // it.
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }
    static eng::FileUtils& files() { return eng::FileUtils::getInstance(); }
    fs::path root;
};

TEST_F(FileUtilsTest, SearchPathsComeFirstAndTheRootLast) {
    // common is listed first but has no screen.csv, so that lookup moves on to 960_640 before it
    // would reach the root.
    files().setSearchPaths({"common", "960_640"});
    EXPECT_EQ(files().fullPathForFilename("screen.csv"), (root / "960_640/screen.csv").string());
    EXPECT_EQ(files().fullPathForFilename("shared.csv"), (root / "common/shared.csv").string());
    EXPECT_EQ(files().fullPathForFilename("config.csv"), (root / "config.csv").string());
    // A name found nowhere comes back unchanged; the empty string is the answer for refused names.
    EXPECT_EQ(files().fullPathForFilename("missing.png"), "missing.png");
    EXPECT_EQ(files().fullPathForFilename((root / "screen.csv").string()), (root / "screen.csv").string());
    files().setSearchPaths({});
    EXPECT_EQ(files().fullPathForFilename("screen.csv"), (root / "screen.csv").string());
    EXPECT_EQ(files().getSearchPaths().size(), 0u);
}

// Picture and file names are built from server text ("product/" + id + ".png", the writable folder
// + a user id): none may climb out of its folder, whichever call opens it.
TEST_F(FileUtilsTest, NamesThatClimbOutOfTheirFolderAreRefused) {
    // The target really exists beside the root, so a failed read comes from the refusal and not
    // from a missing file.
    const fs::path outside = root.parent_path() / (root.filename().string() + "-outside.csv");
    std::ofstream(outside) << "secret";
    write("data/saved.xml", "mine");
    files().setSearchPaths({"common"});
    testsupport::LogCapture log;
    const std::string away = outside.filename().string();
    // "a/../config.csv" would end up inside the root and is refused all the same: the step up
    // itself counts, not where the path ends.
    const std::vector<std::string> refused = {"../" + away,
                                              "common/../../" + away,
                                              "a/../config.csv",
                                              "..",
                                              files().getWritablePath() + "../" + away,
                                              (root / "common/../.." / away).string()};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files().fullPathForFilename(name), "");
        EXPECT_FALSE(files().getFileData(name).has_value());
        EXPECT_FALSE(files().isFileExist(name));
    }
    // Each of the three calls logs its own refusal: 6 names × 3 calls = 18 lines.
    EXPECT_EQ(log.count("refused"), refused.size() * 3);
    // Dots that are not a step up are names like any other; full paths of the game's own files stay.
    EXPECT_EQ(files().fullPathForFilename("icon_..png"), "icon_..png");
    EXPECT_EQ(files().getStringFromFile("shared.csv").value_or(""), "common");
    EXPECT_EQ(files().getStringFromFile((root / "./config.csv").string()).value_or(""), "root");
    EXPECT_EQ(files().getStringFromFile(files().getWritablePath() + "saved.xml").value_or(""), "mine");
    // This file lies beside the root, so TearDown would not remove it.
    fs::remove(outside);
}

TEST_F(FileUtilsTest, WholeFileReadsAreSafeFromManyThreadsAndMissingFilesGiveNone) {
    std::string big(300000, 'z');
    write("big.bin", big);
    EXPECT_FALSE(files().getFileData("nope.bin").has_value());
    EXPECT_FALSE(files().getFileData((root / "common").string()).has_value());  // a folder
    std::atomic<int> good{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            for (int k = 0; k < 5; ++k) {
                auto data = files().getFileData("big.bin", "rb");
                // The size catches a short read, and the byte in the middle catches a buffer of
                // the right size with wrong contents.
                if (data && data->size() == big.size() && (*data)[12345] == 'z') ++good;
            }
        });
    }
    // big.bin lies in the root, which is searched after any list, so readers find it before and
    // after this change.
    files().setSearchPaths({"common"});  // concurrent changes are safe
    for (auto& t : readers) t.join();
    // 4 threads × 5 reads; one failed or short read leaves the count below 20.
    EXPECT_EQ(good, 20);
    EXPECT_EQ(files().getStringFromFile("shared.csv").value_or(""), "common");
    EXPECT_TRUE(files().isFileExist("config.csv"));
    EXPECT_FALSE(files().isFileExist("config.csv.bak"));
}

TEST_F(FileUtilsTest, UserDefaultStoresTypedValuesAndSurvivesARestart) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("missing", 7), 7);
    EXPECT_FALSE(fs::exists(eng::UserDefault::getXMLFilePath()));  // a default writes nothing
    store->setBoolForKey("sound_music", true);
    store->setIntegerForKey("level", -12);
    store->setFloatForKey("ratio", 0.1f);
    // 1/3 has no finite decimal form, so the exact comparison below holds only if enough digits
    // are written.
    store->setDoubleForKey("ruby_setting_double", 1.0 / 3);
    // Markup characters and quotes must be escaped in the XML and come back unchanged.
    store->setStringForKey("_user", "user <&> \"42\"");
    store->setStringForKey("bad key", "refused");
    store->flush();

    // The old pointer is dead after this call, so the store is fetched again; the new instance can
    // know the values only from the file.
    eng::UserDefault::destroyInstance();
    store = eng::UserDefault::getInstance();
    EXPECT_TRUE(store->getBoolForKey("sound_music"));
    EXPECT_EQ(store->getIntegerForKey("level"), -12);
    EXPECT_EQ(store->getFloatForKey("ratio"), 0.1f);
    EXPECT_EQ(store->getDoubleForKey("ruby_setting_double"), 1.0 / 3);
    EXPECT_EQ(store->getStringForKey("_user", "-1"), "user <&> \"42\"");
    EXPECT_EQ(store->getStringForKey("bad key", "none"), "none");
    EXPECT_EQ(eng::UserDefault::getXMLFilePath(), (root / "data/UserDefault.xml").string());

    // A damaged file starts an empty store rather than failing.
    eng::UserDefault::destroyInstance();
    // Neither element is closed. The 3 must not be picked up from the broken text, so the read
    // falls back to its default of 99.
    std::ofstream(eng::UserDefault::getXMLFilePath()) << "<userDefaultRoot><level>3";
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("level", 99), 99);
}

}  // namespace
