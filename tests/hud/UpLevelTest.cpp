// The level-up screen: the list a level change brings, its layout by size, the reuse of its rows
// and the flight of the bonus items on closing.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Hud/GUIUpLevel.h"
#include "Game/Hud/ItemCellUpLevel.h"
#include "Game/Hud/TableViewUpLevel.h"
#include "Gui/Image.h"
#include "HudFixture.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

namespace {

class UpLevelTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        // The effect manager must exist before the screen that sends items flying, and it is
        // released only after the screen is gone.
        effMgr = new EffectMgr();
        screen = make<GUIUpLevel>(2, true);
        // Expected places are fractions of the background's size, so they are worked out from the
        // built screen and not written as pixels.
        W = screen->getBackground()->getWidth();
        H = screen->getBackground()->getHeight();
    }
    void TearDown() override {
        screen.reset();
        effMgr->release();
        effMgr = nullptr;
        HudTest::TearDown();
    }
    // The ids come in list order, so comparing them checks the order of the entries as well as
    // their presence.
    std::vector<std::string> ids() {
        std::vector<std::string> shown;
        for (const ItemUpLevel& item : screen->getList()) shown.push_back(item.id);
        return shown;
    }
    ItemCellUpLevel* row(unsigned index) {
        // The first getTableView() gives the screen's own table, the second the engine's view
        // inside it, which holds the cells.
        TableViewCell* cell = screen->getTableView()->getTableView()->cellAtIndex(index);
        // Null comes back both for an index without a cell and for a cell without a row, so
        // callers check before using it.
        return cell ? static_cast<ItemCellUpLevel*>(cell->getChildByTag(TableViewUpLevel::kRowTag)) : nullptr;
    }
    std::vector<std::string> countsOfRow(unsigned index) {
        std::vector<std::string> counts;
        ItemCellUpLevel* cell = row(index);
        // Only the filled places are read, since a reused row may still own labels from a longer
        // list. A missing row gives an empty result.
        for (int i = 0; cell && i < cell->getFilled(); ++i)
            counts.push_back(cell->getLabels()[i]->getString());
        return counts;
    }
    static std::vector<ItemUpLevel> entries(size_t n) {
        std::vector<ItemUpLevel> list(n);
        // The ids differ by index, so no two entries could be taken for the same item; the other
        // fields keep their defaults.
        for (size_t i = 0; i < n; ++i) list[i].id = "crop_" + std::to_string(i);
        return list;
    }

    std::unique_ptr<GUIUpLevel> screen;
    float W = 0;
    float H = 0;
};

TEST_F(UpLevelTest, IsBuiltHiddenWithTheListUnderTheLevelText) {
    EXPECT_FALSE(screen->isVisible());
    ASSERT_NE(screen->getTableView(), nullptr);
    EXPECT_EQ(screen->getTableView()->getPosition(), Point(-0.4f * W, -0.45f * H));
    EXPECT_EQ(screen->getTableView()->getTableView()->getViewSize(), Size(W, 0.65f * H));
    EXPECT_EQ(screen->getLabelBM(GUIUpLevel::LABEL_LEVEL)->getPosition(), Point(0, 0.25f * H));
    EXPECT_EQ(screen->getTableView()->getSizeList(), 0u);
}

TEST_F(UpLevelTest, MergesUnlocksAdditionsAndTheNewLevelsBonus) {
    // Level 5 opens the cow: its coop and the dairy are unlocked and allowed once more.
    screen->initData(4, 5);
    // The order shows the merge: four newly unlocked items, then two items the player may own more
    // of, then the new level's bonus.
    EXPECT_EQ(ids(), (std::vector<std::string>{"cow_habitat", "dairy", "product_cheese", "food_cow",
                                               "empty_field", "cow", "gold", "ruby"}));
    const std::vector<ItemUpLevel>& list = screen->getList();
    EXPECT_EQ(list[0].count, 1);
    EXPECT_TRUE(list[0].isNew);
    EXPECT_EQ(list[4].count, 2);
    EXPECT_FALSE(list[4].isNew);
    EXPECT_EQ(list[6].count, 50);
    EXPECT_TRUE(list[6].isBonus);
    EXPECT_TRUE(list[7].isBonus);
    EXPECT_TRUE(screen->isScrollEnabled());
    // Eight items in rows of three make three rows, the last holding two.
    EXPECT_EQ(screen->getTableView()->getSizeList(), 3u);
    EXPECT_EQ(screen->getLabelBM(GUIUpLevel::LABEL_LEVEL)->getString(),
              localized("Text_info_up_level") + "5");

    // Rows of three; a count shows as "+n" and nothing when there is none.
    EXPECT_EQ(countsOfRow(0), (std::vector<std::string>{"+1", "+1", ""}));
    EXPECT_EQ(countsOfRow(1), (std::vector<std::string>{"", "+2", "+5"}));
    EXPECT_EQ(countsOfRow(2), (std::vector<std::string>{"+50", "+1"}));
    // The item buttons are filed by list index; new items carry one behaviour more (their badge).
    ASSERT_NE(screen->getButton(GUIUpLevel::FIRST_ITEM_BUTTON + 7), nullptr);
    // Entry 3, the cow's food, is new and entry 4, the empty field, is not, hence the difference
    // of one.
    EXPECT_EQ(screen->getButton(GUIUpLevel::FIRST_ITEM_BUTTON + 3)->getBehaviors().size(),
              screen->getButton(GUIUpLevel::FIRST_ITEM_BUTTON + 4)->getBehaviors().size() + 1);
    EXPECT_EQ(screen->getButton(GUIUpLevel::FIRST_ITEM_BUTTON)->itemId, "cow_habitat");
}

TEST_F(UpLevelTest, AJumpListsEveryLevelsUnlocksButOnlyTheLastBonus) {
    screen->initData(5, 7);
    EXPECT_EQ(ids(), (std::vector<std::string>{"crop_carrot", "empty_field", "gold"}));
    // Two levels are crossed, yet the empty field is a single entry with a count of 4.
    EXPECT_EQ(screen->getList()[1].count, 4);
    // The 70 gold is the bonus of level 7 alone; nothing from level 6 is added to it.
    EXPECT_EQ(screen->getList()[2].count, 70);
    EXPECT_EQ(screen->getLabelBM(GUIUpLevel::LABEL_LEVEL)->getString(),
              localized("Text_info_up_level") + "7");
}

TEST_F(UpLevelTest, TheListSitsByItsSize) {
    // The rows are the size divided by three, rounded up: 6 gives 2 and 7 gives 3. Seven is also
    // the first size that scrolls. An empty list shares the place of the long ones but has no
    // rows.
    struct Case {
        size_t n;
        Point at;
        bool scroll;
        unsigned rows;
    } cases[] = {
        {0, Point(-0.4f * W, -0.45f * H), false, 0u},  {1, Point(-0.1f * W, -0.55f * H), false, 1u},
        {2, Point(-0.22f * W, -0.55f * H), false, 1u}, {6, Point(-0.4f * W, -0.45f * H), false, 2u},
        {7, Point(-0.4f * W, -0.45f * H), true, 3u},
    };
    for (const Case& c : cases) {
        // The same screen takes every list in turn, so place, scrolling and row count must be set
        // anew each time and not carried over.
        screen->addItemList(entries(c.n));
        EXPECT_EQ(screen->getTableView()->getPosition(), c.at) << c.n;
        EXPECT_EQ(screen->isScrollEnabled(), c.scroll) << c.n;
        EXPECT_EQ(screen->getTableView()->getSizeList(), c.rows) << c.n;
    }
}

TEST_F(UpLevelTest, AShorterListReusesTheRowAndUnfilesTheButtonsItNoLongerShows) {
    screen->addItemList(entries(3));
    ItemCellUpLevel* first = row(0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getButtons().size(), 3u);
    // The row and its first button are remembered as pointers, to tell reuse from an equal-looking
    // rebuild.
    BaseButton* kept = first->getButtons()[0];

    screen->addItemList(entries(1));
    // This must be an ASSERT: if the row had been replaced, the lines below would read through a
    // pointer that may no longer be valid.
    ASSERT_EQ(row(0), first);
    EXPECT_EQ(first->getButtons()[0], kept);
    EXPECT_EQ(first->getFilled(), 1);
    EXPECT_TRUE(first->getButtons()[0]->getVisible());
    // The surplus button is hidden but stays in the row, ready for a longer list.
    EXPECT_FALSE(first->getButtons()[1]->getVisible());
    EXPECT_FALSE(first->getLabels()[2]->isVisible());
    EXPECT_EQ(screen->getButton(GUIUpLevel::FIRST_ITEM_BUTTON), kept);
    // The screen must forget the id too, or a lookup would still find a button that shows no item.
    EXPECT_EQ(screen->getButton(GUIUpLevel::FIRST_ITEM_BUTTON + 1), nullptr);
}

TEST_F(UpLevelTest, EachItemsGlowAndNewMarkStandAtItsIcon) {
    std::vector<ItemUpLevel> list = entries(3);
    // All three are marked new, so that each place in the row should get a mark as well as a glow.
    for (ItemUpLevel& item : list) item.isNew = true;
    screen->addItemList(list);
    ItemCellUpLevel* first = row(0);
    ASSERT_NE(first, nullptr);
    // The badges are the row's images other than the buttons' own: the glow behind its icon (z 0),
    // the new-item mark over it (z 2).
    auto badgesAt = [&](int z) {
        std::vector<Point> at;
        for (Node* child : first->getChildren()) {
            auto* image = dynamic_cast<Image*>(child);
            if (!image || image->getZOrder() != z) continue;
            bool own = false;
            // The button images are children of the row as well, so they are left out by comparing
            // pointers; z order alone would not tell them from the badges.
            for (BaseButton* button : first->getButtons()) own = own || button->image == image;
            if (!own) at.push_back(image->getPosition());
        }
        return at;
    };
    const std::vector<Point> glows = badgesAt(0);
    const std::vector<Point> marks = badgesAt(2);
    // The counts are asserted first because the loop below indexes both lists up to 2.
    ASSERT_EQ(glows.size(), 3u);
    ASSERT_EQ(marks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        Image* icon = first->getButtons()[i]->image;
        // Glow i is compared with button i, so the row must add its badges in the order of its
        // buttons.
        EXPECT_EQ(glows[i], icon->getPosition()) << i;
        // The mark's upper left corner at the icon's middle.
        EXPECT_GT(marks[i].x, icon->getPosition().x) << i;
        // With y growing upwards, a smaller y means that the mark sits below the icon's middle.
        EXPECT_LT(marks[i].y, icon->getPosition().y) << i;
    }
}

TEST_F(UpLevelTest, ClosingLetsTheBonusFlyAndEmptiesTheList) {
    screen->initData(4, 5);
    screen->show();
    EXPECT_TRUE(screen->isVisible());
    press(screen->getButton(GUIUpLevel::BTN_CLOSE));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(effMgr->getQueuedCount(), 2u);  // the gold and the ruby
    EXPECT_TRUE(screen->getList().empty());
    // Emptying the list also unfiles its buttons, so none can be found by id after closing.
    EXPECT_EQ(screen->getButton(GUIUpLevel::FIRST_ITEM_BUTTON), nullptr);

    // Hiding a closed screen, as the screen manager does on a visit, flies nothing.
    screen->initData(4, 5);
    // The list holds a gold and a ruby bonus again, but show() was not called. The queue must stay
    // at the 2 of the first closing and not rise to 4.
    screen->hide();
    EXPECT_EQ(effMgr->getQueuedCount(), 2u);
    // At most 200 frames of 0.025 seconds, 5 seconds in all, so a queue that never drains fails
    // the check below instead of hanging the test.
    for (int frame = 0; frame < 200 && effMgr->getQueuedCount() > 0; ++frame) {
        effMgr->updateTime(0.025f);
        step(0.025f);
    }
    EXPECT_EQ(effMgr->getQueuedCount(), 0u);
    step(3.0f);  // lets the flights land
}

// Small tables of our own: two crops opening at level 3, whose bonus gives one of them again.
class UpLevelTablesTest : public UpLevelTest {
  protected:
    void SetUp() override {
        // The base builds the screen first; the tables are swapped afterwards and count from the
        // next initData.
        UpLevelTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        root = std::filesystem::temp_directory_path() / ("farm_uplevel_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "config");
        // The first line names the columns, the second gives their types, and the rows follow.
        write("config/cropConfig.csv",
              "id,time,level,rPrice\nstring,int,int,int\ncrop_a,60,3,1\ncrop_b,60,3,1\n");
        // A bonus is a list of id:count pairs parted by semicolons, so level 3 gives 4 of crop_a
        // and 10 gold. Both "nul" and "null" stand for no bonus.
        write("config/levelConfig.csv",
              "level,ExpToNextLevel,bonus\nint,int,string\n1,25,null\n2,50,nul\n3,75,crop_a:4;gold:10\n4,100,"
              "null\n");
        const char* assets = std::getenv("FARM_ASSETS");
        // The environment variable wins; without it the path built into the test is used.
        std::string shipped = assets ? assets : FARM_TEST_ASSETS;
        FileUtils::getInstance().setResourceRoot(root.string());
        FileUtils::getInstance().setSearchPaths({"", shipped + "/960_640"});
        // The tables are read again only after the resource root has been moved, or the new Config
        // would not find the small ones.
        delete config;
        config = new Config();
        config->readAllConfig();
    }
    void TearDown() override {
        // The screen and the base fixture come down before the directory is removed.
        UpLevelTest::TearDown();
        std::filesystem::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tables are read.
    void write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }

    std::filesystem::path root;
};

TEST_F(UpLevelTablesTest, ABonusItemAlreadyListedKeepsItsPlaceAndFlies) {
    screen->initData(2, 3);
    // crop_a is both unlocked and given as a bonus, yet it appears once and at its first place:
    // three entries, not four.
    EXPECT_EQ(ids(), (std::vector<std::string>{"crop_a", "crop_b", "gold"}));
    const std::vector<ItemUpLevel>& list = screen->getList();
    // The 4 comes from the bonus alone. crop_b, unlocked in the same way but without a bonus,
    // shows no count below.
    EXPECT_EQ(list[0].count, 4);
    EXPECT_TRUE(list[0].isNew);
    EXPECT_TRUE(list[0].isBonus);
    EXPECT_FALSE(list[1].isBonus);
    EXPECT_EQ(list[2].count, 10);
    EXPECT_FALSE(list[2].isNew);
    EXPECT_EQ(countsOfRow(0), (std::vector<std::string>{"+4", "", "+10"}));

    screen->show();
    press(screen->getButton(GUIUpLevel::BTN_CLOSE));
    // crop_a and the gold fly; crop_b is merely unlocked and stays out of the queue.
    EXPECT_EQ(effMgr->getQueuedCount(), 2u);
    for (int frame = 0; frame < 200 && effMgr->getQueuedCount() > 0; ++frame) {
        effMgr->updateTime(0.025f);
        step(0.025f);
    }
    step(3.0f);
}

TEST_F(UpLevelTablesTest, ALevelThatBringsNothingShowsOnlyItsText) {
    for (int level : {2, 4}) {  // bonus "nul" and "null"
        // Each step starts one level below, from 1 to 2 and from 3 to 4, so what level 3 unlocks
        // never enters the list.
        screen->initData(level - 1, level);
        EXPECT_TRUE(screen->getList().empty()) << level;
        EXPECT_EQ(screen->getTableView()->getSizeList(), 0u);
        EXPECT_EQ(screen->getLabelBM(GUIUpLevel::LABEL_LEVEL)->getString(),
                  localized("Text_info_up_level") + std::to_string(level));
    }
}

}  // namespace
