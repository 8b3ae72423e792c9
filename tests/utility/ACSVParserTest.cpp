/*
 * Checks how ACSVParser turns CSV text into rows of cells, converts the cells by a type row, and
 * reports what went wrong. Two table-driven suites cover splitting and conversion, one case struct
 * per row of the table, and the plain tests cover lookups, row counts, partial failures and files.
 * Header and type rows are set on the parser before parsing, since they decide which lines count
 * as data; row 0 in a lookup is then the first line after them. A failed conversion gives error -1
 * and a refused encoding -3, and in both cases the parser can still be asked for rows.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Utility/ACSVParser.h"

using acsvparser::ACSVParser;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every row as its cells' texts (no header or type row, so every row is a data row).
Rows rowsOf(const std::string& text) {
    ACSVParser parser;
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and does not
    // compile in a function returning Rows.
    EXPECT_TRUE(parser.ParseString(text, ACSVParser::ENCODING_ANSI));
    Rows rows;
    for (unsigned int r = 0; r < parser.GetRowCount(); ++r) {
        std::vector<std::string> cells;
        // The column count is asked for each row, since rows may differ in length: "a\n\nb" has a
        // middle row of no cells.
        for (unsigned int c = 0; c < parser.GetColumnCount(r); ++c)
            cells.push_back(parser.GetContentAt(r, c).text);
        rows.push_back(cells);
    }
    return rows;
}

struct SplitCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    std::string text;
    Rows rows;
};

class CsvSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CsvSplitting, CutsCellsAndRows) {
    EXPECT_EQ(rowsOf(GetParam().text), GetParam().rows);
}

// An empty last field is dropped whether it is bare or quoted, so "",x,"" gives two cells and not
// three, while empty fields before it are kept. Rows compared here can therefore be shorter than
// the number of separators suggests. An unclosed quote takes everything up to the end of the text,
// later separators and the final line end included.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvSplitting,
    ::testing::Values(SplitCase{"EmptyFieldInside", "a,,b", {{"a", "", "b"}}},
                      SplitCase{"EmptyFieldAtLineEndIsDropped", "a,b,\n", {{"a", "b"}}},
                      SplitCase{"QuotedSeparatorAndLineEnd", "x,\"p,q\nr\",y", {{"x", "p,q\nr", "y"}}},
                      SplitCase{"DoubledQuotesInsideQuotes", "\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
                      SplitCase{"DoubledQuoteOutsideQuotes", "a\"\"b", {{"a\"b"}}},
                      SplitCase{"TwoQuotesAloneAreAnEmptyCell", "\"\",x,\"\"", {{"", "x"}}},
                      SplitCase{"FourQuotesAloneAreOneQuote", "\"\"\"\",x", {{"\"", "x"}}},
                      SplitCase{"QuotedCellsOfACsvWriter",
                                "\"a\",\"\",\"b \"\"c\"\"\"\r\n\"\",\"1,2\",\"\"\r\n",
                                {{"a", "", "b \"c\""}, {"", "1,2"}}},
                      SplitCase{"CrLfLikeLf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
                      SplitCase{"CrInsideQuotesDisappears", "\"a\r\nb\"", {{"a\nb"}}},
                      SplitCase{"EmptyFirstLineMakesNoRow", "\na,b", {{"a", "b"}}},
                      SplitCase{"EmptyLineAfterFirstRowIsRowWithoutCells", "a\n\nb", {{"a"}, {}, {"b"}}},
                      SplitCase{"UnclosedQuoteKeepsTheRest", "a,\"b\nc,d\n", {{"a", "b\nc,d\n"}}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST(CsvReader, RowCountIgnoresTheEmptyLastRow) {
    for (const char* text : {"a,b\n1,2\n", "a,b\n1,2"}) {
        ACSVParser parser;
        parser.SetHeaderRow(0);
        ASSERT_TRUE(parser.ParseString(text, ACSVParser::ENCODING_ANSI));
        // Two lines less the header leave one data row; if the final line end opened another row,
        // the first text would give 2.
        EXPECT_EQ(parser.GetRowCount(), 1u) << text;
        EXPECT_EQ(parser.GetContentForHeaderAt("b", 0).text, "2");
    }
}

TEST(CsvReader, HeaderAndTypeRowsOnlyGiveNoDataButTheirNames) {
    ACSVParser parser;
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    ASSERT_TRUE(parser.ParseString("id,count\nstring,int\n", ACSVParser::ENCODING_ANSI));
    EXPECT_EQ(parser.GetRowCount(), 0u);
    EXPECT_EQ(parser.GetHeaderList(), (std::vector<std::string>{"id", "count"}));
}

TEST(CsvReader, LookupsOutsideTheTableGiveEmptyCells) {
    ACSVParser parser;
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    // The data row has three cells under four headers, so "extra" is a known name with no cell
    // behind it. The 4 under the second "n" can be reached by column index but not by name.
    ASSERT_TRUE(
        parser.ParseString("id,n,n,extra\nstring,int,int,int\nwheat,3,4\n", ACSVParser::ENCODING_ANSI));
    EXPECT_EQ(parser.GetContentForHeaderAt("n", 0).GetInt(), 3);   // first column of a repeated name
    EXPECT_EQ(parser.GetContentForHeaderAt("N", 0).text, "");      // case-sensitive
    EXPECT_EQ(parser.GetContentForHeaderAt("extra", 0).text, "");  // row too short
    EXPECT_EQ(parser.GetContentForHeaderAt("id", 5).text, "");     // no such row
    EXPECT_EQ(parser.GetContentAt(0, 9).text, "");
    EXPECT_EQ(parser.GetContentAt(0, 9).GetInt(), 0);
    // A cell outside the table looks like an empty string cell, so callers cannot tell it from a
    // real empty one by its content.
    EXPECT_EQ(parser.GetContentAt(7, 0).type, ACSVParser::TYPE_STRING);
    EXPECT_EQ(parser.GetColumnCount(7), 0u);
}

TEST(CsvReader, TypeKeywordsIgnoreCase) {
    ACSVParser parser;
    parser.SetTypeRow(0);
    ASSERT_TRUE(parser.ParseString("INT,Float,bool,whatever\n1,2.5,1,x\n", ACSVParser::ENCODING_ANSI));
    EXPECT_EQ(parser.GetTypeAt(0, 0), ACSVParser::TYPE_INT);
    EXPECT_EQ(parser.GetTypeAt(0, 1), ACSVParser::TYPE_FLOAT);
    EXPECT_EQ(parser.GetTypeAt(0, 2), ACSVParser::TYPE_BOOL);
    // An unknown keyword falls back to string, the same answer as for a column past the end of the
    // type row.
    EXPECT_EQ(parser.GetTypeAt(0, 3), ACSVParser::TYPE_STRING);
    EXPECT_EQ(parser.GetTypeAt(0, 9), ACSVParser::TYPE_STRING);
    EXPECT_EQ(parser.GetContentAt(0, 0).GetInt(), 1);
    EXPECT_FLOAT_EQ(parser.GetContentAt(0, 1).GetFloat(), 2.5f);
    EXPECT_TRUE(parser.GetContentAt(0, 2).GetBool());
}

struct ConversionCase {
    const char* name;
    const char* type;
    std::string cell;
    bool parses;
};

class CsvConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(CsvConversion, ParsesOrFailsTheWholeTable) {
    const ConversionCase& c = GetParam();
    ACSVParser parser;
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    // For the cell "abc" of type int this builds "v,tail", "int,int" and "abc,1". The tail column
    // keeps the tested cell from being the last of its row, where an empty one would be dropped
    // instead of converted.
    std::string text = std::string("v,tail\n") + c.type + ",int\n" + c.cell + ",1\n";
    EXPECT_EQ(parser.ParseString(text, ACSVParser::ENCODING_ANSI), c.parses);
    EXPECT_EQ(parser.GetErrorCode(), c.parses ? 0 : -1);
    EXPECT_EQ(parser.GetRowCount(), 1u);  // the rows stay either way
}

// An empty cell passes for int, bool and float but not for wchar, and a cell of blanks is not the
// same as an empty one: " " fails as int. Trailing letters after digits are tolerated, but a value
// past the 32-bit range fails: 2147483648 is one above the largest int.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvConversion,
    ::testing::Values(
        ConversionCase{"IntLeadingBlankAndTail", "int", " 12abc", true},
        ConversionCase{"IntWord", "int", "abc", false}, ConversionCase{"IntEmpty", "int", "", true},
        ConversionCase{"IntBlankOnly", "int", " ", false},
        ConversionCase{"IntTooLarge", "int", "2147483648", false},
        ConversionCase{"IntLowest", "int", "-2147483648", true},
        ConversionCase{"UintNegative", "uint", "-1", false}, ConversionCase{"BoolEmpty", "bool", "", true},
        ConversionCase{"BoolOne", "bool", "1", true}, ConversionCase{"BoolTwo", "bool", "2", false},
        ConversionCase{"BoolWord", "bool", "true", false}, ConversionCase{"WcharEmpty", "wchar", "", false},
        ConversionCase{"WcharBlank", "wchar", "  ", false},
        ConversionCase{"WcharLetter", "wchar", " x", true}, ConversionCase{"FloatEmpty", "float", "", true},
        ConversionCase{"DoubleWord", "double", "x1", false},
        ConversionCase{"StringAnything", "string", "12abc", true}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

TEST(CsvReader, ConvertedValues) {
    ACSVParser parser;
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    ASSERT_TRUE(parser.ParseString("a,b,c,d,e\nint,wchar,double,int,bool\n 12abc, q,0.25,,0\n",
                                   ACSVParser::ENCODING_ANSI));
    EXPECT_EQ(parser.GetContentAt(0, 0).GetInt(), 12);
    EXPECT_EQ(parser.GetContentAt(0, 0).type, ACSVParser::TYPE_INT);
    // The original text survives conversion, leading blank and tail included, next to the number
    // 12 taken from it.
    EXPECT_EQ(parser.GetContentAt(0, 0).GetString(), " 12abc");
    EXPECT_EQ(parser.GetContentAt(0, 1).value.c, 'q');
    EXPECT_DOUBLE_EQ(parser.GetContentAt(0, 2).value.d, 0.25);
    // The empty cell between two separators converts to 0, so a missing number and a written 0
    // read alike.
    EXPECT_EQ(parser.GetContentAt(0, 3).GetInt(), 0);
    EXPECT_FALSE(parser.GetContentAt(0, 4).GetBool());
}

TEST(CsvReader, FailedConversionKeepsEarlierValuesAndLaterCellsAsText) {
    ACSVParser parser;
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    // Conversion runs row by row and stops at the first bad cell: 5 is converted, x fails, and 6
    // and 7 are never reached. That is why the 7 below is still a string although it would be a
    // valid int.
    EXPECT_FALSE(parser.ParseString("a,b\nint,int\n5,x\n6,7\n", ACSVParser::ENCODING_ANSI));
    EXPECT_EQ(parser.GetContentAt(0, 0).type, ACSVParser::TYPE_INT);
    EXPECT_EQ(parser.GetContentAt(0, 0).GetInt(), 5);
    EXPECT_EQ(parser.GetContentAt(1, 1).type, ACSVParser::TYPE_STRING);
    EXPECT_EQ(parser.GetContentAt(1, 1).text, "7");
}

TEST(CsvReader, ParseStringWithLengthReadsOnlyThatMuch) {
    ACSVParser parser;
    // The first four characters are "ab,c", so the second cell ends in the middle.
    ASSERT_TRUE(parser.ParseString("ab,cd", ACSVParser::ENCODING_ANSI, 4));
    EXPECT_EQ(parser.GetContentAt(0, 1).text, "c");
    ASSERT_TRUE(parser.ParseString("ab", ACSVParser::ENCODING_ANSI, 100));  // bounded by the text
    EXPECT_EQ(parser.GetContentAt(0, 0).text, "ab");
}

TEST(CsvReader, ParseFileRefusesOtherEncodingsAndReadsMissingFilesAsEmpty) {
    std::string path = ::testing::TempDir() + "csv_reader_test.csv";
    {
        // Binary mode writes the line ends exactly as given on every platform, and the enclosing
        // block closes the stream so that the text is on disk before it is parsed.
        std::ofstream out(path, std::ios::binary);
        out << "id,n\nstring,int\nwheat,3\n";
    }
    ACSVParser parser;
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    ASSERT_TRUE(parser.ParseFile(path, ACSVParser::ENCODING_ANSI, true));
    EXPECT_EQ(parser.GetContentForHeaderAt("n", 0).GetInt(), 3);

    // The refusal comes before the stored table is touched, so the parser still holds the row read
    // above.
    EXPECT_FALSE(parser.ParseFile(path, ACSVParser::ENCODING_UTF16LE, true));
    EXPECT_EQ(parser.GetErrorCode(), -3);
    EXPECT_EQ(parser.GetRowCount(), 1u);  // the earlier parse stays

    // Success does not prove that the file exists: a missing one parses as empty text and replaces
    // the earlier table, leaving 0 rows. A caller that needs the data has to check the row count.
    EXPECT_TRUE(parser.ParseFile(path + ".missing", ACSVParser::ENCODING_ANSI, true));
    EXPECT_EQ(parser.GetRowCount(), 0u);
    std::remove(path.c_str());
}

}  // namespace
