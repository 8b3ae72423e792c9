#pragma once
// The text keys the game's code writes out: literals shaped like the package's keys.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace packagetest {

namespace fs = std::filesystem;

inline std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool isKeyShaped(const std::string& literal) {
    static const char* const prefixes[] = {"text_",   "txt_",   "title_",   "tittle_",   "Text_",
                                           "TEXT_",   "TITLE_", "tooltip_", "tool_tip_", "string_",
                                           "Detail_", "NAME_",  "BTN_",     "btn_"};
    const bool prefixed = std::any_of(std::begin(prefixes), std::end(prefixes),
                                      [&](const char* p) { return literal.rfind(p, 0) == 0; });
    return prefixed && std::isalnum(static_cast<unsigned char>(literal.back())) &&
           std::all_of(literal.begin(), literal.end(),
                       [](char c) { return c == '_' || std::isalnum(static_cast<unsigned char>(c)); });
}

// Literals shaped like the package's text keys; a key the code builds ("text_role_guild_" + n) ends in
// "_" and is left out, and so is a column name handed to a table reader (cellText(row, "title_tut")).
inline std::map<std::string, std::string> keysInCode(const fs::path& code) {
    std::map<std::string, std::string> found;  // key -> file
    for (const auto& entry : fs::recursive_directory_iterator(code)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::istringstream in(readWhole(entry.path()));
        for (std::string line; std::getline(in, line);) {
            for (size_t open = line.find('"'); open != std::string::npos;) {
                const size_t close = line.find('"', open + 1);
                if (close == std::string::npos) break;
                const std::string literal = line.substr(open + 1, close - open - 1);
                const std::string before = line.substr(0, open);
                const bool column = (before.find("cellText(") != std::string::npos ||
                                     before.find("memberText(") != std::string::npos) &&
                                    before.find_last_not_of(' ') == before.rfind(',');
                if (isKeyShaped(literal) && !column)
                    found.emplace(literal, fs::relative(entry.path(), code).string());
                open = line.find('"', close + 1);
            }
        }
    }
    return found;
}

}  // namespace packagetest
