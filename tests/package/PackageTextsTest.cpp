// Every text key the code writes out has an English text in the package, so that no screen shows a
// key for want of its text (the market files are held to the English one in the utility tests).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> englishKeys() {
    std::set<std::string> keys;
    std::istringstream in(readWhole(std::string(FARM_TEST_ASSETS) + "/common/Localized_en"));
    for (std::string line; std::getline(in, line);) {
        const size_t close = line.find("\" = \"");
        if (line.rfind("\"", 0) == 0 && close != std::string::npos) keys.insert(line.substr(1, close - 1));
    }
    return keys;
}

bool isKeyShaped(const std::string& literal) {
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
std::map<std::string, std::string> keysInCode(const fs::path& code) {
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

TEST(PackageTexts, EveryKeyTheCodeWritesOutHasAnEnglishText) {
    const std::set<std::string> english = englishKeys();
    ASSERT_GT(english.size(), 100u) << "cannot read the English texts of the package";
    const std::map<std::string, std::string> named = keysInCode(fs::path(FARM_SOURCE_DIR) / "Classes");
    ASSERT_GT(named.size(), 200u) << "the scan found too few keys to be reading the code";
    for (const auto& [key, file] : named)
        EXPECT_TRUE(english.count(key)) << "no text for \"" << key << "\" (named in " << file
                                        << "): add it to every assets/common/Localized_* file";
}

}  // namespace
