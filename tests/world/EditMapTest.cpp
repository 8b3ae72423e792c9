// The map layout store: reading the layout table, key order, the writers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Game/EditMap.h"
#include "engine/eng.h"
#include "engine/io/FileUtils.h"

namespace {

// This reads the table through the "common" search path. The engine is reset before and after so
// that its state does not carry over from or into other tests.
TEST(EditMapTest, ReadsThePackageLayoutInKeyOrder) {
    eng::Engine::reset();
    eng::FileUtils::getInstance().setSearchPaths({"common"});
    EditMap layout;
    layout.start();
    std::vector<itemMap> items = layout.getItemList();
    ASSERT_FALSE(items.empty());
    // The comparison is strict, so it proves the order and also that no two items share a tile,
    // since equal coordinates give equal keys.
    for (size_t i = 1; i < items.size(); ++i) {
        EXPECT_LT(EditMap::getKey(items[i - 1].x, items[i - 1].y), EditMap::getKey(items[i].x, items[i].y));
    }
    bool temple = false;
    for (const itemMap& item : items) temple = temple || (item.type == 11 && item.typeId == "templeHouse");
    EXPECT_TRUE(temple);
    eng::Engine::reset();
}

// Keys compare character by character: '-' sorts before the digits and '1' before '2', so x runs
// -3, 10, 2 and not by value.
TEST(EditMapTest, KeysOrderAsTextAndTheWritersKeepThatOrder) {
    EditMap layout;
    layout.pushInBuffer({2, 7, 1, 1, 5, "mill"});
    layout.pushInBuffer({10, 5, 2, 2, 3, "coop"});
    layout.pushInBuffer({-3, 12, 1, 1, 2, "field"});
    layout.pushInBuffer({2, 7, 1, 1, 5, "bakery"});  // replaces
    EXPECT_EQ(EditMap::getKey(12, -3), "12_-3");
    std::vector<itemMap> items = layout.getItemList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].typeId, "field");   // "-3_12"
    EXPECT_EQ(items[1].typeId, "coop");    // "10_5"
    EXPECT_EQ(items[2].typeId, "bakery");  // "2_7"
    // The row order of the columns differs from the initializers above: {10, 5, 2, 2, 3, "coop"}
    // has the size before the type and comes out as 10,5,3,coop,2,2. The last row ends without a
    // newline.
    EXPECT_EQ(layout.toCsv(),
              "x,y,type,typeId,width,height\nint,int,int,string,int,int\n"
              "-3,12,2,field,1,1\n10,5,3,coop,2,2\n2,7,5,bakery,1,1");
    layout.clearItemOnBuffer(10, 5);
    EXPECT_EQ(layout.getItemList().size(), 2u);

    // These entries are separate from the items pushed above, which do not show up in the JSON.
    // Types come out sorted, 2 before 6, while entries of one type keep the order they were pushed
    // in.
    layout.pushIdToJson(6, "fence", 1, 2);
    layout.pushIdToJson(2, "field", 3, 4);
    layout.pushIdToJson(6, "bench \"x\"", 5, 6);
    layout.pushLandMapJson({"1", "4"});
    EXPECT_EQ(layout.toJson(),
              "{\"landOpen\":[1,4],\"model\":{\"2\":[{ \"x\":3,\"y\":4,\"typeId\":\"field\"}],"
              "\"6\":[{ \"x\":1,\"y\":2,\"typeId\":\"fence\"},{ \"x\":5,\"y\":6,\"typeId\":\"bench "
              "\\\"x\\\"\"}]}}");
    // Clearing drops the models but keeps the open lands.
    layout.clearBuffer();
    EXPECT_EQ(layout.toJson(), "{\"landOpen\":[1,4],\"model\":{}}");
}

// Reading the table settles a duplicate tile the opposite way from pushInBuffer, where the later
// item replaces the earlier one.
TEST(EditMapTest, TheFirstOfTwoRowsOnOneTileWinsAndAMissingFileGivesNoLayout) {
    eng::Engine::reset();
    const std::string dir = ::testing::TempDir() + "editmap_" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(dir + "config");
    {
        // The inner scope closes the stream, so the rows are on disk before start() reads them.
        std::ofstream out(dir + "config/editMapConfig.csv");
        out << "typeId,x,y,type,width,height\nstring,int,int,int,int,int\n"
               "first,3,4,11,2,2\nsecond,3,4,11,1,1\nother,-3,12,100,1,1\n";
    }
    eng::FileUtils::getInstance().setSearchPaths({dir});
    EditMap layout;
    layout.start();
    std::vector<itemMap> items = layout.getItemList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].typeId, "other");
    EXPECT_EQ(items[0].x, -3);
    EXPECT_EQ(items[1].typeId, "first");
    EXPECT_EQ(items[1].width, 2);

    std::filesystem::remove(dir + "config/editMapConfig.csv");
    // The same object is started again, so this also shows that start() drops the two items of the
    // earlier read.
    layout.start();  // a missing table reads as an empty one: no fixed objects, no crash
    EXPECT_TRUE(layout.getItemList().empty());
    std::filesystem::remove_all(dir);
    eng::FileUtils::getInstance().setSearchPaths({"common"});
    eng::Engine::reset();
}

}  // namespace
