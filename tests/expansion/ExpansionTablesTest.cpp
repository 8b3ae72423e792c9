// The part and link tables: runs of rows into parts, the required items, first row of a name or key
// winning, the link table written back into the writable folder, and tables that cannot be read.
#include <sstream>

#include "ExpansionFixture.h"
#include "engine/io/FileUtils.h"

namespace {

using eng::Point;

// Binary mode keeps the line ends as they are on disk, so the comparisons below are byte for byte.
// A path that cannot be opened gives an empty string instead of an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ExpansionTablesTest : public ExpansionTest {};

// A row with a name in its first cell starts a part and carries its count and gold; rows with that
// cell empty add further corners to it. The last run is named "1" again with count 9 and gold 9,
// so if it overwrote the first part, countNeed and goldNeed would show it.
TEST_F(ExpansionTablesTest, RowsRunIntoPartsUntilTheNextName) {
    useParts(
        "1,2,500,0,0,tool_a\n"
        ",,,0,4,tool_b\n"
        ",,,4,4,tool_c\n"
        ",,,4,0,tool_d\n"
        "2,7,900,8,0,\n"
        ",,,8,2,\n"
        ",,,10,2,\n"
        ",,,10,0,\n"
        "1,9,9,20,20,\n"
        ",,,20,21,\n"
        ",,,21,21,\n");
    ASSERT_EQ(mgr->getParts().size(), 2u);
    const PartExpansion* first = mgr->getPartData("1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->vertices, (std::vector<Point>{{0, 0}, {0, 4}, {4, 4}, {4, 0}}));
    // The outline spans 0 to 4 on both axes and so holds the tiles 0 to 3 each way, 4 x 4 = 16.
    // Part "2" spans x 8 to 10 and y 0 to 2, which gives 2 x 2 = 4.
    EXPECT_EQ(first->tiles.size(), 16u);
    EXPECT_EQ(first->countNeed, 2) << "a later part of the same name is dropped";
    EXPECT_EQ(first->goldNeed, 500);
    EXPECT_EQ(mgr->getPartData("2")->tiles.size(), 4u);
    EXPECT_EQ(mgr->getPartData("3"), nullptr);
    // Only the first three rows name the required items.
    EXPECT_EQ(mgr->getRequiredItems(), (std::vector<std::string>{"tool_a", "tool_b", "tool_c"}));
    // Part "2" names no item in its own rows and still asks for all three: the item list is shared
    // between the parts, and the part supplies just the count, here 7.
    EXPECT_EQ(mgr->getRequireToExpandLand("2"),
              (std::map<std::string, int>{{"tool_a", 7}, {"tool_b", 7}, {"tool_c", 7}}));
    EXPECT_EQ(mgr->getGoldRequireToExpandLand("2"), 900);
    // An unknown name costs nothing rather than failing, so a zero cost does not prove that a part
    // exists; getPartData() returning null does tell.
    EXPECT_TRUE(mgr->getRequireToExpandLand("nope").empty());
    EXPECT_EQ(mgr->getGoldRequireToExpandLand("nope"), 0);
}

TEST_F(ExpansionTablesTest, RepeatedItemsAndBrokenOutlinesAreTamed) {
    // tool_b stands in the first and third row of a part with count 4. It must come out once with
    // 4, not summed to 8.
    useParts(
        "1,4,0,0,0,tool_b\n"
        ",,,0,2,tool_a\n"
        ",,,2,2,tool_b\n"
        ",,,2,0,\n"
        "2,1,1,0,0,\n"
        ",,,0,100000,\n"
        ",,,1,100000,\n");
    // A repeated id keeps one entry; the map is by item id.
    EXPECT_EQ(mgr->getRequireToExpandLand("1"), (std::map<std::string, int>{{"tool_a", 4}, {"tool_b", 4}}));
    EXPECT_EQ(mgr->getPartData("2"), nullptr) << "a corner far outside the map drops its part";
}

TEST_F(ExpansionTablesTest, LinkRowsGoByDirectionAndAreWrittenBackInKeyOrder) {
    // The cells are link type, x, y and direction. The first two rows share the corner 5,1 but go
    // into different maps, so both stay; the third repeats the vertical key and its type 9 is
    // dropped.
    useLinks(
        "3,5,1,1\n"
        "2,5,1,0\n"
        "9,5,1,1\n"
        "0,-2,0,1\n"
        "4,7,-3,0\n");
    const auto& vertical = mgr->getLinks(true);
    const auto& horizontal = mgr->getLinks(false);
    ASSERT_EQ(vertical.size(), 2u);
    ASSERT_EQ(horizontal.size(), 2u);
    EXPECT_EQ(vertical.at(ExpansionMgr::tileKey(5, 1)).linkType, 3) << "the first row of a key wins";
    EXPECT_EQ(horizontal.at(ExpansionMgr::tileKey(5, 1)).linkType, 2);

    const std::string path = eng::FileUtils::getInstance().getWritablePath() + ExpansionMgr::kLinkCopy;
    mgr->saveLinkData();
    const std::string written = readFile(path);
    // Two header lines come first, then the vertical rows, then the horizontal ones, with no line
    // end after the last. Key order is not order of x: 7,-3 is written before 5,1.
    EXPECT_EQ(written,
              "link_type,x,y,isVertical\nint,int,int,int\n"
              "0,-2,0,1\n3,5,1,1\n"
              "4,7,-3,0\n2,5,1,0");
    // What was written reads back into the same rows.
    mgr->loadBoundData(path);
    EXPECT_EQ(mgr->getLinks(true).size(), 2u);
    EXPECT_EQ(mgr->getLinks(false).at(ExpansionMgr::tileKey(7, -3)).linkType, 4);
}

TEST_F(ExpansionTablesTest, TheShippedTablesAreReadAndThePackageFileIsLeftAlone) {
    const std::string shipped = std::string(FARM_TEST_ASSETS) + "/common/config/ext/link.csv";
    const std::string before = readFile(shipped);
    // An empty table takes the place of the parts first, so the two parts counted below can only
    // come from loadData().
    useParts("");
    mgr->loadData();
    EXPECT_EQ(readFile(shipped), before);
    ASSERT_EQ(mgr->getParts().size(), 2u);
    EXPECT_EQ(mgr->getRequiredItems(),
              (std::vector<std::string>{"tool_land_deed", "tool_marker_stake", "tool_mallet"}));
    EXPECT_EQ(mgr->getPartData("1")->tiles.size(), 40u * 8u);
    EXPECT_EQ(mgr->getPartData("2")->tiles.size(), 8u * 48u);
    EXPECT_EQ(mgr->getLinks(true).size(), 1u);
    EXPECT_EQ(mgr->getLinks(false).size(), 1u);
}

// The shipped tables as a standard CSV writer saves them: every cell quoted, empty ones too, and
// CR LF line ends. They must give the same land as the files they came from.
TEST_F(ExpansionTablesTest, TablesSavedWithEveryCellQuotedGiveTheSameLand) {
    auto requote = [](const std::string& name) {
        std::istringstream in(readFile(std::string(FARM_TEST_ASSETS) + "/common/config/ext/" + name));
        std::string line, out;
        while (std::getline(in, line)) {
            std::string cell;
            std::istringstream cells(line);
            bool first = true;
            while (std::getline(cells, cell, ',')) {
                out += (first ? "\"" : ",\"") + cell + "\"";
                first = false;
            }
            // getline() yields no cell after a trailing comma, so "a,b," gives two cells and the
            // empty third one has to be added here. Without it the row would lose its last column.
            if (!line.empty() && line.back() == ',') out += ",\"\"";
            out += "\r\n";
        }
        return writeTable("quoted_" + name, out);
    };
    const std::string parts = requote("part.csv"), links = requote("link.csv");
    // The continuation rows are what makes this test worth running: a quoted empty name must still
    // mean "same part as above". If it were taken for a name, the two parts below would not come
    // out.
    ASSERT_NE(readFile(parts).find(",\"\","), std::string::npos) << "the part table has empty cells";
    mgr->loadPartData(parts);
    mgr->loadBoundData(links);
    ASSERT_EQ(mgr->getParts().size(), 2u);
    EXPECT_EQ(mgr->getRequiredItems(),
              (std::vector<std::string>{"tool_land_deed", "tool_marker_stake", "tool_mallet"}));
    EXPECT_EQ(mgr->getPartData("1")->tiles.size(), 40u * 8u);
    EXPECT_EQ(mgr->getPartData("2")->tiles.size(), 8u * 48u);
    EXPECT_EQ(mgr->getGoldRequireToExpandLand("2"), 2000);
    EXPECT_EQ(mgr->getLinks(true).size(), 1u);
    EXPECT_EQ(mgr->getLinks(false).size(), 1u);
}

TEST_F(ExpansionTablesTest, TablesThatCannotBeReadLockNothing) {
    mgr->loadPartData("no/such/part.csv");
    mgr->loadBoundData("no/such/link.csv");
    EXPECT_TRUE(mgr->getParts().empty());
    EXPECT_TRUE(mgr->getRequiredItems().empty());
    // An empty opened list locks every known part, so nothing being locked here shows that no part
    // was left from an earlier table.
    mgr->processDataOpened({});
    EXPECT_TRUE(mgr->getLockedParts().empty());
    EXPECT_TRUE(lockedTiles().empty());
}

}  // namespace
