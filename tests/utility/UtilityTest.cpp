/*
 * Pins Utility's number, time, price, random, text, market and file helpers, mostly through tables
 * of inputs and expected results. The first group of tests calls them directly, while the
 * UtilityPackage tests write small files under a package root of their own and read them back
 * through the engine's search path. ConfigBuild::LANGUAGE_VERSION and FileUtils are shared by the
 * whole process, so the test or fixture that changes them puts them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Utility/ConfigBuild.h"
#include "Utility/Utility.h"
#include "engine/io/FileUtils.h"

namespace {

TEST(UtilityNumbers, PointNumberGroupsFromAThousand) {
    Utility u;
    // Dots split groups of three digits from the right. A negative number comes back ungrouped, so
    // -5000 has no dot.
    const std::pair<long, const char*> cases[] = {
        {0, "0"},        {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}, {100000, "100.000"},
        {-5000, "-5000"}};
    for (const auto& c : cases) EXPECT_EQ(u.pointNumber(c.first), c.second) << c.first;
    EXPECT_EQ(u.convertIntLongToString(-42), "-42");
    // The largest unsigned 64-bit value; a conversion through a signed type would print -1.
    EXPECT_EQ(u.longlongToString(18446744073709551615ull), "18446744073709551615");
}

TEST(UtilityTimes, ClockFormats) {
    Utility u;
    // Zero and less give a bare "0". Below an hour the form is mm:ss; from an hour on the hours
    // come first, unpadded, and don't roll over into days: 90000 / 3600 = 25.
    const std::pair<long, const char*> time1[] = {
        {0, "0"},          {-5, "0"},         {5, "00:05"},        {60, "01:00"},      {65, "01:05"},
        {3600, "1:00:00"}, {3725, "1:02:05"}, {86400, "24:00:00"}, {90000, "25:00:00"}};
    for (const auto& c : time1) EXPECT_EQ(u.convertToStringTime(c.first), c.second) << c.first;
    // Leading units that are zero are left out, later ones stay, and every unit ends in a space:
    // 60 gives "1m 0s ".
    const std::pair<long, const char*> time3[] = {
        {0, "0"}, {-1, "0"}, {5, "5s "}, {60, "1m 0s "}, {3725, "1h 2m 5s "}};
    for (const auto& c : time3) EXPECT_EQ(u.convertToStringTime3(c.first), c.second) << c.first;
}

TEST(UtilityTimes, ClockTextParsing) {
    Utility u;
    // 10 * 3600 + 30 * 60 + 5 = 37805.
    EXPECT_EQ(u.getSecondInDay("10:30:05"), 37805);
    EXPECT_EQ(u.getHourFromString("10:30:05"), 10);
    // The minute is there, yet the result is -1: a text with fewer than three parts is refused as
    // a whole. A fourth part, as in "1:2:3:4" below, is ignored.
    EXPECT_EQ(u.getMinuteFromString("10:30"), -1);
    EXPECT_EQ(u.getSecondFromString("10:30"), -1);
    EXPECT_EQ(u.getHourFromString("10"), -1);
    EXPECT_EQ(u.getSecondFromString("1:2:3:4"), 3);
    EXPECT_EQ(u.getSecondInDay("x:1:1"), 61);  // atoi reads a word as 0
    EXPECT_EQ(u.getSecondInDay("10:30"), -1);
    // Numbers past the int range, from the server's clock: each part and the sum at the int's end.
    const std::pair<const char*, int> extremes[] = {
        {"999999:00:00", INT_MAX},    {"596523:14:07", INT_MAX},
        {"596523:14:06", 2147483646}, {"99999999999999999999999:0:0", INT_MAX},
        {"-999999:00:00", INT_MIN},   {"0:0:99999999999999999999", INT_MAX}};
    // 596523:14:07 is 2147482800 + 840 + 7 = 2147483647, exactly INT_MAX, and one second less
    // comes out unclamped. Larger sums stop at the limit instead of wrapping to a negative time.
    for (const auto& c : extremes) EXPECT_EQ(u.getSecondInDay(c.first), c.second) << c.first;
    EXPECT_EQ(u.getHourFromString("99999999999999999999:0:0"), INT_MAX);
    EXPECT_EQ(u.getMinuteFromString("0:-99999999999999999999:0"), INT_MIN);
}

TEST(UtilityRuby, PriceOfTimeLeftStaysWithinZeroAndPrice) {
    struct Case {
        long price, total, elapsed;
        int rubies;
    };
    // With 25 of 100 elapsed, three quarters of the price 10 remain, and 7.5 comes out as 8. A
    // negative elapsed time costs no more than the full price, and a total of 0 or less gives 0.
    const Case cases[] = {{10, 100, 25, 8},  {10, 100, 0, 10}, {10, 100, -50, 10}, {10, 100, 100, 0},
                          {10, 100, 150, 0}, {10, 0, 0, 0},    {10, -5, 1, 0},     {0, 100, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::getRubiWithTime(c.price, c.total, c.elapsed), c.rubies)
            << c.price << " " << c.total << " " << c.elapsed;
    }
}

TEST(UtilityRandom, StaysInsideItsRangeAndEmptyRangesGiveLow) {
    Utility u;
    // A fixed seed makes the drand48 family repeat the same sequence in every run.
    srand48(7);
    bool seen[5] = {};
    for (int i = 0; i < 500; ++i) {
        int r = u.randomBetween(0, 5);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5);
        // The two ASSERTs above keep r within the array before it is used as an index.
        seen[r] = true;
    }
    // Over 500 even draws from five values, missing one of them is practically impossible, so a
    // gap points at the range.
    for (bool s : seen) EXPECT_TRUE(s);
    EXPECT_EQ(u.randomBetween(3, 0), 3);
    EXPECT_EQ(u.randomBetween(3, -4), 3);
    EXPECT_EQ(u.randomBetween(7, 1), 7);
}

TEST(UtilityTexts, ReplaceAndCleanUp) {
    Utility u;
    std::string t = "a-b-c";
    // Only the first match is replaced, and the result tells whether there was one.
    EXPECT_TRUE(u.replace(t, "-", "+"));
    EXPECT_EQ(t, "a+b-c");
    EXPECT_FALSE(u.replace(t, "x", "y"));
    EXPECT_EQ(u.replaceString("a-b", "-", "="), "a=b");
    EXPECT_EQ(u.replaceString("abc", "x", "y"), "");  // absent pattern: empty, not the input
    EXPECT_EQ(u.getNameImageByTypeItem("crop_wheat"), "crop_wheat.png");

    // Runs of spaces shrink to one and both ends are trimmed. A tab isn't treated as a space, so
    // the space behind it survives.
    const std::pair<const char*, const char*> standard[] = {
        {"   one  two ", "one two"}, {"   ", ""}, {"", ""}, {"a", "a"}, {"a  ", "a"}, {"a\t b", "a\t b"}};
    for (const auto& c : standard)
        EXPECT_EQ(u.standardizedString(c.first), c.second) << '"' << c.first << '"';

    EXPECT_EQ(u.filterSpecialCharater(",/\"\\;'"), "");
    EXPECT_EQ(u.filterSpecialCharater("Jo's farm, 1/2"), "Jos farm 12");
}

TEST(UtilityMarket, CountryTablesAndFileSuffixes) {
    Utility u;
    const struct {
        const char* country;
        int store, language;
    } countries[] = {{"th", 10, 3}, {"my", 14, 4}, {"id", 11, 2}, {"mm", 18, 5}, {"vn", 16, 1}, {"", 16, 1}};
    // The empty country gives the same store and language as "vn".
    for (const auto& c : countries) {
        EXPECT_EQ(u.getStoreTypeByCountry(c.country), c.store) << c.country;
        EXPECT_EQ(u.getLanguageByCountry(c.country), c.language) << c.country;
    }
    // Restored at the end. The checks in between are EXPECTs, so a failing one doesn't leave the
    // test before the restore.
    int saved = ConfigBuild::LANGUAGE_VERSION;
    const std::pair<int, const char*> suffixes[] = {{0, "intro.png"},     {1, "intro_eng.png"},
                                                    {2, "intro_id.png"},  {3, "intro_th.png"},
                                                    {4, "intro_eng.png"}, {5, "intro_mm.png"}};
    for (const auto& c : suffixes) {
        ConfigBuild::LANGUAGE_VERSION = c.first;
        EXPECT_EQ(u.getFileContentByLocal("intro.png"), c.second);
    }
    ConfigBuild::LANGUAGE_VERSION = 3;
    // The suffix goes in front of the last dot; the dots in the folder name and in "intro.x" don't
    // count.
    EXPECT_EQ(u.getFileContentByLocal("dir.v2/intro.x.png"), "dir.v2/intro.x_th.png");
    ConfigBuild::LANGUAGE_VERSION = saved;
}

TEST(UtilityFiles, GetFileDataReadsTheRealFileSystem) {
    Utility u;
    // Starts at 99 so that the 0 expected after the failed reads must have been written by the
    // call.
    unsigned long size = 99;
    EXPECT_EQ(u.getFileData(nullptr, "rb", &size), nullptr);
    EXPECT_EQ(u.getFileData("/no/such/file", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);

    std::string path = ::testing::TempDir() + "utility_get_file_data";
    {
        // The inner block closes the stream, which flushes it before the file is read.
        std::ofstream out(path, std::ios::binary);
        out << "abc";
    }
    unsigned char* data = u.getFileData(path.c_str(), "rb", &size);
    ASSERT_NE(data, nullptr);
    // Built with the size, so the check doesn't rely on a terminating zero behind the data.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), "abc");
    // The buffer belongs to the caller and is freed as an array.
    delete[] data;
    std::remove(path.c_str());
}

}  // namespace

namespace {

// A package root of its own with the files one test writes under "common".
class UtilityPackage : public ::testing::Test {
  protected:
    // "common" is the only search path, so a test writes with write("config/a.json", ...) and
    // reads with the same name. The folders are created here because an ofstream doesn't create
    // them.
    void SetUp() override {
        root = ::testing::TempDir() + "utility_pkg_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        ASSERT_EQ(std::system(("mkdir -p '" + root + "common/config/ext'").c_str()), 0);
        eng::FileUtils::getInstance().setResourceRoot(root);
        eng::FileUtils::getInstance().setSearchPaths({"common"});
    }
    void TearDown() override {
        eng::FileUtils::getInstance().reset();
        std::system(("rm -rf '" + root + "'").c_str());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk when this
    // returns.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root + "common/" + name, std::ios::binary) << text;
    }
    std::string root;
};

TEST_F(UtilityPackage, ChatFilterIsCutAtCommasAndMasksEveryOccurrence) {
    // The empty word between two commas is kept in the list but masks nothing. The last word keeps
    // its newline, so it matches only "x y" at a line's end and takes that newline with it.
    // Matching respects case, and "badbad" gives two masks.
    write("config/ext/chat_filter.json", "bad,worse,,x y\n");
    Utility u;
    EXPECT_EQ(u.getFilterWords(), (std::vector<std::string>{"bad", "worse", "", "x y\n"}));
    std::string text = "bad worse badbad Bad x y\n";
    u.filterStr(text);
    EXPECT_EQ(text, "^.^ ^.^ ^.^^.^ Bad ^.^");

    // A comma at the very end adds no empty word, unlike the double comma above.
    write("config/ext/chat_filter.json", "a,");
    Utility trailing;
    EXPECT_EQ(trailing.getFilterWords(), (std::vector<std::string>{"a"}));
}

TEST_F(UtilityPackage, MissingChatFilterChangesNothing) {
    Utility u;
    std::string text = "anything";
    u.filterStr(text);
    EXPECT_EQ(text, "anything");
}

TEST_F(UtilityPackage, JsonTextIsCutAfterItsLastBrace) {
    // The newline and the two control bytes behind the last brace must go. A text without a
    // closing brace, or a missing file, gives an empty string.
    write("config/a.json", "{\"a\":{\"b\":1}}\n\x01\x02");
    write("config/none.json", "[1,2]");
    EXPECT_EQ(Utility::readFileJsonToString("config/a.json"), "{\"a\":{\"b\":1}}");
    EXPECT_EQ(Utility::readFileJsonToString("config/none.json"), "");
    EXPECT_EQ(Utility::readFileJsonToString("config/missing.json"), "");
}

TEST_F(UtilityPackage, CsvTablesAsParsersAndMaps) {
    // The parser keeps all three rows, the map just one for each id. For a repeated id the first
    // row wins, and for the repeated column "gold" the first value, 3 and not 9. The id itself
    // isn't repeated inside its entry, a value beyond the header is ignored, and a short row like
    // corn simply lacks the missing columns.
    write("config/t.csv",
          "id,gold,name,gold\nstring,int,string,int\nwheat,3,Wheat,9,extra\nwheat,4,Again\ncorn,5\n");
    std::unique_ptr<acsvparser::ACSVParser> parser = Utility::readFileCSV("config/t.csv");
    ASSERT_TRUE(parser);
    EXPECT_EQ(parser->GetRowCount(), 3u);
    Utility::TableMap table = Utility::readFileCSVToMap("config/t.csv");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table["wheat"], (std::map<std::string, std::string>{{"gold", "3"}, {"name", "Wheat"}}));
    EXPECT_EQ(table["corn"], (std::map<std::string, std::string>{{"gold", "5"}}));

    // One word in an int column fails the whole table: no parser comes back, and the map is empty.
    write("config/bad.csv", "id,n\nstring,int\nx,abc\n");
    EXPECT_FALSE(Utility::readFileCSV("config/bad.csv"));
    EXPECT_TRUE(Utility::readFileCSVToMap("config/bad.csv").empty());
}

}  // namespace
