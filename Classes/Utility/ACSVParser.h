#pragma once
// Reader of the app package's CSV tables: rows of cells, an optional header row naming the columns
// and an optional type row whose keywords convert every data cell when the text is parsed.
#include <cstdio>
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
    using Row = std::vector<TypeData>;

    void storeField(std::string& field);
    const Row* dataRow(unsigned int row) const;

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
    std::vector<Row> rows;
};

}  // namespace acsvparser
