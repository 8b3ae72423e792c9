// The CSV reader against a plain reader kept here, written from the table format as it stands: one
// character at a time into the field, rows of cells, every data cell converted afterwards with the C
// library's number readers. Over the package's tables, the fuzz corpus, generated texts full of
// quotes, separators and line ends, and generated typed tables of awkward numbers, both must answer
// every question the same: result, error code, rows, cells, texts, types, values and headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Utility/ACSVParser.h"

using acsvparser::ACSVParser;

namespace {

// The defaults describe a cell that was never converted, and also the answer expected for a cell
// outside the table: empty text, string type, raw 0.
struct PlainCell {
    std::string text;
    ACSVParser::Type type = ACSVParser::TYPE_STRING;
    unsigned long long raw = 0;
};

// Which rows are the header and type rows; -1 for none.
struct Layout {
    int header = -1;
    int types = -1;
};

// Holds all rows of the text, header and type rows included. Data rows are counted from
// firstDataRow, so data row 0 of layout {0, 1} is rows[2].
struct PlainTable {
    bool result = true;
    int errorCode = 0;
    unsigned firstDataRow = 0;
    Layout layout;
    std::vector<std::vector<PlainCell>> rows;

    // A line end opens a new row, so a text that ends with one leaves an empty last row, which is
    // not counted. With the header in row 0, "h\n1\n" gives three rows, two behind the header, and
    // a count of 1. Blank lines further up do count. The first test keeps the unsigned subtraction
    // from wrapping when the text ends before the data starts.
    unsigned rowCount() const {
        if (rows.empty() || rows.size() < firstDataRow) return 0;
        size_t count = rows.size() - firstDataRow;
        if (count > 0 && rows.back().empty()) --count;
        return static_cast<unsigned>(count);
    }
    // Unlike rowCount, this still reaches the empty last row; null means there is no row at all.
    const std::vector<PlainCell>* dataRow(unsigned r) const {
        const size_t at = static_cast<size_t>(firstDataRow) + r;
        return at < rows.size() ? &rows[at] : nullptr;
    }
};

// The keywords must stand in the order of the enum, because the index is cast to the type. Case is
// ignored, blanks are not trimmed, and an unknown word means string.
ACSVParser::Type plainKeyword(std::string word) {
    for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const char* const keywords[] = {"bool", "wchar", "uint", "int", "float", "double", "string"};
    for (int t = 0; t <= ACSVParser::TYPE_STRING; ++t)
        if (word == keywords[t]) return static_cast<ACSVParser::Type>(t);
    return ACSVParser::TYPE_STRING;
}

// Writes the cell only when the conversion succeeds; on false it keeps its string type and raw 0.
// A string column leaves the cell as it is and succeeds.
bool plainConvert(PlainCell& cell, ACSVParser::Type type) {
    // Cells are compared by raw, yet a case below writes just one member, so the union must not
    // start out uninitialised.
    ACSVParser::TypeData::Value v{};
    const char* begin = cell.text.c_str();
    char* end = nullptr;
    switch (type) {
        case ACSVParser::TYPE_BOOL:
        case ACSVParser::TYPE_INT: {
            long long n = 0;
            if (!cell.text.empty()) {
                // strtoll sets errno on overflow but never clears it, so an old ERANGE would
                // refuse a good number.
                errno = 0;
                n = std::strtoll(begin, &end, 10);
                // Only a cell without any leading number fails; what follows the digits is
                // ignored, so " 12abc" reads as 12. An empty cell never gets here and counts as 0.
                if (end == begin || errno == ERANGE) return false;
            }
            if (type == ACSVParser::TYPE_BOOL) {
                if (n != 0 && n != 1) return false;
                v.b = n == 1;
            } else {
                // 2147483648 fits a long long and passes the reading above, so the int range needs
                // its own test.
                if (n < INT_MIN || n > INT_MAX) return false;
                v.i = static_cast<int>(n);
            }
            break;
        }
        case ACSVParser::TYPE_UINT: {
            unsigned long long n = 0;
            if (!cell.text.empty()) {
                errno = 0;
                n = std::strtoull(begin, &end, 10);
                // strtoull takes a minus sign and wraps: "-1" becomes 18446744073709551615 and is
                // refused, while "-18446744073709551615" becomes 1 and is accepted.
                if (end == begin || errno == ERANGE || n > UINT_MAX) return false;
            }
            v.u = static_cast<unsigned>(n);
            break;
        }
        case ACSVParser::TYPE_WCHAR: {
            // Takes the first character that is not white space, so "\t7" gives '7'. An empty or
            // blank cell fails here, unlike in the number columns.
            size_t pos = 0;
            while (pos < cell.text.size() && std::isspace(static_cast<unsigned char>(cell.text[pos]))) ++pos;
            if (pos == cell.text.size()) return false;
            v.c = cell.text[pos];
            break;
        }
        case ACSVParser::TYPE_FLOAT:
        case ACSVParser::TYPE_DOUBLE: {
            double d = 0;
            if (!cell.text.empty()) {
                // Range errors are not looked at: "1e400" is accepted as infinity.
                d = std::strtod(begin, &end);
                if (end == begin) return false;
            }
            if (type == ACSVParser::TYPE_FLOAT) {
                // The float is rounded from the double, not read from the text.
                // "1.00000005960464477550" first becomes exactly halfway between two floats and
                // then rounds to 1, where a direct reading would give the next float up.
                v.f = static_cast<float>(d);
            } else {
                v.d = d;
            }
            break;
        }
        default:
            return true;
    }
    cell.raw = v.raw;
    cell.type = type;
    return true;
}

PlainTable plainParse(const std::string& text, Layout layout) {
    PlainTable table;
    table.layout = layout;
    // Data starts below the lower of the two special rows, whichever that is: header 2 and types 0
    // give firstDataRow 3.
    if (layout.header >= 0)
        table.firstDataRow = std::max(table.firstDataRow, static_cast<unsigned>(layout.header) + 1);
    if (layout.types >= 0)
        table.firstDataRow = std::max(table.firstDataRow, static_cast<unsigned>(layout.types) + 1);
    auto& rows = table.rows;
    std::string field;
    bool inQuotes = false;
    // The first row is made only when a cell needs it, so an empty text has no rows.
    auto store = [&] {
        if (rows.empty()) rows.emplace_back();
        rows.back().push_back(PlainCell{field});
        field.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // Dropped everywhere, inside quotes too, so CR LF and LF texts give the same cells.
        if (ch == '\r') continue;
        if (ch == '"') {
            if (!inQuotes && field.empty()) {
                inQuotes = true;  // a field's first quote opens it, even before a second one
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                // Two quotes give one and the second is skipped. In """2""" the first quote opens
                // the field, each following pair adds a quote, and the last one closes it, leaving
                // "2" with its quotes. The pair also counts outside quotes once the field has
                // text.
                field += '"';
                ++i;
            } else {
                // A single quote in the middle of a field switches quoting as well, so separators
                // behind it become text until the next one.
                inQuotes = !inQuotes;
            }
        } else if (ch == ',' && !inQuotes) {
            // A comma stores even an empty field, but the line end below stores only a filled one:
            // "a,," gives two cells and "a," gives one.
            store();
        } else if (ch == '\n' && !inQuotes) {
            if (!field.empty()) store();
            // When nothing is stored yet, this line end opens row 0 itself, so "\na" is a single
            // row holding a.
            rows.emplace_back();
        } else {
            field += ch;
        }
    }
    // The last line may lack its line end; its field would be lost without this.
    if (!field.empty()) store();
    if (layout.types >= 0 && static_cast<size_t>(layout.types) < rows.size()) {
        const auto& typeRow = rows[layout.types];
        // Stops at the first cell that does not convert. Cells before it keep their converted
        // values and the rest stay strings, and expectSame compares that half-converted state too.
        for (unsigned r = 0; r < table.rowCount(); ++r) {
            for (PlainCell& cell : rows[table.firstDataRow + r]) {
                // The column number comes from the cell's place in its row; a cell beyond the end
                // of the type row is treated as a string.
                const size_t c = &cell - rows[table.firstDataRow + r].data();
                const ACSVParser::Type t =
                    c < typeRow.size() ? plainKeyword(typeRow[c].text) : ACSVParser::TYPE_STRING;
                if (!plainConvert(cell, t)) {
                    table.result = false;
                    table.errorCode = -1;
                    return table;
                }
            }
        }
    }
    return table;
}

// Makes a text fit for a failure message: at most 200 bytes, with anything outside printable ASCII
// in hex. The bytes are unsigned so that 0xe9 prints as \xe9 and not as a negative number.
std::string shown(const std::string& text) {
    std::ostringstream out;
    for (unsigned char ch : text.substr(0, 200)) {
        if (ch >= 32 && ch < 127) {
            out << ch;
        } else {
            out << "\\x" << std::hex << static_cast<int>(ch) << std::dec;
        }
    }
    return out.str();
}

// Compares every answer of a reader that has parsed (ParseString or ParseFile gave `result`).
void expectSame(const ACSVParser& reader, bool result, const PlainTable& plain, const std::string& what) {
    SCOPED_TRACE(what);
    // A failed ASSERT leaves only this function, which is why the generating loops ask
    // HasFatalFailure after each text.
    ASSERT_EQ(result, plain.result);
    ASSERT_EQ(reader.GetErrorCode(), plain.errorCode);
    const unsigned rows = plain.rowCount();
    ASSERT_EQ(reader.GetRowCount(), rows);
    std::vector<std::string> headers;
    // Headers are expected only when some row follows the header and type rows, even an empty one.
    // With the header in row 0, "a,b" alone gives an empty list, but "a,b\n" gives both names.
    if (plain.layout.header >= 0 && plain.rows.size() > plain.firstDataRow &&
        static_cast<size_t>(plain.layout.header) < plain.rows.size()) {
        for (const PlainCell& cell : plain.rows[plain.layout.header]) headers.push_back(cell.text);
    }
    ASSERT_EQ(reader.GetHeaderList(), headers);
    // Runs one past the last row, and the column loop one past the last cell, so the answers
    // outside the table are compared as well.
    for (unsigned r = 0; r <= rows; ++r) {
        const std::vector<PlainCell>* row = plain.dataRow(r);
        const unsigned columns = row ? static_cast<unsigned>(row->size()) : 0;
        ASSERT_EQ(reader.GetColumnCount(r), columns) << "row " << r;
        for (unsigned c = 0; c <= columns; ++c) {
            const ACSVParser::TypeData& cell = reader.GetContentAt(r, c);
            const PlainCell expected = c < columns ? (*row)[c] : PlainCell{};
            ASSERT_EQ(cell.text, expected.text) << "row " << r << " cell " << c;
            ASSERT_EQ(cell.type, expected.type) << "row " << r << " cell " << c;
            ASSERT_EQ(cell.value.raw, expected.raw)
                << "row " << r << " cell " << c << " text " << shown(expected.text);
            // The expected type comes from the type row alone, so it holds for columns the data
            // row lacks and for cells whose conversion failed.
            ACSVParser::Type type = ACSVParser::TYPE_STRING;
            if (plain.layout.types >= 0 && static_cast<size_t>(plain.layout.types) < plain.rows.size() &&
                c < plain.rows[plain.layout.types].size())
                type = plainKeyword(plain.rows[plain.layout.types][c].text);
            ASSERT_EQ(reader.GetTypeAt(r, c), type) << "column " << c;
        }
        std::vector<std::string> names = headers;
        // A name expected in no header has to give an empty default cell.
        names.push_back("no such column");
        for (const std::string& name : names) {
            const ACSVParser::TypeData got = reader.GetContentForHeaderAt(name, r);
            PlainCell expected;
            if (plain.layout.header >= 0 && row &&
                static_cast<size_t>(plain.layout.header) < plain.rows.size()) {
                const auto& header = plain.rows[plain.layout.header];
                for (size_t c = 0; c < header.size(); ++c) {
                    if (header[c].text != name) continue;
                    if (c < row->size()) expected = (*row)[c];
                    // The first column of that name decides, even when the row is too short to
                    // have it; a later column with the same name is not tried.
                    break;
                }
            }
            ASSERT_EQ(got.text, expected.text) << "header " << name << " row " << r;
            ASSERT_EQ(got.type, expected.type) << "header " << name << " row " << r;
            ASSERT_EQ(got.value.raw, expected.raw) << "header " << name << " row " << r;
        }
    }
}

void compareText(const std::string& text, Layout layout, const std::string& what) {
    ACSVParser reader;
    // The setters take unsigned numbers, so -1 must not be passed on; a row that is absent is
    // simply not set.
    if (layout.header >= 0) reader.SetHeaderRow(static_cast<unsigned>(layout.header));
    if (layout.types >= 0) reader.SetTypeRow(static_cast<unsigned>(layout.types));
    const bool result = reader.ParseString(text, ACSVParser::ENCODING_ANSI);
    const PlainTable plain = plainParse(text, layout);
    expectSame(reader, result, plain, what + ": " + shown(text));
    // Converting again gives the same answer and changes no cell, handed out or not.
    if (reader.GetRowCount() > 0) (void)reader.GetContentAt(0, 0);
    // The reader goes in by reference and its second conversion runs before the comparison starts,
    // so the checks see the state it left.
    expectSame(reader, reader.ProcessDataTypes(), plain, what + " converted again: " + shown(text));
}

// Binary mode keeps carriage returns and zero bytes as they are in the file. An empty file gives
// an empty text.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Each pair is header row, then type row. {2, 0} puts the header below the types and leaves row 1
// to neither. The quoting test picks one with n % 5, so that number must follow the length of this
// list.
const Layout kLayouts[] = {{-1, -1}, {0, 1}, {0, -1}, {-1, 0}, {2, 0}};

TEST(CsvReaderDifferential, PackageTablesAsTheirReadersReadThem) {
    int tables = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FARM_TEST_ASSETS)) {
        if (entry.path().extension() != ".csv") continue;
        ++tables;
        ACSVParser reader;
        reader.SetHeaderRow(0);
        reader.SetTypeRow(1);
        const bool result = reader.ParseFile(entry.path().string(), ACSVParser::ENCODING_ANSI, true);
        expectSame(reader, result, plainParse(readBytes(entry.path()), {0, 1}), entry.path().string());
        for (const Layout& layout : kLayouts)
            compareText(readBytes(entry.path()), layout, entry.path().string());
    }
    // Guards against a wrong folder, where the loop would find nothing and the test would pass
    // without comparing anything.
    EXPECT_GT(tables, 20);
}

TEST(CsvReaderDifferential, FuzzCorpus) {
    int files = 0;
    for (const char* folder : {"csv_reader", "tables_csv"}) {
        const std::filesystem::path corpus =
            std::filesystem::path(FARM_SOURCE_DIR) / "fuzz" / "corpus" / folder;
        for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
            ++files;
            for (const Layout& layout : kLayouts)
                compareText(readBytes(entry.path()), layout, entry.path().string());
        }
    }
    EXPECT_GT(files, 0);
}

TEST(CsvReaderDifferential, GeneratedQuotingCases) {
    // Mostly the characters that steer the reader, long plain runs now and then, a NUL, a high byte.
    const std::string alphabet = std::string(",,\"\"\"\n\n\r ab1-.x") + std::string(1, '\0') + "\xe9";
    // The seed is fixed, so the text number in a failure message leads back to the same text on
    // the next run.
    std::mt19937 rng(77);
    for (int n = 0; n < 6000; ++n) {
        std::string text;
        const size_t length = rng() % 48;
        while (text.size() < length) {
            if (rng() % 16 == 0) {
                // About one step in sixteen adds a run of 1 to 20 equal letters, which may carry
                // the text past the chosen length.
                text += std::string(1 + rng() % 20, static_cast<char>('k' + rng() % 3));
            } else {
                text += alphabet[rng() % alphabet.size()];
            }
        }
        compareText(text, kLayouts[n % 5], "text " + std::to_string(n));
        if (HasFatalFailure()) return;
    }
}

// Besides the seven keywords there are other spellings in capitals and words that are no type,
// which must fall back to string.
const std::vector<std::string>& typeKeywords() {
    static const std::vector<std::string> keywords = {"bool",   "wchar",  "uint",   "int",   "float",
                                                      "double", "string", "INT",    "Float", "Bool",
                                                      "text",   "",       "integer"};
    return keywords;
}

// Mostly values on either side of a limit, such as 4294967295 and 4294967296, and number forms
// that stop halfway, such as "1e+". The entries with quotes are already written as CSV: within a
// table "1,5" is one cell, but converted on its own it keeps its quotes.
const std::vector<std::string>& awkwardCells() {
    static const std::vector<std::string> cells = {
        "",
        " ",
        "0",
        "1",
        "2",
        "-1",
        "-0",
        "+1",
        "+-1",
        "01",
        " 12abc",
        "abc",
        "\t7",
        "\v8",
        "\f 9",
        "2147483647",
        "2147483648",
        "-2147483648",
        "-2147483649",
        "4294967295",
        "4294967296",
        "-18446744073709551615",
        "18446744073709551615",
        "18446744073709551616",
        "99999999999999999999999",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "0000000000000000000000000012",
        "0.5",
        ".5",
        "5.",
        ".",
        "-.5e-3",
        "1e",
        "1e+",
        "1e5x",
        "0x1p3",
        "0x10",
        "0X1A",
        "1e400",
        "-1e400",
        "1e-400",
        "4.9e-324",
        "2.4703282292062328e-324",
        "2.2250738585072011e-308",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "3.4028235677973366e38",
        "1.00000005960464477550",
        "0.1000000000000000055511151231257827021181583404541015625",
        "123456789012345678901234567890.5",
        "inf",
        "-Infinity",
        "nan",
        "NaN(12)",
        "infinite",
        "\"1,5\"",
        "\"\"\"2\"\"\"",
        "\xa0 5",
        "\xe9",
        "x y"};
    return cells;
}

TEST(CsvReaderDifferential, GeneratedTypedTablesOfAwkwardNumbers) {
    const std::vector<std::string>& keywords = typeKeywords();
    const std::vector<std::string>& cells = awkwardCells();
    std::mt19937 rng(4242);
    for (int n = 0; n < 3000; ++n) {
        const size_t columns = 1 + rng() % 5;
        std::string text;
        // Names repeat after three columns, so five columns are col0, col1, col2, col0, col1 and
        // the lookup by header meets duplicates.
        for (size_t c = 0; c < columns; ++c)
            text += (c ? "," : "") + std::string("col") + std::to_string(c % 3);
        text += "\n";
        for (size_t c = 0; c < columns; ++c) text += (c ? "," : "") + keywords[rng() % keywords.size()];
        text += "\n";
        const size_t rows = rng() % 6;
        for (size_t r = 0; r < rows; ++r) {
            // Rows a cell short or long of the type row now and then.
            const size_t width = columns + (rng() % 5 == 0 ? 1 : 0) - (rng() % 5 == 0 && columns > 1 ? 1 : 0);
            for (size_t c = 0; c < width; ++c) text += (c ? "," : "") + cells[rng() % cells.size()];
            // Only the last row may go without a line end, and both kinds of line end mix within
            // one table.
            if (r + 1 < rows || rng() % 2) text += rng() % 3 ? "\n" : "\r\n";
        }
        compareText(text, {0, 1}, "table " + std::to_string(n));
        if (HasFatalFailure()) return;
    }
    // A cell on its own converts as the reader converts it.
    for (const std::string& text : cells) {
        // Goes one past the last type: the reader must refuse a number that names no type.
        // plainConvert would accept it as a string, so it is not asked.
        for (int t = 0; t <= ACSVParser::TYPE_STRING + 1; ++t) {
            const auto type = static_cast<ACSVParser::Type>(t);
            ACSVParser::TypeData cell(text);
            PlainCell plain{text};
            const bool converts = t <= ACSVParser::TYPE_STRING && plainConvert(plain, type);
            EXPECT_EQ(cell.ProcessDataType(type), converts) << shown(text) << " as " << t;
            EXPECT_EQ(cell.type, plain.type) << shown(text) << " as " << t;
            EXPECT_EQ(cell.value.raw, plain.raw) << shown(text) << " as " << t;
        }
    }
}

// A cell as a standard CSV writer writes it: always quoted, its quotes doubled.
std::string quoted(const std::string& text) {
    // For example, a"b becomes "a""b".
    std::string out = "\"";
    for (char ch : text) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return out + "\"";
}

// Tables of every column type written by a standard CSV writer (every cell quoted, CR LF line ends):
// each cell reads back as the text written, so it converts as that text written plain does, an
// empty quoted cell as an empty cell.
TEST(CsvReaderDifferential, TablesOfAStandardWriterReadAsTheirTexts) {
    const std::vector<std::string>& keywords = typeKeywords();
    // A copy, because the texts added below, with a comma or a line break, make one cell only when
    // quoted and do not belong in the shared list.
    std::vector<std::string> cells = awkwardCells();
    for (const char* text : {"\"", "a\"\"b", "x,y", "two\nlines", ""}) cells.push_back(text);
    std::mt19937 rng(9191);
    for (int n = 0; n < 3000; ++n) {
        const size_t columns = 1 + rng() % 5;
        // Rows 0 and 1 are the header and the types, so data row r is table[r + 2].
        std::vector<std::vector<std::string>> table(2);
        for (size_t c = 0; c < columns; ++c) {
            table[0].push_back("col" + std::to_string(c));
            // Every keyword in turn now and then, so that each type meets an empty quoted cell.
            table[1].push_back(n % 4 == 0 ? keywords[(n / 4 + c) % keywords.size()]
                                          : keywords[rng() % keywords.size()]);
        }
        const size_t rows = 1 + rng() % 4;
        for (size_t r = 0; r < rows; ++r) {
            table.emplace_back();
            for (size_t c = 0; c < columns; ++c)
                table.back().push_back(rng() % 3 == 0 ? std::string() : cells[rng() % cells.size()]);
        }
        std::string quotedText, plainText;
        bool plainWritable = true;
        for (const auto& row : table) {
            for (size_t c = 0; c < row.size(); ++c) {
                quotedText += (c ? "," : "") + quoted(row[c]);
                plainText += (c ? "," : "") + row[c];
                // The unquoted twin is usable only if no cell holds a comma, a quote or a line
                // feed; one such cell rules out the whole table.
                plainWritable = plainWritable && row[c].find_first_of(",\"\n") == std::string::npos;
            }
            quotedText += "\r\n";
            plainText += "\n";
        }
        compareText(quotedText, {0, 1}, "quoted table " + std::to_string(n));
        if (HasFatalFailure()) return;

        // From here the reader is held against the texts that were written, not against
        // plainParse, so a mistake shared by both readers would still show.
        ACSVParser reader;
        reader.SetHeaderRow(0);
        reader.SetTypeRow(1);
        const bool result = reader.ParseString(quotedText, ACSVParser::ENCODING_ANSI);
        ASSERT_EQ(reader.GetRowCount(), rows) << shown(quotedText);
        for (unsigned r = 0; r < rows; ++r) {
            const auto& written = table[r + 2];
            // As with a plain table, an empty cell at the end of a line is not stored.
            const size_t stored = written.back().empty() ? written.size() - 1 : written.size();
            // Just one empty cell is dropped per line: a row of x and two empty cells stores two.
            ASSERT_EQ(reader.GetColumnCount(r), stored) << shown(quotedText);
            for (unsigned c = 0; c < stored; ++c)
                ASSERT_EQ(reader.GetContentAt(r, c).text, written[c]) << shown(quotedText);
        }
        if (!plainWritable) continue;
        ACSVParser plain;
        plain.SetHeaderRow(0);
        plain.SetTypeRow(1);
        // Both spellings must succeed or fail together; types and values are compared only when
        // they succeed.
        ASSERT_EQ(plain.ParseString(plainText, ACSVParser::ENCODING_ANSI), result) << shown(quotedText);
        for (unsigned r = 0; result && r < rows; ++r) {
            for (unsigned c = 0; c < plain.GetColumnCount(r); ++c) {
                ASSERT_EQ(reader.GetContentAt(r, c).type, plain.GetContentAt(r, c).type) << shown(quotedText);
                ASSERT_EQ(reader.GetContentAt(r, c).value.raw, plain.GetContentAt(r, c).value.raw)
                    << shown(quotedText);
            }
        }
    }
}

// Cells handed out by reference stay put while more are asked for, and a second parse starts afresh.
TEST(CsvReaderDifferential, CellsHandedOutStayValid) {
    ACSVParser reader;
    reader.SetHeaderRow(0);
    reader.SetTypeRow(1);
    std::string text = "id,n\nstring,int\n";
    // Enough rows that a store of handed-out cells which moved while growing would leave the first
    // reference dangling.
    for (int i = 0; i < 500; ++i) text += "item" + std::to_string(i) + "," + std::to_string(i) + "\n";
    ASSERT_TRUE(reader.ParseString(text, ACSVParser::ENCODING_ANSI));
    const ACSVParser::TypeData& first = reader.GetContentAt(0, 0);
    const ACSVParser::TypeData& again = reader.GetContentAt(0, 0);
    EXPECT_EQ(&first, &again);
    for (unsigned r = 0; r < reader.GetRowCount(); ++r)
        EXPECT_EQ(reader.GetContentAt(r, 1).GetInt(), static_cast<int>(r));
    // Read through the reference taken before the 500 other requests.
    EXPECT_EQ(first.text, "item0");
    EXPECT_EQ(reader.GetContentAt(499, 0).text, "item499");
    // The second text is shorter, so rows left over from the first would show in the count. The
    // old reference is not used after this.
    ASSERT_TRUE(reader.ParseString("id,n\nstring,int\nother,7\n", ACSVParser::ENCODING_ANSI));
    EXPECT_EQ(reader.GetContentAt(0, 0).text, "other");
    EXPECT_EQ(reader.GetContentAt(0, 1).GetInt(), 7);
    EXPECT_EQ(reader.GetRowCount(), 1u);
}

}  // namespace
