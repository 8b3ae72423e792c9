// The seed window and the tool window: which crops a level offers and how they page, sowing by drag
// and the sow request on release, and the tools offered for decorations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ContextFixture.h"
#include "Network/packet/CommandId.h"
#include "Utility/Inventory.h"
#include "engine/io/FileUtils.h"

namespace {

class SeedToolWindowTest : public ContextFixture {
  protected:
    void SetUp() override {
        ContextFixture::SetUp();
        dataMgr->getInventory()->setLevelSilo(1);
        // This pointer is borrowed from guiMgr, so the tests show and hide the window but never
        // delete it.
        seeds = guiMgr->contextFarm;
    }
    // addLevel takes a difference, so the current level is subtracted first: going from 1 to 3
    // adds 2.
    void setLevel(int level) { dataMgr->getMyInfo()->addLevel(level - dataMgr->getMyInfo()->getLevel()); }
    // The unlock levels of the crop table, lowest first.
    static std::vector<int> cropLevels() {
        std::vector<int> levels;
        // Only neighbours are compared, so this relies on the list being sorted by level: 1, 1, 2,
        // 3, 3 becomes 1, 2, 3. The upper_bound search below needs the same order.
        for (const ItemWithLevel& crop : config->getAllCropList())
            if (levels.empty() || levels.back() != crop.level) levels.push_back(crop.level);
        return levels;
    }

    ContextFarm* seeds = nullptr;
};

TEST_F(SeedToolWindowTest, ALevelOffersItsCropsAndGreysTheNextUnlockLevel) {
    const std::vector<int> levels = cropLevels();
    // The second level is used as a player level below and must have a higher one after it, or
    // upper_bound would return the end and be dereferenced.
    ASSERT_GE(levels.size(), 3u);
    for (int level : {1, levels[1]}) {
        setLevel(level);
        const int next = *std::upper_bound(levels.begin(), levels.end(), level);
        seeds->show();
        int offered = 0;
        for (const ItemWithLevel& crop : config->getAllCropList()) {
            BaseButton* button = seeds->getBtnItemById(crop.id);
            // Even a crop that is not offered has a button, so hidden crops are told apart by
            // visibility and not by a null result.
            ASSERT_NE(button, nullptr) << crop.id;
            if (crop.level <= level) {
                EXPECT_TRUE(button->isEnable()) << crop.id;
            } else if (crop.level == next) {
                EXPECT_FALSE(button->isEnable()) << crop.id;
                // A crop of the next unlock level is disabled yet still takes touches, so the two
                // flags are checked separately.
                EXPECT_TRUE(button->touchable) << crop.id;
            } else {
                EXPECT_FALSE(button->getVisible()) << level << " " << crop.id;
                continue;
            }
            ++offered;
            EXPECT_EQ(seeds->getItemContextControl(crop.id).action, 2005);
        }
        EXPECT_EQ(static_cast<int>(seeds->getItems().size()), offered) << level;
        // Five items fit on a tab and a started tab counts in full: 7 offered crops give 11 / 5 =
        // 2.
        EXPECT_EQ(seeds->getTabCount(), (offered + 4) / 5) << level;
        seeds->hide();
    }
}

TEST_F(SeedToolWindowTest, SeveralTabsReopenOnTheTabShownLast) {
    // Seven crops of levels 1 to 4 and one of level 9: a level-3 player is offered the seven.
    const std::string dir = ::testing::TempDir() + "crop_table_" + std::to_string(::getpid());
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/config'").c_str()), 0);
    {
        // The inner block closes the stream, so the table is completely written before
        // readAllConfig opens it.
        std::ofstream table(dir + "/config/cropConfig.csv");
        table << "id,time,harvest,harvestExp,name,level,rPrice,instantPrice,maxPrice\n"
              << "string,int,int,int,string,int,int,int,int\n";
        const int levels[] = {1, 1, 2, 3, 3, 4, 4, 9};
        for (int i = 0; i < 8; ++i) table << "crop_" << i << ",60,2,1,crop," << levels[i] << ",1,1,1\n";
    }
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::vector<std::string> paths = files.getSearchPaths();
    std::vector<std::string> first = paths;
    // The new directory goes to the front so that its crop table is found before the shipped one;
    // the other paths stay for the remaining tables.
    first.insert(first.begin(), dir);
    files.setSearchPaths(first);
    Config* shipped = config;
    auto* table = new Config();
    table->readAllConfig();
    files.setSearchPaths(paths);
    // The swap has to come before show, which picks the crops from the global config. At level 3
    // that gives five unlocked crops plus the two of level 4.
    config = table;

    setLevel(3);
    seeds->show();
    EXPECT_EQ(seeds->getItems().size(), 7u);
    EXPECT_EQ(seeds->getTabCount(), 2);
    EXPECT_EQ(seeds->getCurrentTab(), 1);
    const std::string first5 = seeds->getItems()[0].id;
    const std::string sixth = seeds->getItems()[5].id;
    EXPECT_TRUE(shown(seeds, first5));
    EXPECT_FALSE(shown(seeds, sixth));
    EXPECT_FALSE(shown(seeds, "crop_7"));

    // Hiding and showing again must keep tab 2, which starts at the sixth item.
    seeds->onButtonRelease(ContextBase::kNextTabButton, nullptr);
    seeds->hide();
    seeds->show();
    EXPECT_EQ(seeds->getCurrentTab(), 2);
    EXPECT_FALSE(shown(seeds, first5));
    EXPECT_TRUE(shown(seeds, sixth));

    // The global is put back before the table is deleted, or it would point at freed memory for
    // the tests that follow.
    config = shipped;
    delete table;
}

TEST_F(SeedToolWindowTest, DraggingASeedSowsEachEmptyFieldAndLiftingSendsOneSowRequest) {
    connectToServer();
    dataMgr->addItemInventory("crop_wheat", 5, false);
    std::vector<Farm*> fields{field(Farm::kEmptyField, 0, 0, 31), field(Farm::kEmptyField, 1, 0, 32)};
    ASSERT_TRUE(fields[0] && fields[1]);
    world->setCurForcusModel(fields[0]);
    contexts->initWithModel(fields[0]);
    ASSERT_TRUE(seeds->isVisible());
    // Dragging over both fields uses one seed each, so 5 become 3. The lift at the end sends a
    // single request for the two, and the collected batch is gone afterwards.
    dragAndLift(seeds, "crop_wheat", {fingerOn(0, 0), fingerOn(1, 0)});
    for (Farm* f : fields) EXPECT_EQ(f->getTypeId(), "crop_wheat");
    EXPECT_EQ(dataMgr->getInventory()->getNumByType("crop_wheat"), 3);
    EXPECT_EQ(bodies(cmd::kSeedingOnField, 1).size(), 1u);
    EXPECT_EQ(game->actionBatches.seeding(), nullptr);
    // The window is given a second to close; it is not expected to be hidden right at the lift.
    step(1.0f);
    EXPECT_FALSE(seeds->isVisible());
}

TEST_F(SeedToolWindowTest, ADecorationOffersRotateOnlyWhenItCanRotate) {
    ContextControl* tools = guiMgr->contextControl;
    // A plain object cannot rotate; a field can.
    auto* plain = new Model();
    plain->init(6, "deco_bench");
    map()->addChild(plain);
    tools->initWithDecorations(plain);
    EXPECT_EQ(itemIds(tools), std::vector<std::string>{"imageStoreContext"});
    EXPECT_EQ(tools->getItems()[0].action, 3002);
    Farm* rotatable = field(Farm::kEmptyField, 0, 0, 1);
    // The window is opened again without being hidden, so the list must be rebuilt and not added
    // to.
    tools->initWithDecorations(rotatable);
    EXPECT_EQ(itemIds(tools), (std::vector<std::string>{"imageRotateContext", "imageStoreContext"}));
    EXPECT_TRUE(tools->isVisible());
    EXPECT_EQ(tools->getItems()[0].icon, "context/imageRotateContext.png");
}

}  // namespace
