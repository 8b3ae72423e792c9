#include "Utility/ACSVParser.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace acsvparser {
namespace {

using Value = ACSVParser::TypeData::Value;

const ACSVParser::TypeData& emptyCell() {
    static const ACSVParser::TypeData cell;
    return cell;
}

ACSVParser::Type typeOfKeyword(const char* text, size_t length) {
    static const char* const keywords[] = {"bool", "wchar", "uint", "int", "float", "double", "string"};
    char word[8];
    if (length > sizeof word) return ACSVParser::TYPE_STRING;
    for (size_t i = 0; i < length; ++i)
        word[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    for (int t = 0; t <= ACSVParser::TYPE_STRING; ++t) {
        if (std::strlen(keywords[t]) == length && std::memcmp(word, keywords[t], length) == 0)
            return static_cast<ACSVParser::Type>(t);
    }
    return ACSVParser::TYPE_STRING;
}

// White space as the C library's number readers skip it.
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A decimal integer read as strtoll and strtoull read one: leading white space, an optional sign,
// the longest run of digits (at least one), the rest ignored. `tooBig` when the digits do not fit
// 64 bits, where those readers report a range error.
struct Integer {
    bool negative = false;
    bool tooBig = false;
    unsigned long long magnitude = 0;
};

bool readInteger(const char* s, size_t n, Integer& out) {
    size_t i = 0;
    while (i < n && isBlank(s[i])) ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) out.negative = s[i++] == '-';
    const size_t first = i;
    // Nineteen digits always fit 64 bits; only longer numbers need the checks.
    unsigned long long m = 0;
    for (const size_t safe = n - i < 19 ? n : i + 19; i < safe && s[i] >= '0' && s[i] <= '9'; ++i)
        m = m * 10 + static_cast<unsigned>(s[i] - '0');
    for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (out.tooBig) continue;
        out.tooBig = __builtin_mul_overflow(m, 10ULL, &m) ||
                     __builtin_add_overflow(m, static_cast<unsigned>(s[i] - '0'), &m);
    }
    out.magnitude = m;
    return i != first;
}

// strtod over a text followed by a NUL. Plain decimal numbers take the exact reader of <charconv>,
// which rounds as strtod does; hexadecimal, infinities, NaN and numbers beyond the range take strtod.
bool readDouble(const char* s, size_t n, double& out) {
    size_t i = 0;
    while (i < n && isBlank(s[i])) ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const bool digitFirst = i < n && s[i] >= '0' && s[i] <= '9';
    const bool pointFirst = i + 1 < n && s[i] == '.' && s[i + 1] >= '0' && s[i + 1] <= '9';
    const bool hex = digitFirst && s[i] == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X');
    if ((digitFirst || pointFirst) && !hex) {
        double d = 0;
        const std::from_chars_result read = std::from_chars(s + i, s + n, d, std::chars_format::general);
        if (read.ec == std::errc()) {
            out = negative ? -d : d;
            return true;
        }
    }
    char* end = nullptr;
    out = std::strtod(s, &end);
    return end != s;
}

// The conversion of one cell's text (followed by a NUL) to a column type; false when it does not read.
bool convertText(const char* s, size_t n, ACSVParser::Type type, Value& value) {
    Value v{};
    switch (type) {
        case ACSVParser::TYPE_BOOL: {
            if (n != 0) {
                Integer read;
                if (!readInteger(s, n, read) || read.tooBig || read.magnitude > 1 ||
                    (read.negative && read.magnitude == 1))
                    return false;
                v.b = read.magnitude == 1;
            } else {
                v.b = false;
            }
            break;
        }
        case ACSVParser::TYPE_WCHAR: {
            size_t pos = 0;
            while (pos < n && std::isspace(static_cast<unsigned char>(s[pos]))) ++pos;
            if (pos == n) return false;
            v.c = s[pos];
            break;
        }
        case ACSVParser::TYPE_UINT: {
            if (n != 0) {
                Integer read;
                if (!readInteger(s, n, read) || read.tooBig) return false;
                // strtoull negates a negative number in unsigned arithmetic.
                const unsigned long long u = read.negative ? 0 - read.magnitude : read.magnitude;
                if (u > UINT_MAX) return false;
                v.u = static_cast<unsigned int>(u);
            } else {
                v.u = 0;
            }
            break;
        }
        case ACSVParser::TYPE_INT: {
            if (n != 0) {
                Integer read;
                if (!readInteger(s, n, read) || read.tooBig) return false;
                const unsigned long long most =
                    read.negative ? 1ULL + INT_MAX : static_cast<unsigned long long>(INT_MAX);
                if (read.magnitude > most) return false;
                v.i = read.negative ? static_cast<int>(-static_cast<long long>(read.magnitude))
                                    : static_cast<int>(read.magnitude);
            } else {
                v.i = 0;
            }
            break;
        }
        case ACSVParser::TYPE_FLOAT:
        case ACSVParser::TYPE_DOUBLE: {
            double d = 0;
            if (n != 0 && !readDouble(s, n, d)) return false;
            if (type == ACSVParser::TYPE_FLOAT) {
                v.f = static_cast<float>(d);
            } else {
                v.d = d;
            }
            break;
        }
        case ACSVParser::TYPE_STRING:
            return true;
        default:
            return false;
    }
    value = v;
    return true;
}

}  // namespace

bool ACSVParser::TypeData::ProcessDataType(Type t) {
    if (!convertText(text.c_str(), text.size(), t, value)) return false;
    type = t;
    return true;
}

ACSVParser::ACSVParser()
    : separator(','),
      quote('"'),
      lineEnd('\n'),
      keepLineEndsInQuotes(true),
      errorCode(0),
      firstDataRow(0),
      headerRow(0),
      typeRow(0),
      hasHeaderRow(false),
      hasTypeRow(false) {}

void ACSVParser::SetHeaderRow(unsigned int row) {
    headerRow = row;
    hasHeaderRow = true;
    if (row >= firstDataRow) firstDataRow = row + 1;
}

void ACSVParser::SetTypeRow(unsigned int row) {
    typeRow = row;
    hasTypeRow = true;
    if (row >= firstDataRow) firstDataRow = row + 1;
}

bool ACSVParser::ParseFile(const std::string& path, Encoding encoding, bool flag) {
    (void)flag;
    errorCode = 0;
    eng::FileUtils& files = eng::FileUtils::getInstance();
    auto data = files.getFileData(files.fullPathForFilename(path), "r");
    if (encoding != ENCODING_ANSI) {
        errorCode = -3;
        return false;
    }
    if (!data || data->empty()) return parse("", 0);
    return parse(reinterpret_cast<const char*>(data->data()), data->size());
}

bool ACSVParser::ParseString(const std::string& text, Encoding encoding) {
    return ParseString(text, encoding, text.size());
}

bool ACSVParser::ParseString(const std::string& text, Encoding encoding, size_t length) {
    (void)encoding;
    return parse(text.data(), length < text.size() ? length : text.size());
}

bool ACSVParser::parse(const char* s, size_t length) {
    errorCode = 0;
    rowStarts.clear();
    cells.clear();
    copies.clear();
    ParseState state;
    // Each byte read gives at most one byte of cell text or one cell's NUL, the end one more; eight
    // bytes more let plain text be copied a word at a time.
    texts.reset(new char[length + 1 + 8]);
    char* const out = texts.get();
    // Room for cells of four bytes and rows of sixteen, which tables seldom go below; the pages of
    // what is not used are never touched.
    cells.reserve(length / 4 + 16);
    rowStarts.reserve(length / 16 + 16);
    size_t at = 0, field = 0;  // where the next byte of text goes, and where the field began
    // The cells of the data rows are converted as they are read, while their text is at hand: the
    // same cells in the same order as ProcessDataTypes would take them, up to the first failure.
    std::vector<Type> types;
    bool converting = hasTypeRow, typesRead = false, failed = false;
    auto storeCell = [&] {
        if (rowStarts.empty()) rowStarts.push_back(0);
        const size_t length = at - field;
        out[at++] = '\0';
        Cell& cell = cells.emplace_back();
        cell.offset = field;
        cell.value.raw = 0;
        cell.type = TYPE_STRING;
        cell.copy = 0;
        field = at;
        if (!converting || rowStarts.size() <= firstDataRow) return;
        if (!typesRead) {
            typesRead = true;
            for (size_t h = rowStarts[typeRow]; h < rowStarts[typeRow + 1]; ++h)
                types.push_back(typeOfKeyword(textOf(h), lengthOf(h)));
        }
        const size_t column = cells.size() - 1 - rowStarts.back();
        const Type t = column < types.size() ? types[column] : TYPE_STRING;
        if (t == TYPE_STRING) return;
        if (convertText(out + cell.offset, length, t, cell.value)) {
            cell.type = t;
        } else {
            converting = false;
            failed = true;
        }
    };
    // The characters that end a run of plain text, by byte and spread over a word.
    bool special[256] = {};
    const char specials[] = {'\r', quote, separator, lineEnd};
    for (char ch : specials) special[static_cast<unsigned char>(ch)] = true;
    constexpr unsigned long long kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
    // The high bit of each byte that is a special character; exact up to the first one.
    auto specialBits = [&](unsigned long long word) {
        unsigned long long found = 0;
        for (char ch : specials) {
            const unsigned long long x = word ^ (kOnes * static_cast<unsigned char>(ch));
            found |= (x - kOnes) & ~x & kHighs;
        }
        return found;
    };
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    constexpr bool kFirstByteLow = true;  // the lowest bits of a word read hold its first byte
#else
    constexpr bool kFirstByteLow = false;
#endif
    size_t i = 0;
    while (i < length) {
        // Eight bytes at a time: copied whole; what follows a special character is written over.
        bool atSpecial = false;
        while (i + 8 <= length) {
            unsigned long long word;
            std::memcpy(&word, s + i, 8);
            std::memcpy(out + at, &word, 8);
            const unsigned long long found = specialBits(word);
            if (!found) {
                i += 8;
                at += 8;
                continue;
            }
            if (kFirstByteLow) {
                const size_t plain = static_cast<size_t>(__builtin_ctzll(found)) / 8;
                i += plain;
                at += plain;
                atSpecial = true;
            }
            break;
        }
        if (!atSpecial) {
            while (i < length && !special[static_cast<unsigned char>(s[i])]) out[at++] = s[i++];
            if (i == length) break;
        }
        const char ch = s[i++];
        if (ch == '\r') continue;
        if (ch == quote) {
            // A quote that begins a field opens it even when a quote follows, so that a quoted
            // empty cell ("") is empty, as CSV writers mean it, and not one quote character.
            if (!state.inQuotes && at == field) {
                state.inQuotes = true;
            } else if (i < length && s[i] == quote) {
                out[at++] = quote;
                ++i;
            } else {
                state.inQuotes = !state.inQuotes;
            }
        } else if (ch == separator && !state.inQuotes) {
            storeCell();
        } else if (ch == lineEnd && !(state.inQuotes && keepLineEndsInQuotes)) {
            if (at != field) storeCell();
            rowStarts.push_back(cells.size());
        } else {
            out[at++] = ch;
        }
    }
    if (at != field) {
        const bool noRow = rowStarts.empty();
        storeCell();
        if (noRow) eng::log("Pos4 size %d", static_cast<int>(rowStarts.size()));
    }
    textsEnd = at;
    if (failed) {
        errorCode = -1;
        return false;
    }
    return true;
}

bool ACSVParser::dataRow(unsigned int row, size_t& first, size_t& end) const {
    const size_t index = static_cast<size_t>(firstDataRow) + row;
    if (index >= rowCount()) return false;
    first = rowStarts[index];
    end = rowEnd(index);
    return true;
}

ACSVParser::TypeData ACSVParser::makeData(size_t cell) const {
    TypeData data(std::string(textOf(cell), lengthOf(cell)));
    data.value = cells[cell].value;
    data.type = cells[cell].type;
    return data;
}

const ACSVParser::TypeData& ACSVParser::dataAt(size_t cell) const {
    const Cell& c = cells[cell];
    if (c.copy == 0) {
        copies.push_back(makeData(cell));
        const_cast<Cell&>(c).copy = static_cast<unsigned int>(copies.size());
    }
    return copies[c.copy - 1];
}

unsigned int ACSVParser::GetRowCount() const {
    if (rowStarts.empty() || rowCount() < firstDataRow) return 0;
    size_t count = rowCount() - firstDataRow;
    if (count > 0 && rowEnd(rowCount() - 1) == rowStarts.back()) --count;
    return static_cast<unsigned int>(count);
}

unsigned int ACSVParser::GetColumnCount(unsigned int row) const {
    size_t first = 0, end = 0;
    return dataRow(row, first, end) ? static_cast<unsigned int>(end - first) : 0;
}

const ACSVParser::TypeData& ACSVParser::GetContentAt(unsigned int row, unsigned int column) const {
    size_t first = 0, end = 0;
    if (!dataRow(row, first, end) || column >= end - first) return emptyCell();
    return dataAt(first + column);
}

ACSVParser::TypeData ACSVParser::GetContentForHeaderAt(const std::string& name, unsigned int row) const {
    size_t first = 0, end = 0;
    if (!hasHeaderRow || !dataRow(row, first, end) || headerRow >= rowCount()) return emptyCell();
    const size_t headerEnd = rowEnd(headerRow);
    for (size_t h = rowStarts[headerRow], c = 0; h < headerEnd; ++h, ++c) {
        if (lengthOf(h) == name.size() && std::memcmp(textOf(h), name.data(), name.size()) == 0)
            return c < end - first ? makeData(first + c) : emptyCell();
    }
    return emptyCell();
}

std::vector<std::string> ACSVParser::GetHeaderList() const {
    std::vector<std::string> names;
    if (!hasHeaderRow || rowCount() <= firstDataRow || headerRow >= rowCount()) return names;
    for (size_t h = rowStarts[headerRow]; h < rowEnd(headerRow); ++h)
        names.emplace_back(textOf(h), lengthOf(h));
    return names;
}

ACSVParser::Type ACSVParser::GetTypeAt(unsigned int row, unsigned int column) const {
    (void)row;
    if (!hasTypeRow || typeRow >= rowCount() || column >= rowEnd(typeRow) - rowStarts[typeRow])
        return TYPE_STRING;
    const size_t cell = rowStarts[typeRow] + column;
    return typeOfKeyword(textOf(cell), lengthOf(cell));
}

bool ACSVParser::ProcessDataTypes() {
    if (!hasTypeRow || typeRow >= rowCount()) return true;
    // The type row's keywords once; a column beyond them is text.
    std::vector<Type> types;
    for (size_t h = rowStarts[typeRow]; h < rowEnd(typeRow); ++h)
        types.push_back(typeOfKeyword(textOf(h), lengthOf(h)));
    const unsigned int count = GetRowCount();
    for (unsigned int r = 0; r < count; ++r) {
        const size_t row = firstDataRow + r, first = rowStarts[row], end = rowEnd(row);
        for (size_t cell = first; cell < end; ++cell) {
            const Type t = cell - first < types.size() ? types[cell - first] : TYPE_STRING;
            Cell& c = cells[cell];
            if (!convertText(textOf(cell), lengthOf(cell), t, c.value)) return false;
            c.type = t;
            if (c.copy != 0) {
                copies[c.copy - 1].value = c.value;
                copies[c.copy - 1].type = t;
            }
        }
    }
    return true;
}

ACSVParser::Encoding ACSVParser::GetEncoding(FILE* stream) const {
    if (!stream) return ENCODING_ANSI;
    long position = std::ftell(stream);
    unsigned char mark[3];
    size_t got = std::fread(mark, 1, sizeof mark, stream);
    (void)got;
    std::fseek(stream, position, SEEK_SET);
    return ENCODING_ANSI;
}

}  // namespace acsvparser
