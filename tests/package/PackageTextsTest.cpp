// Every text key the code writes out has an English text in the package, so that no screen shows a
// key for want of its text (the market files are held to the English one in the utility tests).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "CodeTexts.h"

namespace {

using packagetest::keysInCode;
using packagetest::readWhole;
namespace fs = std::filesystem;

std::set<std::string> englishKeys() {
    std::set<std::string> keys;
    std::istringstream in(readWhole(std::string(FARM_TEST_ASSETS) + "/common/Localized_en"));
    for (std::string line; std::getline(in, line);) {
        const size_t close = line.find("\" = \"");
        if (line.rfind("\"", 0) == 0 && close != std::string::npos) keys.insert(line.substr(1, close - 1));
    }
    return keys;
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
