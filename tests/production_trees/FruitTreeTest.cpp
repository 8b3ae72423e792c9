// Fruit trees: building from the tables, growth from the farm load with present-day clock values, the
// half-time turn to big with its flowers, picking fruit groups by their bones into the batched 8002,
// the three crops and death, cutting (8004) and reviving (8007), taps during transitions, the auto
// harvest, the fruit groups from the server and the clean-up for the pool.
#include "CSound.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Production/net/SendCutFruitTree.h"
#include "Game/Production/net/SendHarvestFruitTree.h"
#include "Game/Production/net/SendReviveFruitTree.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CommandId.h"
#include "TreeFixture.h"
#include "Utility/UserInfo.h"
#include "engine/audio/AudioEngine.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "support/GuiPacks.h"
#include "support/LogCapture.h"

namespace {

using Bytes = standin::Bytes;

// The id goes out in four bytes, highest first, followed by the flag: id 57 with flag 1 gives 0,
// 0, 0, 57, 1.
Bytes idAndFlag(int id, int flag) {
    return {static_cast<unsigned char>(id >> 24), static_cast<unsigned char>(id >> 16),
            static_cast<unsigned char>(id >> 8), static_cast<unsigned char>(id),
            static_cast<unsigned char>(flag)};
}

template <class Packet>
Bytes bodyOf(Packet& packet) {
    const auto* p = reinterpret_cast<const unsigned char*>(packet.getData());
    return Bytes(p, p + packet.getSize());
}

class FruitTreeTest : public TreeFixture {};

TEST_F(FruitTreeTest, TheRequestsCarryTheServerIdAndTheRubyFlag) {
    SendCutFruitTree cut;
    // Four different bytes, so a swapped byte order would show; an id of 57 alone would leave
    // three of them 0.
    cut.autoId = 0x01020304;
    cut.putData(true);
    EXPECT_EQ(cut.getCommandId(), 8004);
    EXPECT_EQ(bodyOf(cut), idAndFlag(0x01020304, 1));
    SendReviveFruitTree revive;
    revive.autoId = 57;
    revive.putData(false);
    EXPECT_EQ(revive.getCommandId(), 8007);
    EXPECT_EQ(bodyOf(revive), idAndFlag(57, 0));
}

TEST_F(FruitTreeTest, ATreeIsBuiltFromItsTableRowOnly) {
    EXPECT_EQ(world->createModel(ModelKind::FruitTree, "fruit_unknown"), nullptr);
    auto* tree = dynamic_cast<FruitTree*>(world->createModel(ModelKind::FruitTree, "fruit_apple"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getStage(), FruitTree::kStageSmall);
    EXPECT_EQ(tree->getState(), 1);
    EXPECT_EQ(tree->getArea(), eng::Size(2, 2));
    // All four groups exist from the start, though the small crop later uses only two of them.
    EXPECT_EQ(tree->getListFruitGroup().size(), 4u);  // "bigTimes"
    EXPECT_EQ(tree->getCutItem(), "tool_saw");
    EXPECT_EQ(tree->getReviveItem(), "tool_revive_apple");
    EXPECT_FALSE(tree->hasContract());
    EXPECT_FALSE(tree->canHarvest());
    EXPECT_TRUE(tree->canRotate());
    EXPECT_EQ(playing(tree), "small_idle");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(boneShown(tree, "small_fruit_" + std::to_string(i))) << i;
    }
}

// The growth start is whole game-clock seconds; present-day values must survive to the second.
TEST_F(FruitTreeTest, APresentDayStartKeepsItsSecondAndRipensOnTime) {
    // 299 of the 300 s are gone at load. One more second makes exactly 300 and the tree still
    // grows; the one after makes 301 and it is ripe.
    const long long start = kNow - 299;  // apple: 300 s
    FruitTree* tree = loadTree("fruit_apple", 4, 4, 57, start, 1);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->hasContract());
    // A float at this size steps by 128 s, so a start that passed through one would not come back
    // equal.
    EXPECT_EQ(tree->getContract()->getStartTime(), start);
    EXPECT_EQ(tree->getState(), 1);
    EXPECT_TRUE(tree->getIsBig());  // past half its time
    EXPECT_TRUE(tree->getIsShowFlower());
    EXPECT_TRUE(boneShown(tree, "small_flower"));
    passSeconds(tree, 1);
    EXPECT_EQ(tree->getState(), 1) << "300 s passed: not yet strictly more";
    passSeconds(tree, 1);
    EXPECT_EQ(tree->getState(), 2);
    EXPECT_TRUE(tree->canHarvest());
    EXPECT_FALSE(tree->getIsShowFlower());
    EXPECT_TRUE(boneShown(tree, "small_fruit_1"));
    EXPECT_TRUE(boneShown(tree, "small_fruit_2"));
    EXPECT_FALSE(boneShown(tree, "small_fruit_3"));  // the small crop has two groups
}

TEST_F(FruitTreeTest, TheFarmLoadSetsStageStateAndTheGroupsInPlay) {
    struct Case {
        int stage;
        long long start;
        int groups;
        int state;
        bool big;
        int inPlay;
        const char* idle;
    };
    // A start of -1 loads a ripe tree, except at stage 4, which is dead and stays in state 1. The
    // groups in play are the smaller of what the stage bears (2, 3, 4, and none when dead) and
    // what was loaded: stage 3 with 6 groups gives 4, with 1 group gives 1. A growing tree of
    // stage 2 still has the small look, one of stage 3 already the big one.
    const Case cases[] = {
        {1, -1, 4, 2, true, 2, "small_idle"},    {2, -1, 4, 2, true, 3, "big_idle"},
        {2, -1, 2, 2, true, 2, "big_idle"},      {3, -1, 6, 2, true, 4, "big_idle"},
        {3, -1, 1, 2, true, 1, "big_idle"},      {4, -1, 4, 1, false, 0, "death_idle"},
        {2, kNow, 4, 1, false, 3, "small_idle"}, {3, kNow - 10, 4, 1, false, 4, "big_idle"},
    };
    for (const Case& c : cases) {
        FruitTree* tree = loadTree("fruit_apple", 4, 4, 57, c.start, c.stage, c.groups);
        ASSERT_NE(tree, nullptr);
        const std::string what = "stage " + std::to_string(c.stage) + " groups " + std::to_string(c.groups);
        EXPECT_EQ(tree->getState(), c.state) << what;
        EXPECT_EQ(tree->getIsBig(), c.big) << what;
        EXPECT_EQ(tree->getNumFruit(), c.inPlay) << what;
        EXPECT_EQ(playing(tree), c.idle) << what;
        EXPECT_EQ(tree->canHarvest(), c.state == 2 && c.stage != 4) << what;
        // Only the groups in play are drawn, and only on a ripe tree.
        const char* prefix = c.stage == 1 ? "small_fruit_" : "big_fruit_";
        // Groups count from 0 and bones from 1: group 0 is drawn by small_fruit_1 or big_fruit_1.
        for (int i = 0; i < 4; ++i) {
            const bool shown = c.state == 2 && i < c.inPlay;
            EXPECT_EQ(boneShown(tree, prefix + std::to_string(i + 1)), shown) << what << " group " << i;
        }
        discard(tree);
    }
}

TEST_F(FruitTreeTest, AMediumCropTurnsBigWithItsFlowersAtHalfTime) {
    FruitTree* tree = loadTree("fruit_raspberry", 4, 4, 57, kNow, 2);  // 600 s
    ASSERT_NE(tree, nullptr);
    // Half of 600 s is 300. Turning big happens at 300 itself, unlike ripening, which wants
    // strictly more than the full time.
    passSeconds(tree, 299);
    EXPECT_FALSE(tree->getIsBig());
    EXPECT_FALSE(tree->getIsShowFlower());
    EXPECT_EQ(playing(tree), "small_idle");
    passSeconds(tree, 1);
    EXPECT_TRUE(tree->getIsBig());
    EXPECT_TRUE(tree->getIsShowFlower());
    EXPECT_TRUE(boneShown(tree, "big_flower"));
    EXPECT_EQ(playing(tree), "small_to_big") << "the flowers must not cut the transition short";
    playOut(tree);
    EXPECT_EQ(playing(tree), "big_idle");
}

TEST_F(FruitTreeTest, AGrowthTimeUnderTwoSecondsStillGrows) {
    for (int duration : {0, 1}) {
        // The start is read from the clock each round because the loop moves the clock on; a fixed
        // kNow would make the second tree a second older.
        FruitTree* tree = loadTree("fruit_apple", 4, 4, 57, game->currentTime, 2);
        ASSERT_NE(tree, nullptr);
        tree->getContract()->setDuration(duration);
        ++game->currentTime;
        tree->updateGrowStep();  // half the time is 0 here: no division by it
        EXPECT_TRUE(tree->getIsBig()) << duration;
        EXPECT_TRUE(tree->getIsShowFlower()) << duration;
        discard(tree);
    }
}

TEST_F(FruitTreeTest, DraggingOverTheFruitsPicksEachGroupOnceIntoOneBatchedRequest) {
    FruitTree* tree = ripeTree(3);
    ASSERT_NE(tree, nullptr);
    const int expBefore = dataMgr->getMyInfo()->getExp();
    // Both points are taken before the first pick, which starts big_harvest and may move the bones
    // under the finger.
    const eng::Point first = boneCentre(tree, "big_fruit_1");
    const eng::Point third = boneCentre(tree, "big_fruit_3");
    tree->onButtonDrag(first, 2001, "fruit_apple");  // another tool picks nothing
    EXPECT_FALSE(tree->getListFruitGroup()[0]->harvested);
    tree->onButtonDrag(first, FruitTree::kActionHarvest, "fruit_apple");
    tree->onButtonDrag(first, FruitTree::kActionHarvest, "fruit_apple");  // already picked
    tree->onButtonDrag(third, FruitTree::kActionHarvest, "fruit_apple");
    EXPECT_TRUE(tree->getListFruitGroup()[0]->harvested);
    EXPECT_FALSE(tree->getListFruitGroup()[1]->harvested);
    EXPECT_TRUE(tree->getListFruitGroup()[2]->harvested);
    EXPECT_FALSE(boneShown(tree, "big_fruit_1"));
    EXPECT_TRUE(boneShown(tree, "big_fruit_2"));
    EXPECT_EQ(stock("fruit_apple"), 2);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), expBefore + 4);
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(16), 2);
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(17), 0);  // apples are no berries
    EXPECT_FALSE(tree->hasContract()) << "no contract while the crop is being picked";
    EXPECT_EQ(playing(tree), "big_harvest");
    ASSERT_NE(game->actionBatches.harvestFruit(), nullptr);
    // Each entry is the tree's server id and the group's index from 0, so the bones 1 and 3 become
    // 57_0 and 57_2.
    EXPECT_EQ(game->actionBatches.harvestFruit()->fruits, (std::vector<std::string>{"57_0", "57_2"}));

    game->doSendMsgAction();
    auto sent = requestsFor(cmd::kHarvestFruitTree, 1);
    ASSERT_EQ(sent.size(), 1u);
    // A two-byte count of 2, then each entry as a two-byte length of 4 and its characters.
    const Bytes expected = {0, 2, 0, 4, '5', '7', '_', '0', 0, 4, '5', '7', '_', '2'};
    EXPECT_EQ(sent[0].body, expected);
}

TEST_F(FruitTreeTest, AFullBatchGoesOutBeforeTheNextFruitJoinsIt) {
    FruitTree* tree = ripeTree(1);
    ASSERT_NE(tree, nullptr);
    ActionBatches& batches = game->actionBatches;
    // The first entry is added without asking because there is no batch to ask before it:
    // harvestFruit() is null while nothing is picked.
    batches.addHarvestFruit(58, 1);
    while (batches.harvestFruit()->hasRoomFor(57, 0))
        batches.addHarvestFruit(58, 1);  // as long as the next entry
    // Kept now because the pick below sends this batch and puts a new one in its place.
    const size_t batched = batches.harvestFruit()->fruits.size();
    // 57_0 no longer fits, so the full batch is sent first and the pick opens a new one that holds
    // only itself. The count in the sent body shows that no earlier entry was lost.
    tree->processHarvest(0);
    ASSERT_NE(game->actionBatches.harvestFruit(), nullptr);
    EXPECT_EQ(game->actionBatches.harvestFruit()->fruits, std::vector<std::string>{"57_0"});
    auto sent = requestsFor(cmd::kHarvestFruitTree, 1);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_GE(sent[0].body.size(), 2u);
    EXPECT_EQ((sent[0].body[0] << 8) | sent[0].body[1], static_cast<int>(batched));
}

TEST_F(FruitTreeTest, BerriesCountForTheBerryAchievementToo) {
    FruitTree* tree = ripeTree(1, 4, "fruit_raspberry");
    ASSERT_NE(tree, nullptr);
    tree->processHarvest(0);
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(16), 1);
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(17), 1);
}

TEST_F(FruitTreeTest, AFullStoreLeavesTheFruitOnTheTree) {
    FruitTree* tree = ripeTree(1);
    ASSERT_NE(tree, nullptr);
    Inventory* inventory = dataMgr->getInventory();
    // A total equal to the capacity leaves no room, so both ways to pick have to leave the tree as
    // it is.
    inventory->setTotalSilo(inventory->getCapacitySiloStorage());
    tree->onButtonDrag(boneCentre(tree, "small_fruit_1"), FruitTree::kActionHarvest, "fruit_apple");
    EXPECT_FALSE(tree->getListFruitGroup()[0]->harvested);
    EXPECT_TRUE(boneShown(tree, "small_fruit_1"));
    EXPECT_EQ(game->actionBatches.harvestFruit(), nullptr);
    // The auto harvest reports only what reached the store.
    EXPECT_EQ(tree->harvestFruitAuto(), 0);
    EXPECT_EQ(tree->getState(), 2);
    inventory->setTotalSilo(0);
    EXPECT_EQ(tree->harvestFruitAuto(), 2);
    EXPECT_EQ(stock("fruit_apple"), 2);
}

TEST_F(FruitTreeTest, ThreeCropsThenDeathAndTheDeadTreeOffersOnlyTheCut) {
    FruitTree* tree = ripeTree(1);
    ASSERT_NE(tree, nullptr);
    for (int stage = 1; stage <= 3; ++stage) {
        ASSERT_EQ(tree->getStage(), stage);
        ASSERT_EQ(tree->getState(), 2);
        // Read once before the loop, since the last pick moves the tree to its next stage and
        // changes the number. At stage 1 it would go from 2 to 3 and the loop would run on into
        // the next crop.
        const int groups = tree->getNumFruit();
        EXPECT_EQ(groups, stage + 1);  // apple: 2, 3, 4
        for (int i = 0; i < groups; ++i) tree->processHarvest(i);
        EXPECT_EQ(tree->getStage(), stage + 1);
        EXPECT_EQ(tree->getState(), 1);
        EXPECT_FALSE(tree->getIsBig());
        EXPECT_FALSE(tree->getIsShowFlower());
        ASSERT_TRUE(tree->hasContract());
        EXPECT_EQ(tree->getContract()->getStartTime(), game->currentTime);
        playOut(tree);
        // 301 s is the first whole second that counts as ripe for a 300 s crop. After the third
        // crop the same wait runs on the dead tree.
        passSeconds(tree, 301);
    }
    EXPECT_EQ(stock("fruit_apple"), 2 + 3 + 4);
    EXPECT_EQ(tree->getStage(), 4);
    // State 2 alone does not mean fruit: canHarvest has to look at the stage as well, or a dead
    // tree would offer a harvest.
    EXPECT_EQ(tree->getState(), 2) << "the dead tree's contract finished too";
    EXPECT_TRUE(tree->canCut());
    EXPECT_FALSE(tree->canHarvest());
    EXPECT_EQ(tree->getNumFruit(), 0);
    EXPECT_EQ(tree->getFruit(0), "");
    EXPECT_EQ(playing(tree), "death_idle");
}

TEST_F(FruitTreeTest, PickingTheLastBigGroupPlaysTheDeath) {
    FruitTree* tree = ripeTree(3);
    ASSERT_NE(tree, nullptr);
    // The fourth pick ends the last crop. The stage is 4 at once and the tree can be cut while
    // big_to_death is still playing.
    for (int i = 0; i < 4; ++i) tree->processHarvest(i);
    EXPECT_EQ(tree->getStage(), 4);
    EXPECT_TRUE(tree->canCut());
    EXPECT_EQ(playing(tree), "big_to_death");
    playOut(tree);
    EXPECT_EQ(playing(tree), "death_idle");
}

TEST_F(FruitTreeTest, CuttingWithTheItemInStockSendsAtOnceAndRemovesTheTreeAfterItsAction) {
    FruitTree* tree = ripeTree(4);
    ASSERT_NE(tree, nullptr);
    dataMgr->addItemInventory("tool_saw", 2, false);
    // cut does everything but the removal at once: it takes one saw, changes the stage, sends the
    // request and starts death_cut. The flag is 0 because the saw came from the stock.
    tree->cut();
    EXPECT_EQ(tree->getStage(), FruitTree::kStageCutting);
    EXPECT_EQ(playing(tree), "death_cut");
    EXPECT_EQ(stock("tool_saw"), 1);
    auto sent = requestsFor(cmd::kCutFruitTree, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, idAndFlag(57, 0));
    tree->cut();  // no longer dead: nothing more
    EXPECT_EQ(stock("tool_saw"), 1);
    // The tree keeps its tile until death_cut is over, then leaves the map for the pool, where it
    // is back at stage 1 for its next use.
    EXPECT_EQ(world->getModelByPosLogic(eng::Point(4, 4), false), tree);
    playOut(tree);
    EXPECT_EQ(world->getModelByPosLogic(eng::Point(4, 4), false), nullptr);
    EXPECT_TRUE(objectPoolMgr->contains(tree));
    EXPECT_EQ(tree->getStage(), 1);
    EXPECT_EQ(server.requestsFor(cmd::kCutFruitTree).size(), 1u);
}

TEST_F(FruitTreeTest, CuttingWithoutTheItemBuysItInTheMissItemDialog) {
    testsupport::addGuiPacks();
    auto dialog = std::make_unique<GUIInfoItemMiss>();
    dialog->initWithParent(3, true);
    // guiMgr gets a plain pointer and the unique_ptr keeps the ownership, so the pointer is set
    // back to null before the dialog goes away at the end of the test.
    guiMgr->infoItemMiss = dialog.get();
    FruitTree* tree = ripeTree(4);
    ASSERT_NE(tree, nullptr);
    tree->cut();
    EXPECT_EQ(tree->getStage(), 4);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getItems(), (std::map<std::string, int>{{"tool_saw", 1}}));
    EXPECT_EQ(dialog->getListener(), tree);
    tree->onDoLassItemListener({});
    tree->cancelDoMissItemListener({});
    EXPECT_EQ(tree->getStage(), 4);

    dataMgr->getMyInfo()->setXu(50);
    dialog->onButtonRelease(GUIInfoItemMiss::BTN_RUBY, nullptr);  // buys the saw, then calls back
    EXPECT_LT(dataMgr->getMyInfo()->getXu(), 50);
    EXPECT_EQ(tree->getStage(), FruitTree::kStageCutting);
    // The bought saw is used up right away, so the stock is 0 and not 1; the request carries flag
    // 1 for a cut paid with rubies.
    EXPECT_EQ(stock("tool_saw"), 0);
    auto sent = requestsFor(cmd::kCutFruitTree, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, idAndFlag(57, 1));
    tree->onDoMissItemListener({{"tool_saw", 1}});  // a repeated answer cuts nothing more
    EXPECT_EQ(server.requestsFor(cmd::kCutFruitTree).size(), 1u);
    guiMgr->infoItemMiss = nullptr;
}

TEST_F(FruitTreeTest, ReviveGivesOneMoreBigCropOnce) {
    FruitTree* tree = ripeTree(4);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->canRevive());
    tree->revive();  // no revive item: nothing changes
    EXPECT_EQ(tree->getStage(), 4);
    EXPECT_FALSE(tree->getHasRevive());

    dataMgr->addItemInventory("tool_revive_apple", 1, false);
    tree->revive();
    // Revival goes back to stage 3 and not to 1, so the tree grows one more crop of four groups
    // and dies again.
    EXPECT_EQ(tree->getStage(), 3);
    EXPECT_TRUE(tree->getHasRevive());
    EXPECT_EQ(tree->getState(), 1);
    ASSERT_TRUE(tree->hasContract());
    EXPECT_EQ(tree->getContract()->getStartTime(), game->currentTime);
    EXPECT_EQ(playing(tree), "death_to_big");
    EXPECT_EQ(stock("tool_revive_apple"), 0);
    auto sent = requestsFor(cmd::kReviveFruitTree, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, idAndFlag(57, 0));

    passSeconds(tree, 301);
    for (int i = 0; i < 4; ++i) tree->processHarvest(i);
    EXPECT_EQ(tree->getStage(), 4);
    EXPECT_FALSE(tree->canRevive());
    // The item is in stock this time, so what stops the second revival is the flag kept from the
    // first.
    dataMgr->addItemInventory("tool_revive_apple", 1, false);
    tree->revive();
    EXPECT_EQ(tree->getStage(), 4);
    EXPECT_EQ(server.requestsFor(cmd::kReviveFruitTree).size(), 1u);
}

TEST_F(FruitTreeTest, ReviveIsOfferedOnlyWhereOpenAndOnlyBeforeTheServerSaysRevived) {
    struct Case {
        int market;
        bool revived;
        bool offered;
    };
    // Only market 0 with a tree not yet revived offers the revival; if either condition fails, it
    // is gone. Cutting is open in all three cases.
    for (const Case c : {Case{0, false, true}, Case{0, true, false}, Case{1, false, false}}) {
        ConfigBuild::LANGUAGE_VERSION = c.market;
        FruitTree* tree = ripeTree(4);
        ASSERT_NE(tree, nullptr);
        tree->setHasRevive(c.revived);
        EXPECT_TRUE(tree->canCut());
        EXPECT_EQ(tree->canRevive(), c.offered) << c.market << " " << c.revived;
        discard(tree);
    }
}

TEST_F(FruitTreeTest, ATapDuringATransitionOnlyPlaysTheTapSound) {
    CSound::shared()->loadListEffect();
    FruitTree* tree = ripeTree(3);
    // Sounds of map objects play on screen only: the map scrolls to the tree.
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    MapLayer* map = world->getMapLayer();
    // The map moves by the gap between the screen's centre and where the tile is now drawn: with
    // the centre at (480, 320) and the tile at (700, 100), by (-220, 220).
    map->setPosition(map->getPosition() + eng::Point(visible.width / 2, visible.height / 2) -
                     map->logicToScreen(eng::Point(5, 5)));
    ASSERT_NE(tree, nullptr);
    tree->doSelected(nullptr);
    EXPECT_EQ(playing(tree), "big_select");
    for (const char* transition : {"small_to_big", "big_to_death", "death_cut"}) {
        animationMgr->playAnimationById(tree->getAnimation(), transition, 0);
        // Cleared so that a sound found afterwards comes from this tap and not from an earlier
        // one.
        eng::AudioEngine::getInstance()->clearCalls();
        tree->doSelected(nullptr);
        EXPECT_EQ(playing(tree), transition);
        EXPECT_FALSE(eng::AudioEngine::getInstance()->calls().empty()) << transition;
    }
}

TEST_F(FruitTreeTest, TheSelectActionFollowsTheStage) {
    struct Case {
        int stage;
        long long start;
        const char* action;
    };
    // Stage 2 appears twice: while it still has the small look it plays small_select, once ripe
    // big_select, so the stage alone does not decide.
    const Case cases[] = {{1, -1, "small_select"},
                          {2, kNow, "small_select"},
                          {2, -1, "big_select"},
                          {3, -1, "big_select"},
                          {4, -1, "death_select"}};
    for (const Case& c : cases) {
        FruitTree* tree = loadTree("fruit_apple", 4, 4, 57, c.start, c.stage);
        ASSERT_NE(tree, nullptr);
        tree->doSelected(nullptr);
        EXPECT_EQ(playing(tree), c.action) << c.stage;
        discard(tree);
    }
}

TEST_F(FruitTreeTest, GroupsFromTheServerAreCopiedAndOnlyThoseInPlayAreDrawn) {
    FruitTree* tree = ripeTree(2, 0);
    ASSERT_NE(tree, nullptr);
    std::vector<FruitGroup> groups(5);
    // Only group 1 is picked, and the values run from 10 to 14, so 13 at index 3 shows that the
    // order was kept.
    for (int i = 0; i < 5; ++i) {
        groups[i].harvested = i == 1;
        groups[i].serverFlag = i % 2 == 0;
        groups[i].serverValue = static_cast<short>(10 + i);
    }
    // The apple tree bears four groups: the server's fifth is left out, with a line.
    testsupport::LogCapture log;
    world->processGroupFruit(4, 4, 99, groups);
    EXPECT_EQ(tree->getAutoId(), 99);
    ASSERT_EQ(tree->getListFruitGroup().size(), 4u);
    EXPECT_EQ(tree->getListFruitGroup()[3]->serverValue, 13);
    EXPECT_EQ(log.count("fruit tree 99: 1 fruit groups past its 4 left out"), 1u);
    EXPECT_TRUE(tree->getListFruitGroup()[2]->serverFlag);
    EXPECT_EQ(tree->getNumFruit(), 3);
    EXPECT_TRUE(boneShown(tree, "big_fruit_1"));
    EXPECT_FALSE(boneShown(tree, "big_fruit_2"));  // picked already
    EXPECT_TRUE(boneShown(tree, "big_fruit_3"));
    EXPECT_FALSE(boneShown(tree, "big_fruit_4"));  // beyond the medium crop
    EXPECT_FALSE(tree->isFinishHarvest());
    // Of the three groups in play one was picked already, so two are left; taking them ends the
    // crop and moves the tree on to stage 3.
    EXPECT_EQ(tree->harvestFruitAuto(), 2);
    EXPECT_EQ(tree->getStage(), 3);

    world->processGroupFruit(20, 20, 5, {});  // no tree there: nothing happens
}

// The server's group push (8006) as the dispatcher receives it: header, then id, tile and groups.
TEST_F(FruitTreeTest, TheGroupPushReachesTheTreeOnItsTileOnlyWhenWholeAndAccepted) {
    struct Case {
        const char* what;
        int error;
        size_t cut;  // bytes dropped from the end
        bool applied;
    };
    const Case cases[] = {{"accepted", 0, 0, true}, {"refused", 3, 0, false}, {"short", 0, 3, false}};
    GameClientListener listener;
    for (const Case& c : cases) {
        FruitTree* tree = ripeTree(1, 4);
        ASSERT_NE(tree, nullptr);
        // Four header bytes: a 1, the command in two bytes with the high one first, and the error
        // code.
        Bytes payload = {1, cmd::kGroupFruitData >> 8, cmd::kGroupFruitData & 0xff,
                         static_cast<unsigned char>(c.error)};
        for (int v : {77, 4, 4}) {
            // idAndFlag is used for its byte order only; the range stops one short of the end to
            // leave the flag out.
            const Bytes b = idAndFlag(v, 0);
            payload.insert(payload.end(), b.begin(), b.end() - 1);
        }
        payload.insert(payload.end(), {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 9});  // one picked group
        // Dropping three bytes cuts into the group itself: the id and the tile are still readable,
        // yet nothing of the push may be applied.
        payload.resize(payload.size() - c.cut);
        CPacket packet(reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size()));
        packet.parseHeader();
        listener.onReceived(&packet);
        // A push that is refused or short leaves all as it was: id 57, four groups and the first
        // fruit drawn. An accepted one replaces the four groups by its single picked one, which
        // hides the fruit.
        EXPECT_EQ(tree->getAutoId(), c.applied ? 77 : 57) << c.what;
        EXPECT_EQ(tree->getListFruitGroup().size(), c.applied ? 1u : 4u) << c.what;
        EXPECT_EQ(boneShown(tree, "small_fruit_1"), !c.applied) << c.what;
        discard(tree);
    }
}

TEST_F(FruitTreeTest, FruitGroupCopiesAndCleans) {
    FruitGroup source;
    source.harvested = true;
    source.serverFlag = true;
    source.serverValue = -7;
    FruitGroup copy(source);
    EXPECT_TRUE(copy.harvested);
    EXPECT_TRUE(copy.serverFlag);
    EXPECT_EQ(copy.serverValue, -7);
    copy.clean();
    EXPECT_FALSE(copy.harvested);
    EXPECT_FALSE(copy.serverFlag);
    EXPECT_EQ(copy.serverValue, 0);
}

TEST_F(FruitTreeTest, RotationSwapsTheAreaAndMirrorsTheAnimation) {
    FruitTree* tree = ripeTree(1);
    ASSERT_NE(tree, nullptr);
    // The swap turns 2.6 by 1 into 1 by 2: the fraction is dropped, since rounding would give 3.
    tree->setArea(eng::Size(2.6f, 1));
    tree->rotate(false);
    EXPECT_TRUE(tree->isRotated());
    EXPECT_EQ(tree->getArea(), eng::Size(1, 2));
    EXPECT_TRUE(tree->getAnimation()->isFlipY());
    tree->rotate(false);
    EXPECT_FALSE(tree->getAnimation()->isFlipY());
}

TEST_F(FruitTreeTest, ABoughtTreeStartsSmallAndGrowsFromThePurchase) {
    // This tree is taken through its last crop to death before it goes to the pool, so that
    // anything left over from its first life would show in the second.
    FruitTree* old = ripeTree(3);
    ASSERT_NE(old, nullptr);
    for (int i = 0; i < 4; ++i) old->processHarvest(i);
    discard(old);

    auto* tree = dynamic_cast<FruitTree*>(world->createModel(ModelKind::FruitTree, "fruit_apple"));
    // The pool hands out the same object, without which the checks below would say nothing about
    // the clean-up.
    ASSERT_EQ(tree, old);
    EXPECT_EQ(tree->getStage(), 1);
    EXPECT_FALSE(tree->hasContract());
    EXPECT_FALSE(tree->getIsBig());
    EXPECT_FALSE(tree->getHasRevive());
    for (FruitGroup* group : tree->getListFruitGroup()) EXPECT_FALSE(group->harvested);
    // updateTime leaves a tree in state 0 alone; growth starts with onPlaceOnMap, which makes the
    // contract, so the time spent on placing does not count.
    tree->setState(0);
    tree->onCreatWhenBuy();
    tree->updateTime(0.025f);  // being placed: nothing grows
    EXPECT_EQ(tree->getState(), 0);
    tree->setState(1);
    tree->onPlaceOnMap();
    ASSERT_TRUE(tree->hasContract());
    EXPECT_EQ(tree->getContract()->getStartTime(), game->currentTime);
    passSeconds(tree, 301);
    EXPECT_EQ(tree->getState(), 2);
    EXPECT_EQ(tree->getNumFruit(), 2);
}

}  // namespace
