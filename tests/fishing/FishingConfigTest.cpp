// The shipped fishing settings and tool table as the feature reads them.
#include <gtest/gtest.h>

#include "FishingFixture.h"

namespace fishingtest {
namespace {

// Pins what the shared FishingConfig returns once the fixture has loaded the shipped tables. The
// expected numbers come from the data as much as from the lookup code, so a balance change in a
// table has to be matched here. Other cases compute with these values: the 600 second repair, the
// 5000 gold price and the bonus of three nets return in the dock tests. Lookups outside the tables
// are pinned too, and answer with zero, an empty map, null or the origin.
class FishingConfigTest : public FishingTest {};

TEST_F(FishingConfigTest, ReadsTheDockTheExpansionsAndThePool) {
    FishingConfig* c = FishingConfig::share();
    EXPECT_EQ(c->getTimeUnlockFishing(), 600);
    EXPECT_EQ(c->getGoldUnlockFishing(), 5000);
    EXPECT_EQ(c->getLevelUnlock(), 12);
    EXPECT_EQ(c->getRubiQuickFinishFishing(12345), 20);
    EXPECT_EQ(c->getBonusUnlock(), (std::map<std::string, int>{{"exp", 50}, {"toolfish_fishing_net", 3}}));
    EXPECT_EQ(c->getItemExpandBoat(3), (std::map<std::string, int>{{"gold", 400}, {"tool_plank", 5}}));
    EXPECT_EQ(c->getGoldRequireExpandBoat(2), 300);
    EXPECT_TRUE(c->getItemExpandBoat(9).empty());
    EXPECT_EQ(c->getGoldRequireExpandBoat(9), 0);
    // Two upgrades: the top level is 3.
    EXPECT_EQ(c->getmaxLevelLobster(), 3);
    // The level passed is the one to be reached, so 3 still has a row while 4, one past the top,
    // gives null. The ASSERT ends the case before a missing row could be dereferenced.
    ASSERT_NE(c->getRequireUpgradeLobster(3), nullptr);
    EXPECT_EQ(c->getRequireUpgradeLobster(3)->price, 6000);
    EXPECT_EQ(c->getRequireUpgradeLobster(4), nullptr);
    ASSERT_NE(c->getLobsterPoolConfig(), nullptr);
    EXPECT_EQ(c->getLobsterPoolConfig()->time, 600);
    EXPECT_EQ(c->getRubiQuickLobtser(0), 15);
}

TEST_F(FishingConfigTest, ToolsAreListedByIdAndUnknownToolsCostNothing) {
    FishingConfig* c = FishingConfig::share();
    // The vector comparison is order-sensitive: fishing, lobster and mystery must come back in
    // that alphabetical order.
    EXPECT_EQ(c->getListToolFish(), (std::vector<std::string>{"toolfish_fishing_net", "toolfish_lobster_trap",
                                                              "toolfish_mystery_net"}));
    EXPECT_EQ(c->getTimeFishing("toolfish_fishing_net"), 1800);
    EXPECT_EQ(c->getRubiQuickSailIn("toolfish_mystery_net"), 25);
    EXPECT_EQ(c->getExpCollectFishing("toolfish_lobster_trap"), 15);
    EXPECT_EQ(c->getTimeFishing("toolfish_none"), 0);
    EXPECT_EQ(c->getExpCollectFishing(""), 0);
}

TEST_F(FishingConfigTest, RecognisesItemsAndToolsByExactId) {
    struct Case {
        const char* id;
        bool net, vip, trap, lobster, fish;
    };
    // The groups overlap: the mystery net and the lobster trap both count as nets as well as being
    // their own kind. The capital T row shows that matching is case-sensitive.
    const Case cases[] = {
        {"toolfish_fishing_net", true, false, false, false, false},
        {"toolfish_mystery_net", true, true, false, false, false},
        {"toolfish_lobster_trap", true, false, true, false, false},
        {"Toolfish_fishing_net", false, false, false, false, false},
        {"seafood_lobster", false, false, false, true, false},
        {"seafood_fish_fillet", false, false, false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        EXPECT_EQ(FishingConfig::isToolNetFish(k.id), k.net);
        EXPECT_EQ(FishingConfig::isNetVip(k.id), k.vip);
        EXPECT_EQ(FishingConfig::isTrapLobster(k.id), k.trap);
        EXPECT_EQ(FishingConfig::isFoodLobster(k.id), k.lobster);
        EXPECT_EQ(FishingConfig::isFoodFish(k.id), k.fish);
    }
}

TEST_F(FishingConfigTest, BerthsHaveFixedTiles) {
    FishingConfig* c = FishingConfig::share();
    EXPECT_EQ(c->getPosModelConfig(1), eng::Point(35, 3));
    EXPECT_EQ(c->getPosModelConfig(4), eng::Point(35, 9));
    EXPECT_EQ(c->getPosModelConfig(8), eng::Point(35, -11));
    // Indexes 0 and 9 lie just outside the tested berths and give the origin.
    EXPECT_EQ(c->getPosModelConfig(0), eng::Point(0, 0));
    EXPECT_EQ(c->getPosModelConfig(9), eng::Point(0, 0));
}

}  // namespace
}  // namespace fishingtest
