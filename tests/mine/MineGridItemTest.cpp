// The record of one mine cell: what each tool takes off soil, the crack level it is drawn with, and a
// copy that owns its chest contents.
#include <gtest/gtest.h>

#include "Game/MineBox/MineGridItem.h"

namespace {

// Builds a type 3 cell with the hits still needed kept apart from its full total, so a test can
// start from half-dug soil.
MineGridItem soil(int left, int total = 10) {
    MineGridItem cell;
    cell.setType(3);
    cell.setNumberTotal(total);
    cell.setNumberRequired(left);
    return cell;
}

TEST(MineGridItem, ThePickaxeTakesOneHitAndTheOtherToolsTen) {
    struct Case {
        int tool;
        int left;
        int after;
        int type;
    };
    // Tools 2 to 4 take ten hits but the count stops at zero: 7 left gives 0, not -3, and the cell
    // turns to type 1. With 12 left, 2 remain and it stays type 3.
    const Case cases[] = {{1, 7, 6, 3}, {2, 7, 0, 1}, {3, 10, 0, 1}, {4, 12, 2, 3}, {1, 1, 0, 1}};
    for (const Case& c : cases) {
        MineGridItem cell = soil(c.left, 12);
        EXPECT_TRUE(cell.isAttackedByTool(c.tool)) << c.tool;
        EXPECT_EQ(cell.getNumberRequired(), c.after) << c.tool << " on " << c.left;
        EXPECT_EQ(cell.getType(), c.type) << c.tool << " on " << c.left;
    }
    // A default-constructed cell is a wall, and the hit on it is refused.
    MineGridItem wall;
    EXPECT_FALSE(wall.isAttackedByTool(1));
    EXPECT_TRUE(wall.isWall());
}

TEST(MineGridItem, TheCrackLevelFollowsTheThirdsOfTheHits) {
    const std::pair<int, int> cases[] = {{3, 0}, {2, 1}, {1, 2}, {0, 2}};
    for (const auto& [left, level] : cases) EXPECT_EQ(soil(left, 3).getLevelImage(), level) << left;
    // Levels change at thirds of the total: with 10, three hits taken (7 left) stay below 3.33,
    // four reach level 1, seven reach level 2.
    EXPECT_EQ(soil(10, 10).getLevelImage(), 0);
    EXPECT_EQ(soil(7, 10).getLevelImage(), 0);
    EXPECT_EQ(soil(6, 10).getLevelImage(), 1);
    EXPECT_EQ(soil(3, 10).getLevelImage(), 2);
}

TEST(MineGridItem, ACellThatNeedsNothingMoreBecomesFloorAndNamesItsPictures) {
    MineGridItem monster;
    monster.setType(11);
    monster.setNumberRequired(0);
    EXPECT_EQ(monster.getAnimationName(), "monster_5");
    // Zero hits left does not change the type by itself; this call does.
    monster.updateType();
    EXPECT_EQ(monster.getType(), MineGridItem::kFloor);
    EXPECT_EQ(monster.getAnimationName(), "ruongqua");
    EXPECT_EQ(soil(2).getImage(), "mineMap/dat_3.png");
}

TEST(MineGridItem, ACopiedChestHasItsOwnContents) {
    MineGridItem chest;
    chest.setType(MineGridItem::kChest);
    chest.setNumberRequired(1);
    chest.getGifts().emplace_back("gold", 50);
    MineGridItem copy(chest);
    // If the two cells shared one list, this would empty the original too.
    copy.getGifts().clear();
    ASSERT_EQ(chest.getGifts().size(), 1u);
    EXPECT_EQ(chest.getGifts()[0].getCount(), 50);
    EXPECT_TRUE(copy.isGiftBox());
    EXPECT_EQ(copy.getGold(), 0);
    EXPECT_EQ(copy.getExp(), 0);
}

}  // namespace
