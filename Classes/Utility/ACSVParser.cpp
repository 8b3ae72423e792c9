#include "Utility/ACSVParser.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace acsvparser {
namespace {

const ACSVParser::TypeData& emptyCell() {
    static const ACSVParser::TypeData cell;
    return cell;
}

ACSVParser::Type typeOfKeyword(std::string word) {
    for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    static const char* const keywords[] = {"bool", "wchar", "uint", "int", "float", "double", "string"};
    for (int t = 0; t <= ACSVParser::TYPE_STRING; ++t) {
        if (word == keywords[t]) return static_cast<ACSVParser::Type>(t);
    }
    return ACSVParser::TYPE_STRING;
}

// strtol-style readers: skip leading white space, read the longest number, ignore the rest.
bool readLong(const std::string& text, long long& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(begin, &end, 10);
    return end != begin && errno != ERANGE;
}

bool readUnsigned(const std::string& text, unsigned long long& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    out = std::strtoull(begin, &end, 10);
    return end != begin && errno != ERANGE;
}

bool readDouble(const std::string& text, double& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    out = std::strtod(begin, &end);
    return end != begin;
}

}  // namespace

bool ACSVParser::TypeData::ProcessDataType(Type t) {
    Value v{};
    switch (t) {
        case TYPE_BOOL: {
            long long n = 0;
            if (!text.empty()) {
                if (!readLong(text, n) || (n != 0 && n != 1)) return false;
            }
            v.b = n == 1;
            break;
        }
        case TYPE_WCHAR: {
            size_t pos = 0;
            while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
            if (pos == text.size()) return false;
            v.c = text[pos];
            break;
        }
        case TYPE_UINT: {
            unsigned long long n = 0;
            if (!text.empty() && (!readUnsigned(text, n) || n > UINT_MAX)) return false;
            v.u = static_cast<unsigned int>(n);
            break;
        }
        case TYPE_INT: {
            long long n = 0;
            if (!text.empty() && (!readLong(text, n) || n < INT_MIN || n > INT_MAX)) return false;
            v.i = static_cast<int>(n);
            break;
        }
        case TYPE_FLOAT:
        case TYPE_DOUBLE: {
            double d = 0;
            if (!text.empty() && !readDouble(text, d)) return false;
            if (t == TYPE_FLOAT) {
                v.f = static_cast<float>(d);
            } else {
                v.d = d;
            }
            break;
        }
        case TYPE_STRING:
            break;
        default:
            return false;
    }
    if (t != TYPE_STRING) value = v;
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
    errorCode = 0;
    eng::FileUtils& files = eng::FileUtils::getInstance();
    std::string bytes;
    if (auto data = files.getFileData(files.fullPathForFilename(path), "r"))
        bytes.assign(data->begin(), data->end());
    if (encoding != ENCODING_ANSI) {
        errorCode = -3;
        return false;
    }
    return ParseString(bytes, ENCODING_ANSI, bytes.size());
}

bool ACSVParser::ParseString(const std::string& text, Encoding encoding) {
    return ParseString(text, encoding, text.size());
}

void ACSVParser::storeField(std::string& field) {
    if (rows.empty()) rows.emplace_back();
    rows.back().emplace_back(field);
    field.clear();
}

bool ACSVParser::ParseString(const std::string& text, Encoding encoding, size_t length) {
    errorCode = 0;
    rows.clear();
    ParseState state;
    if (length > text.size()) length = text.size();
    const char* s = text.data();
    // Characters that end a run of plain text; everything else is copied to the field in bulk.
    bool special[256] = {};
    for (char ch : {'\r', quote, separator, lineEnd}) special[static_cast<unsigned char>(ch)] = true;
    std::string field;
    for (size_t i = 0; i < length; ++i) {
        size_t run = i;
        while (run < length && !special[static_cast<unsigned char>(s[run])]) ++run;
        if (run > i) {
            field.append(s + i, run - i);
            i = run - 1;
            continue;
        }
        char ch = s[i];
        if (ch == '\r') continue;
        if (ch == quote) {
            if (i + 1 < length && s[i + 1] == quote) {
                field += quote;
                ++i;
            } else {
                state.inQuotes = !state.inQuotes;
            }
        } else if (ch == separator && !state.inQuotes) {
            storeField(field);
        } else if (ch == lineEnd && !(state.inQuotes && keepLineEndsInQuotes)) {
            if (!field.empty()) storeField(field);
            rows.emplace_back();
        } else {
            field += ch;
        }
    }
    if (!field.empty()) {
        bool noRow = rows.empty();
        storeField(field);
        if (noRow) eng::log("Pos4 size %d", static_cast<int>(rows.size()));
    }
    if (hasTypeRow && !ProcessDataTypes()) {
        errorCode = -1;
        return false;
    }
    return true;
}

const ACSVParser::Row* ACSVParser::dataRow(unsigned int row) const {
    size_t index = static_cast<size_t>(firstDataRow) + row;
    return index < rows.size() ? &rows[index] : nullptr;
}

unsigned int ACSVParser::GetRowCount() const {
    if (rows.empty() || rows.size() < firstDataRow) return 0;
    size_t count = rows.size() - firstDataRow;
    if (count > 0 && rows.back().empty()) --count;
    return static_cast<unsigned int>(count);
}

unsigned int ACSVParser::GetColumnCount(unsigned int row) const {
    const Row* r = dataRow(row);
    return r ? static_cast<unsigned int>(r->size()) : 0;
}

const ACSVParser::TypeData& ACSVParser::GetContentAt(unsigned int row, unsigned int column) const {
    const Row* r = dataRow(row);
    if (!r || column >= r->size()) return emptyCell();
    return (*r)[column];
}

ACSVParser::TypeData ACSVParser::GetContentForHeaderAt(const std::string& name, unsigned int row) const {
    const Row* r = dataRow(row);
    if (!hasHeaderRow || !r || headerRow >= rows.size()) return emptyCell();
    const Row& header = rows[headerRow];
    for (size_t c = 0; c < header.size(); ++c) {
        if (header[c].text == name) return c < r->size() ? (*r)[c] : emptyCell();
    }
    return emptyCell();
}

std::vector<std::string> ACSVParser::GetHeaderList() const {
    std::vector<std::string> names;
    if (!hasHeaderRow || rows.size() <= firstDataRow || headerRow >= rows.size()) return names;
    for (const TypeData& cell : rows[headerRow]) names.push_back(cell.text);
    return names;
}

ACSVParser::Type ACSVParser::GetTypeAt(unsigned int row, unsigned int column) const {
    if (!hasTypeRow || typeRow >= rows.size() || column >= rows[typeRow].size()) return TYPE_STRING;
    return typeOfKeyword(rows[typeRow][column].text);
}

bool ACSVParser::ProcessDataTypes() {
    if (!hasTypeRow || typeRow >= rows.size()) return true;
    std::vector<Type> types;
    for (const TypeData& cell : rows[typeRow]) types.push_back(typeOfKeyword(cell.text));
    unsigned int count = GetRowCount();
    for (unsigned int r = 0; r < count; ++r) {
        Row& cells = rows[firstDataRow + r];
        for (size_t c = 0; c < cells.size(); ++c) {
            Type t = c < types.size() ? types[c] : TYPE_STRING;
            if (!cells[c].ProcessDataType(t)) return false;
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
