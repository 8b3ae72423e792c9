/*
 * Tests the lookup of translated texts: how lines of a text file are parsed, which file a market
 * selects, and whether the packaged files are complete. CCLocalizedString keeps the parsed file in
 * a process-wide cache and reads again only when the cache is empty or its third argument is true.
 * Changing the market alone therefore changes nothing until a reload. A key without a text is
 * answered with the key itself, and the tests use that to recognise a miss. Each test has to leave
 * the cache empty and the market as it found it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/Utility.h"
#include "engine/io/FileUtils.h"

namespace {

// A package root of its own holding the text files the test writes.
class LocalizedTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so no test can pick up a text file left by another.
        root = ::testing::TempDir() + "texts_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        ASSERT_EQ(std::system(("mkdir -p '" + root + "common'").c_str()), 0);
        eng::FileUtils::getInstance().setResourceRoot(root);
        eng::FileUtils::getInstance().setSearchPaths({"common"});
        saved = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 1;
    }
    void TearDown() override {
        ConfigBuild::LANGUAGE_VERSION = saved;
        // The order matters: the folder goes first, so the reload finds no file, and the file
        // utilities are reset last, so the reload still searches this root.
        std::system(("rm -rf '" + root + "'").c_str());
        CCLocalizedString("", "", true);  // no file: leaves the cache empty for the next test
        eng::FileUtils::getInstance().reset();
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root + "common/" + name, std::ios::binary) << text;
    }
    std::string root;
    int saved = 1;
};

TEST_F(LocalizedTexts, EntryLinesAndComments) {
    // A line containing "//" is dropped whole, even inside a text, so "site" has no entry. The
    // unquoted abc loses its last character, the place of a closing quote, and is found as "ab". A
    // quoted text ends at the next quote, spaces inside the quotes stay, and trailing semicolons
    // after a bare text go. The two characters \n in a text become a real line break.
    write("Localized_en",
          "/* texts */\n"
          "\"greeting\" = \"Hello\\nworld\";\r\n"
          "\"site\" = \"see http://example.org\";\n"
          "abc=def\n"
          "\"quoted\" = \"cut \"here\" please\";\n"
          "\t\"spaced\"\t=\t\"  inner  \";\n"
          "no equals sign here\n"
          "\"bare\" = plain text;;\n");
    const std::pair<const char*, const char*> cases[] = {{"greeting", "Hello\nworld"},
                                                         {"site", "site"},
                                                         {"ab", "def"},
                                                         {"abc", "abc"},
                                                         {"quoted", "cut "},
                                                         {"spaced", "  inner  "},
                                                         {"bare", "plain text"},
                                                         {"missing", "missing"}};
    for (const auto& c : cases) EXPECT_EQ(CCLocalizedString(c.first), c.second) << c.first;
}

TEST_F(LocalizedTexts, RepeatedKeysAndEmptyTexts) {
    write("Localized_en", "\"k\" = \"first\";\n\"k\" = \"second\";\n\"empty\" = \"\";\n");
    // The lookup that reads the file and the later ones that use the cache resolve duplicates
    // differently, so the order of these calls is part of the test.
    EXPECT_EQ(CCLocalizedString("k"), "second");  // the lookup that read the file
    EXPECT_EQ(CCLocalizedString("k"), "first");   // the cache keeps the first
    // The same difference for empty texts: the reading lookup treats an empty text as missing and
    // returns the key, while the cached one returns the empty text.
    EXPECT_EQ(CCLocalizedString("empty", "", true), "empty");
    EXPECT_EQ(CCLocalizedString("empty"), "");
}

TEST_F(LocalizedTexts, MarketChoosesTheFileAndReloadReadsIt) {
    write("Localized_en", "\"hi\" = \"Hello\";\n");
    write("Localized_thai", "\"hi\" = \"Sawasdee\";\n");
    write("Localized_vn", "\"hi\" = \"Xin chao\";\n");
    EXPECT_EQ(CCLocalizedString("hi"), "Hello");
    ConfigBuild::LANGUAGE_VERSION = 3;
    EXPECT_EQ(CCLocalizedString("hi"), "Hello");  // cached until a reload
    EXPECT_EQ(CCLocalizedString("hi", "", true), "Sawasdee");
    // Market 4 uses the English file, the only one of the three written here that holds "Hello".
    ConfigBuild::LANGUAGE_VERSION = 4;
    EXPECT_EQ(CCLocalizedString("hi", "", true), "Hello");
    ConfigBuild::LANGUAGE_VERSION = 0;
    EXPECT_EQ(CCLocalizedString("hi", "", true), "Xin chao");
    EXPECT_STREQ(localizedFileName(2), "Localized_indo");
    EXPECT_STREQ(localizedFileName(5), "Localized_mm");
}

TEST_F(LocalizedTexts, MissingFileAnswersKeysAndIsReadOnceItExists) {
    // A failed read leaves the cache empty, so the next lookup tries the file again without being
    // told to reload.
    EXPECT_EQ(CCLocalizedString("hi"), "hi");
    write("Localized_en", "\"hi\" = \"Hello\";\n");
    EXPECT_EQ(CCLocalizedString("hi"), "Hello");
}

// Every market file of the package carries every key of the English file.
TEST(ShippedTexts, EveryMarketHasEveryEnglishKey) {
    std::ifstream english(std::string(FARM_TEST_ASSETS) + "/common/Localized_en");
    ASSERT_TRUE(english.good());
    std::vector<std::string> keys;
    for (std::string line; std::getline(english, line);) {
        // Finds the closing quote of the key: in a line "hi" = "Hello"; it is at position 3, and
        // the two characters from position 1 are the key. Comments and other lines do not match.
        size_t close = line.find("\" = \"");
        if (line.rfind("\"", 0) == 0 && close != std::string::npos) keys.push_back(line.substr(1, close - 1));
    }
    // Guards against a file of another layout, whose empty key list would let the loops below pass
    // without checking anything.
    ASSERT_GT(keys.size(), 10u);
    eng::FileUtils::getInstance().setResourceRoot(FARM_TEST_ASSETS);
    eng::FileUtils::getInstance().setSearchPaths({"common"});
    int saved = ConfigBuild::LANGUAGE_VERSION;
    for (int market = 0; market <= 5; ++market) {
        ConfigBuild::LANGUAGE_VERSION = market;
        // Reloads for the new market; otherwise the texts of the previous one would be checked
        // again.
        CCLocalizedString("", "", true);
        for (const std::string& key : keys)
            EXPECT_NE(CCLocalizedString(key.c_str()), key) << market << " " << key;
    }
    ConfigBuild::LANGUAGE_VERSION = saved;
    // With a root that does not exist the reload finds nothing and leaves the cache empty for
    // later tests.
    eng::FileUtils::getInstance().setResourceRoot("/nonexistent");
    CCLocalizedString("", "", true);
    eng::FileUtils::getInstance().reset();
}

// Durations and the storage-full warning as every market's package writes them.
TEST(ShippedTexts, DurationsReadInTheMarketsWordsAndOneWarningFitsBothStores) {
    eng::FileUtils::getInstance().setResourceRoot(FARM_TEST_ASSETS);
    eng::FileUtils::getInstance().setSearchPaths({"common"});
    const int saved = ConfigBuild::LANGUAGE_VERSION;
    // At most two units appear once hours are shown: 3725 s is 1 h 2 min 5 s, and the 5 s are
    // dropped. With days, 90000 s is exactly 1 d 1 h, but 61 s more gives 2 h. With no full hour
    // after the day, minutes and seconds appear, as for 86461, and zero has no unit.
    const std::pair<int, const char*> durations[] = {{119, "1 min 59 sec"},
                                                     {597, "9 min 57 sec"},
                                                     {3725, "1 h 2 min"},
                                                     {7200, "2 h"},
                                                     {90000, "1 d 1 h"},
                                                     {90061, "1 d 2 h"},
                                                     {86461, "1 d 1 min 1 sec"},
                                                     {5, "5 sec"},
                                                     {0, "0"}};
    Utility utility;
    for (int market = 0; market <= 5; ++market) {
        ConfigBuild::LANGUAGE_VERSION = market;
        CCLocalizedString("", "", true);
        for (const auto& [seconds, text] : durations)
            EXPECT_EQ(utility.convertToStringTime2(seconds), text) << "market " << market << ", " << seconds;
        // The popup shows it under the silo's picture as well as the warehouse's.
        std::string warning = CCLocalizedString("txt_warning_full_ware_house");
        // Lower case lets one search catch any capitalisation. The cast to unsigned char is needed
        // because tolower is undefined for negative values, which bytes outside ASCII can be.
        for (char& c : warning) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(warning.find("warehouse"), std::string::npos) << "market " << market;
        EXPECT_EQ(warning.find("silo"), std::string::npos) << "market " << market;
    }
    ConfigBuild::LANGUAGE_VERSION = saved;
    eng::FileUtils::getInstance().setResourceRoot("/nonexistent");
    CCLocalizedString("", "", true);
    eng::FileUtils::getInstance().reset();
}

}  // namespace
