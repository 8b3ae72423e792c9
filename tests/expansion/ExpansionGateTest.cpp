// The way into an expansion on the map: the touch selection of a locked part, the expand gate with
// its level rule and connection test, and objects standing on locked land.
#include "ExpansionFixture.h"
#include "Gui/ZSprite.h"
#include "Utility/CCLocalizedString.h"

namespace {

using eng::Point;

// Corner parts: "3" is shut in by the window's edge and by parts "4" and "5"; "4" reaches open land;
// "18" and "5x" are further squares on open land.
const char* const kParts =
    "3,1,1,-16,-16,tool_land_deed\n,,,-16,-14,tool_marker_stake\n,,,-14,-14,tool_mallet\n,,,-14,-16,\n"
    "4,1,1,-14,-16,\n,,,-14,-12,\n,,,-12,-12,\n,,,-12,-16,\n"
    "5,1,1,-16,-14,\n,,,-16,-12,\n,,,-14,-12,\n,,,-14,-14,\n"
    "18,1,1,0,0,\n,,,0,2,\n,,,2,2,\n,,,2,0,\n"
    "5x,1,1,4,0,\n,,,4,2,\n,,,6,2,\n,,,6,0,\n";

std::string levelText(int level) {
    std::string text = CCLocalizedString("text_need_level_expand_land", "");
    // "@@" marks the place of the level in the localized text. Building the expected string from
    // the same table keeps the tests free of the wording; a text without the mark is returned
    // unchanged.
    const size_t at = text.find("@@");
    return at == std::string::npos ? text : text.replace(at, 2, std::to_string(level));
}

std::string linkText() {
    return CCLocalizedString("text_need_link_other_land", "");
}

// Replaces the shipped land with the small parts above, all of them locked. The base fixture sets
// level 40, so the level rule passes unless a test lowers it.
class ExpansionGateTest : public ExpansionTest {
  protected:
    void SetUp() override {
        ExpansionTest::SetUp();
        useParts(kParts);
        // An empty list means no part has been opened. It comes after useParts(), so that it
        // applies to the new table.
        mgr->processDataOpened({});
    }
    int opacityOf(const std::string& part) {
        // -1 stands for a part that is not locked or has no tiles, and can't be mistaken for an
        // opacity. The first tile speaks for the whole part.
        const ExpansionItem* item = mgr->getLockedItem(part);
        return item && !item->getTileSprites().empty() ? item->getTileSprites()[0]->getOpacity() : -1;
    }
    bool popupShows(const std::string& part) {
        return popup()->isVisible() && popup()->getPartName() == part;
    }
};

TEST_F(ExpansionGateTest, PartsNumberedAbove17AskForLevel40) {
    // The leading digits decide: "18x" counts as 18, while "x18" and "" have no number and ask for
    // 22. A number too long for an integer must still count as above 17.
    struct Case {
        const char* name;
        int level;
    } cases[] = {{"1", 22},  {"5", 22},   {"17", 22},
                 {"18", 40}, {"18x", 40}, {"x18", 22},
                 {"", 22},   {"170", 40}, {"99999999999999999999999", 40}};
    for (const Case& c : cases) EXPECT_EQ(ExpansionMgr::requiredLevel(c.name), c.level) << c.name;
}

TEST_F(ExpansionGateTest, TheLevelDecidesBeforeTheConnection) {
    // One level short of 22. The tile (-13, -14) lies in part "4", which spans x -14..-12 and y
    // -16..-12.
    setLevel(21);
    tapMap(-13, -14);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{levelText(22)});
    setLevel(22);
    tapMap(-13, -14);
    EXPECT_TRUE(popupShows("4"));
    // Closed so that the next visibility check can't be met by this popup.
    popup()->hide();

    setLevel(39);
    tapMap(1, 1);
    EXPECT_FALSE(popup()->isVisible());
    // The earlier refusal may still be on screen, so only the newest text is compared.
    EXPECT_EQ(floatingTexts().back(), levelText(40));
    setLevel(40);
    tapMap(1, 1);
    EXPECT_TRUE(popupShows("18"));
}

TEST_F(ExpansionGateTest, APartShutInByLockedLandOrTheWindowEdgeCannotBeBought) {
    // Part "3" spans -16..-14 on both axes: the window's edge is to its left and below, "4" to its
    // right and "5" above. Level 40 is enough, so the refusal comes from the missing link.
    tapMap(-15, -15);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{linkText()});
    EXPECT_EQ(mgr->getSelectedPart(), ExpansionMgr::kNoSelection);
    // Once a neighbour is open, the part touches open land.
    mgr->processDataOpened({"4"});
    tapMap(-15, -15);
    EXPECT_TRUE(popupShows("3"));
}

TEST_F(ExpansionGateTest, ADragThatPansTheMapUnselectsAndOpensNothing) {
    EXPECT_EQ(opacityOf("18"), 100);
    began(screenOf(1, 1));
    EXPECT_EQ(mgr->getSelectedPart(), "18");
    EXPECT_EQ(opacityOf("18"), 150);
    EXPECT_EQ(mgr->getLockedItem("18")->getTileSprites()[0]->getColor(), eng::Color3B(255, 255, 255));
    // Taken while the part is selected, to show that unselecting changes opacity and colour but
    // doesn't shift the tile.
    const Point placed = mgr->getLockedItem("18")->getTileSprites()[0]->getPosition();
    moved(screenOf(8, 8));
    EXPECT_EQ(mgr->getSelectedPart(), ExpansionMgr::kNoSelection);
    EXPECT_EQ(opacityOf("18"), 100);
    EXPECT_EQ(mgr->getLockedItem("18")->getTileSprites()[0]->getColor(), eng::Color3B(168, 108, 41));
    EXPECT_EQ(mgr->getLockedItem("18")->getTileSprites()[0]->getPosition(), placed);
    // The selection is already gone, so lifting the finger must run no gate: neither popup nor
    // refusal text.
    ended(screenOf(8, 8));
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_TRUE(floatingTexts().empty());
}

TEST_F(ExpansionGateTest, TouchesOffTheLockedLandOrOnAnotherFarmSelectNothing) {
    // (10, 10) is in none of the parts.
    tapMap(10, 10);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_TRUE(floatingTexts().empty());

    UserInfo visited;
    // The two ids must differ for the visited farm to count as someone else's.
    visited.setUId(777);
    me()->setUId(100);
    dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(visited));
    // The same touch selects "18" on the player's own farm.
    began(screenOf(1, 1));
    EXPECT_EQ(mgr->getSelectedPart(), ExpansionMgr::kNoSelection);
    EXPECT_EQ(opacityOf("18"), 100);
    ended(screenOf(1, 1));
    EXPECT_FALSE(popup()->isVisible());
    dataMgr->showOwnFarm();
}

TEST_F(ExpansionGateTest, AnObjectOnLockedLandRunsTheGateInsteadOfItsWindow) {
    // (4, 0) is in part "5x", whose number 5 asks for level 22 and which borders open land; (10,
    // 10) is in no part.
    Model* onLocked = place(2, "empty_field", 4, 0);
    Model* onOpen = place(2, "empty_field", 10, 10);
    ASSERT_TRUE(onLocked && onOpen);
    // True lets the object react as usual; false means the gate ran in its place.
    EXPECT_TRUE(mgr->checkSelectModelOnExpansion(onOpen));
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_FALSE(mgr->checkSelectModelOnExpansion(onLocked));
    EXPECT_TRUE(popupShows("5x"));
    EXPECT_EQ(mgr->getSelectedPart(), ExpansionMgr::kNoSelection);
    EXPECT_EQ(opacityOf("5x"), 100) << "the gate run from an object never highlights";
}

}  // namespace
