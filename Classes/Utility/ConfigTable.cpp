/*
 * Reads table cells so that absence passes down the chain: a null row gives an empty text, which
 * converts to 0.
 */
#include "Utility/ConfigTable.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

const ConfigRow* findRow(const ConfigTable& table, const std::string& key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

std::string cellText(const ConfigRow* row, const std::string& column) {
    if (!row) return std::string();
    auto it = row->find(column);
    return it == row->end() ? std::string() : it->second;
}

int textToInt(const std::string& text) {
    errno = 0;
    // strtoll saturates at the long long limits, so overlong digit strings still reach the clamps:
    // "3000000000" gives INT_MAX.
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int cellInt(const ConfigRow* row, const std::string& column) {
    return textToInt(cellText(row, column));
}
