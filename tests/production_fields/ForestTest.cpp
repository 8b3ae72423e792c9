// Forest items: the item table, the tap selection, clearing with the tool from the warehouse (and after
// buying it), the clearing request 7002 as the server receives it, and the way into the object pool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FieldsFixture.h"
#include "Game/ObjectPoolMgr.h"
#include "Game/Production/Forest.h"
#include "Game/Production/net/SendClearMapItem.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "engine/io/FileUtils.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Each test works on items placed near the middle of the screen with a server id, and the socket
// is already connected, so a clearing request can be read back byte by byte.
class ForestTest : public FieldsFixture {
  protected:
    // The table is read again for each test because Forest::listForestConfig is static, and the
    // table test below leaves its own single row in it.
    void SetUp() override {
        FieldsFixture::SetUp();
        Forest::loadConfig();
        connectToServer();
    }

    // A forest item placed near the middle of the screen, with a server id.
    Forest* item(const std::string& kind, int autoId, float dx = 0) {
        const eng::Point at = centreTile();
        auto* f = dynamic_cast<Forest*>(place(12, kind, at.x + dx, at.y, 2, 2));
        // A kind that cannot be placed gives null here, so a test that may meet one asserts the
        // pointer before using it.
        if (f) {
            f->setAutoId(autoId);
            f->idle();
        }
        return f;
    }
    void stockTool(const std::string& tool, int count) { dataMgr->addItemInventory(tool, count, false); }
    int ware(const std::string& tool) { return dataMgr->getInventory()->getNumWare(tool); }
};

TEST_F(ForestTest, TableKeepsTheFirstRowOfAnId) {
    // The process id in the folder name keeps test processes that run at the same time from
    // writing the same table.
    const std::string dir = ::testing::TempDir() + "forest_table_" + std::to_string(::getpid());
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/config'").c_str()), 0);
    // The two rows share an id and differ in every other column, so a value taken from the second
    // row shows. The temporary stream closes at the end of the statement, which puts the file on
    // disk before loadConfig reads it.
    std::ofstream(dir + "/config/mapItemConfig.csv")
        << "id,width,height,tool,exp,groupAnimation,tapSound,collectSound\n"
        << "string,int,int,string,int,string,string,string\n"
        << "forest_tree,3,2,tool_saw,7,forest_tree,tap_a,cut_a\n"
        << "forest_tree,1,1,tool_axe,99,forest_stone,tap_b,cut_b\n";
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::vector<std::string> paths = files.getSearchPaths();
    std::vector<std::string> first = paths;
    // The folder goes in front of the normal paths so that its table is found before the game's
    // own.
    first.insert(first.begin(), dir);
    files.setSearchPaths(first);
    Forest::loadConfig();
    // The paths are put back before the first assertion, since a failing ASSERT leaves the test at
    // once and would keep the folder in the list for later tests.
    files.setSearchPaths(paths);
    // One entry also shows that loading replaces the table: SetUp had already filled it with the
    // game's rows.
    ASSERT_EQ(Forest::listForestConfig.size(), 1u);
    const ForestConfig& row = Forest::listForestConfig.at("forest_tree");
    EXPECT_EQ(row.width, 3);
    EXPECT_EQ(row.height, 2);
    EXPECT_EQ(row.tool, "tool_saw");
    EXPECT_EQ(row.exp, 7);
    EXPECT_EQ(row.groupAnimation, "forest_tree");
    EXPECT_EQ(row.tapSound, "tap_a");
    EXPECT_EQ(row.collectSound, "cut_a");
}

TEST_F(ForestTest, ItemTakesItsRowAndStandsIdle) {
    // An id without a row yields no model at all, not one with default values.
    EXPECT_EQ(world->createModel(ModelKind::Forest, "forest_unknown"), nullptr);
    Forest* f = item("forest_stone", 601);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getArea(), eng::Size(2, 2));
    EXPECT_EQ(f->getForestConfig().tool, "tool_dynamite");
    EXPECT_EQ(f->getCollectState(), 0);
    EXPECT_FALSE(f->canMoveByControl());
    EXPECT_EQ(movementOf(f), "idle");
}

TEST_F(ForestTest, TapSelectsAndTheItemReturnsToIdle) {
    Forest* f = item("forest_tree", 601);
    f->doSelected(nullptr);
    EXPECT_EQ(f->getCollectState(), 1);
    EXPECT_EQ(movementOf(f), "select");
    EXPECT_EQ(played("sound/farm_click_dirt"), 1);
    frame();
    f->doSelected(nullptr);  // again during the selection: sound and movement once more
    EXPECT_EQ(played("sound/farm_click_dirt"), 2);
    EXPECT_EQ(movementOf(f), "select");
    ASSERT_TRUE(framesUntil([&] { return f->getCollectState() == 0; }));
    EXPECT_EQ(movementOf(f), "idle");
}

TEST_F(ForestTest, ClearingTakesOneToolGivesTheExperienceAndTellsTheServer) {
    stockTool("tool_axe", 2);
    Forest* f = item("forest_tree", 601);
    const int exp = dataMgr->getMyInfo()->getExp();
    f->collect(0);
    EXPECT_EQ(f->getCollectState(), 2);
    EXPECT_EQ(movementOf(f), "collect");
    EXPECT_EQ(ware("tool_axe"), 1);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 5);
    EXPECT_EQ(played("sound/farm_anicultural.mp3"), 1);

    // State 2 guards both calls: without it the second clearing would take the last axe.
    f->collect(0);           // a second clearing while the first runs
    f->doSelected(nullptr);  // and a tap: neither sound nor movement
    EXPECT_EQ(ware("tool_axe"), 1);
    EXPECT_EQ(played("sound/farm_click_dirt"), 0);
    EXPECT_EQ(movementOf(f), "collect");
    // The id travels as four bytes, highest first: 601 is 0x0259, hence 0, 0, 2, 0x59. The last
    // byte is 0 because the axe came from the warehouse.
    EXPECT_EQ(bodies(cmd::kClearMapItem, 1), (std::vector<Bytes>{{0, 0, 2, 0x59, 0}}));

    ASSERT_TRUE(framesUntil([&] { return !f->isVisible(); }));
    EXPECT_TRUE(world->getModels().end() ==
                std::find(world->getModels().begin(), world->getModels().end(), f));
    // The item leaves the world but is kept by the pool, so the pointer may still be used here.
    EXPECT_TRUE(objectPoolMgr->contains(f));
    EXPECT_EQ(world->getModelByPosLogic(f->getPosLogic(), false), nullptr);
}

TEST_F(ForestTest, MissingToolIsBoughtAndTheClearingIsMarkedBought) {
    Forest* f = item("forest_stone", 602);
    f->collect(0);
    EXPECT_EQ(f->getCollectState(), 0);
    EXPECT_EQ(movementOf(f), "idle");
    GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getItems(), (std::map<std::string, int>{{"tool_dynamite", 1}}));
    EXPECT_EQ(dialog->getListener(), static_cast<EventMissItemListener*>(f));
    // Adding the difference sets the balance to exactly 10 whatever it was before, so 7 must
    // remain after the price of 3.
    dataMgr->addXu(10 - dataMgr->getMyInfo()->getXu());
    dialog->onTouchBtnGem(nullptr);  // pays 3 ruby for the dynamite
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 7);
    EXPECT_EQ(f->getCollectState(), 2);
    // The bought dynamite is used up by the clearing and does not stay in the warehouse.
    EXPECT_EQ(ware("tool_dynamite"), 0);
    EXPECT_EQ(bodies(cmd::kClearMapItem, 1), (std::vector<Bytes>{{0, 0, 2, 0x5A, 1}}));
}

TEST_F(ForestTest, DialogPaidWithNothingShortClearsWithoutTheBoughtMark) {
    Forest* f = item("forest_tree", 604);
    f->collect(0);             // no axe: the dialog opens
    stockTool("tool_axe", 1);  // an axe arrives before the dialog is paid
    // The empty map says that nothing had to be bought. The clearing then uses the axe from the
    // warehouse, and the flag stays 0 although the way led through the dialog.
    f->onDoMissItemListener({});
    EXPECT_EQ(f->getCollectState(), 2);
    EXPECT_EQ(bodies(cmd::kClearMapItem, 1), (std::vector<Bytes>{{0, 0, 2, 0x5C, 0}}));
}

TEST_F(ForestTest, ItemOffTheScreenIsClearedSilently) {
    stockTool("tool_axe", 1);
    // Twenty tiles to the left of the middle is outside the view. The clearing itself still runs;
    // only its sound is left out.
    Forest* f = item("forest_tree", 603, -20);
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(f->isInScreen());
    f->collect(0);
    EXPECT_EQ(f->getCollectState(), 2);
    EXPECT_EQ(played("sound/farm_anicultural.mp3"), 0);
}

TEST(ClearMapItemRequest, BodyIsTheServerIdAndTheBoughtFlag) {
    SendClearMapItem request;
    EXPECT_EQ(request.getCommandId(), 7002);
    EXPECT_EQ(request.getControllerId(), 1);
    EXPECT_EQ(request.bought, 0);
    // A negative id shows the sign and the byte order together: -2 in two's complement is FF FF FF
    // FE.
    request.serverId = -2;
    request.bought = 1;
    request.putData();
    EXPECT_EQ(Bytes(request.getData(), request.getData() + request.getSize()),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFE, 1}));
}

}  // namespace
