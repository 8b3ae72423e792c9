// Any bytes as a CSV table with header and type rows: parsing and every lookup stay in bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Utility/ACSVParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    acsvparser::ACSVParser parser;
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    parser.ParseString(text, acsvparser::ACSVParser::ENCODING_ANSI);
    std::vector<std::string> headers = parser.GetHeaderList();
    unsigned int rows = parser.GetRowCount();
    for (unsigned int r = 0; r <= rows; ++r) {
        for (unsigned int c = 0; c <= parser.GetColumnCount(r); ++c) {
            const acsvparser::ACSVParser::TypeData& cell = parser.GetContentAt(r, c);
            (void)cell.GetInt();
            (void)parser.GetTypeAt(r, c);
        }
        for (const std::string& h : headers) (void)parser.GetContentForHeaderAt(h, r).GetString();
    }
    return 0;
}
