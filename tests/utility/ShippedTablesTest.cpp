// The settings tables of the package parse with their type rows and carry the columns the code reads.
#include <gtest/gtest.h>

#include <string>

#include "Utility/ACSVParser.h"

namespace {

using acsvparser::ACSVParser;

// Row 0 holds the column names and row 1 the types, so data row 0 is the third line. A failed
// ASSERT leaves only this helper; both callers go on with an ASSERT on the row count.
void parse(ACSVParser& parser, const char* name) {
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    ASSERT_TRUE(parser.ParseFile(std::string(FARM_TEST_ASSETS) + "/" + name, ACSVParser::ENCODING_ANSI, true))
        << name << " error " << parser.GetErrorCode();
}

TEST(ShippedTables, ConfigPointsAtLoopback) {
    ACSVParser config;
    parse(config, "config.csv");
    ASSERT_EQ(config.GetRowCount(), 1u);
    // rfind() with position 0 can match only at the start, so a result of 0 means "begins with";
    // the port is left open.
    EXPECT_EQ(config.GetContentForHeaderAt("linkRequest", 0).text.rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(config.GetContentForHeaderAt("serverIp", 0).text, "127.0.0.1");
    EXPECT_GT(config.GetContentForHeaderAt("clientVersion", 0).GetInt(), 0);
    EXPECT_EQ(config.GetContentForHeaderAt("encryptImage", 0).GetInt(), 0);
}

TEST(ShippedTables, ScreenPacksGoFromSmallestToLargest) {
    ACSVParser screen;
    parse(screen, "screen.csv");
    ASSERT_GE(screen.GetRowCount(), 2u);
    // Compares each pack with the one before it. Equal neighbours fail too, and the two rows
    // asserted above guarantee at least one comparison.
    for (unsigned int r = 1; r < screen.GetRowCount(); ++r) {
        EXPECT_GT(screen.GetContentForHeaderAt("width", r).GetInt(),
                  screen.GetContentForHeaderAt("width", r - 1).GetInt());
        EXPECT_GT(screen.GetContentForHeaderAt("height", r).GetInt(),
                  screen.GetContentForHeaderAt("height", r - 1).GetInt());
    }
    EXPECT_GT(screen.GetContentForHeaderAt("defaultWidth", 0).GetFloat(), 0.f);
}

}  // namespace
