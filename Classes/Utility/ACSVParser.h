#pragma once
// Reader of the app package's CSV tables: rows of cells, an optional header row naming the columns
// and an optional type row whose keywords convert every data cell when the text is parsed.
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace acsvparser {

class ACSVParser {
  public:
    enum Type {
        TYPE_BOOL = 0,
        TYPE_WCHAR = 1,
        TYPE_UINT = 2,
        TYPE_INT = 3,
        TYPE_FLOAT = 4,
        TYPE_DOUBLE = 5,
        TYPE_STRING = 6
    };

    // Every encoding is read one byte per character; only ENCODING_ANSI is accepted by ParseFile.
    enum Encoding { ENCODING_ANSI = 0, ENCODING_UTF16LE = 1, ENCODING_UTF16BE = 2 };

    class TypeData {
      public:
        TypeData() = default;
        explicit TypeData(std::string t) : text(std::move(t)) {}

        // Converts the text to `type`; false (and the cell left as it was) when it does not read.
        bool ProcessDataType(Type type);

        // The stored value as that type; no conversion happens here.
        std::string GetString() const { return text; }
        int GetInt() const { return value.i; }
        float GetFloat() const { return value.f; }
        bool GetBool() const { return value.b; }

        union Value {
            bool b;
            char c;
            unsigned int u;
            int i;
            float f;
            double d;
            unsigned long long raw;
        } value{};
        Type type = TYPE_STRING;
        std::string text;
    };

    struct ParseState {
        bool inQuotes = false;
    };

    ACSVParser();

    void SetHeaderRow(unsigned int row);
    void SetTypeRow(unsigned int row);

    // Reads the whole file found through the resource search paths. `flag` has no effect.
    bool ParseFile(const std::string& path, Encoding encoding, bool flag);
    bool ParseString(const std::string& text, Encoding encoding);
    bool ParseString(const std::string& text, Encoding encoding, size_t length);

    unsigned int GetRowCount() const;
    unsigned int GetColumnCount(unsigned int row) const;
    // A position without a cell answers an empty string cell.
    const TypeData& GetContentAt(unsigned int row, unsigned int column) const;
    TypeData GetContentForHeaderAt(const std::string& name, unsigned int row) const;
    std::vector<std::string> GetHeaderList() const;
    Type GetTypeAt(unsigned int row, unsigned int column) const;
    bool ProcessDataTypes();

    Encoding GetEncoding(FILE* stream) const;
    static unsigned int GetEncodingByteSize(Encoding encoding) { return 1; }
    void ResetState() { errorCode = 0; }
    int GetErrorCode() const { return errorCode; }

  private:
    // A cell as read: its text lives in `texts`, where every cell's text is followed by a NUL and the
    // next cell's text; a TypeData of it is made only when a caller asks for one.
    struct Cell {
        size_t offset;
        TypeData::Value value;
        Type type;
        unsigned int copy;  // 1 + its index in `copies` once GetContentAt handed it out, else 0
    };

    bool parse(const char* text, size_t length);
    // The cells of a data row, [first, end); false when there is no such row.
    bool dataRow(unsigned int row, size_t& first, size_t& end) const;
    size_t rowCount() const { return rowStarts.size(); }
    size_t rowEnd(size_t row) const { return row + 1 < rowStarts.size() ? rowStarts[row + 1] : cells.size(); }
    const char* textOf(size_t cell) const { return texts.get() + cells[cell].offset; }
    size_t lengthOf(size_t cell) const {
        return (cell + 1 < cells.size() ? cells[cell + 1].offset : textsEnd) - cells[cell].offset - 1;
    }
    TypeData makeData(size_t cell) const;
    // The cell (of a row that exists) as a TypeData that lives as long as the parse.
    const TypeData& dataAt(size_t cell) const;

    char separator;
    char quote;
    char lineEnd;
    bool keepLineEndsInQuotes;
    int errorCode;
    unsigned int firstDataRow;
    unsigned int headerRow;
    unsigned int typeRow;
    bool hasHeaderRow;
    bool hasTypeRow;
    // The rows: the index of each row's first cell in `cells`, in text order.
    std::vector<size_t> rowStarts;
    std::vector<Cell> cells;
    std::unique_ptr<char[]> texts;
    size_t textsEnd = 0;
    mutable std::deque<TypeData> copies;
};

}  // namespace acsvparser
