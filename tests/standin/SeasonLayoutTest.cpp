// The season's map layout is the shipped one with the event figures added, so that a season run
// keeps every building of the farm where the shipped layout puts it.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

TEST(SeasonLayout, IsTheShippedLayoutWithTheReindeerAndTheHorseAdded) {
    const std::string assets = FARM_TEST_ASSETS;
    const std::vector<std::string> shipped = lines(assets + "/common/config/editMapConfig.csv");
    const std::vector<std::string> season = lines(assets + "/standin/season_layout.csv");
    ASSERT_GT(shipped.size(), 2u);
    ASSERT_GE(season.size(), shipped.size());
    EXPECT_EQ(std::vector<std::string>(season.begin(), season.begin() + shipped.size()), shipped);
    std::set<std::string> figures;
    for (size_t i = shipped.size(); i < season.size(); ++i) {
        const std::string& row = season[i];
        const size_t type = row.find(",11,");
        ASSERT_NE(type, std::string::npos) << row;
        figures.insert(row.substr(type + 4, row.find(',', type + 4) - type - 4));
    }
    EXPECT_EQ(figures, (std::set<std::string>{"bigReindeer", "smallReindeer", "tetHorse"}));
}

}  // namespace
