#pragma once
// One game data table in memory: row key (the first column's text) to that row's other cells, each
// by column name. Cells stay text; queries convert them when they read them.
#include <map>
#include <string>

using ConfigRow = std::map<std::string, std::string>;
using ConfigTable = std::map<std::string, ConfigRow>;

// Lookups that never insert and never throw: a missing row or cell reads as absent, "" or 0.
const ConfigRow* findRow(const ConfigTable& table, const std::string& key);
std::string cellText(const ConfigRow* row, const std::string& column);
// The decimal value of a cell text: leading blanks, optional sign, digits; 0 when there are none.
// Values beyond the int range are clamped.
int textToInt(const std::string& text);
int cellInt(const ConfigRow* row, const std::string& column);
