// The mine board: what the player has reached from the entrance, what is still covered or guarded by
// an awake monster, what each tool digs, and how the uses, chests, feedings and drops reach the server
// and come back, refused or not.
#include <functional>

#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/MineBox/GuiEndMineMapAnnounce.h"
#include "Game/MineBox/GuiMonsterMineMap.h"
#include "Game/MineBox/net/SendUserListToolMineMap.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "mine/MineFixture.h"
#include "support/ServerRequests.h"

namespace {

using namespace minetest;

class MineBoard : public MineTest {
  protected:
    // Digs with a tool as a tap does: the HUD's selection, then the world.
    void dig(int tool, int x, int y) {
        mine->attackByTool(tool, eng::Point(static_cast<float>(x), static_cast<float>(y)));
    }
    bool marked(int x, int y) { return mine->isOpenGrid(x, y); }
    bool covered(int x, int y) { return mine->isHideAt(x, y); }
    void buyWithRuby() { guiMgr->infoItemMiss->onButtonRelease(GUIInfoItemMiss::BTN_RUBY, nullptr); }
};

TEST_F(MineBoard, TheEntranceAmidSoilShowsItsNeighboursAndDiggingOpensTheWayOn) {
    applyBoard({"#######", "#sssss#", "#ssess#", "#sssss#", "#######"});
    EXPECT_TRUE(marked(3, 2));
    EXPECT_FALSE(marked(4, 2));
    for (auto [x, y] : {std::pair{2, 2}, {4, 2}, {3, 1}, {3, 3}})
        EXPECT_FALSE(covered(x, y)) << x << "," << y;
    EXPECT_TRUE(covered(2, 1));
    EXPECT_TRUE(covered(5, 2));
    EXPECT_TRUE(mine->canAttackByTool(1, eng::Point(4, 2)));
    EXPECT_FALSE(mine->canAttackByTool(1, eng::Point(5, 2)));  // covered
    // Three pickaxe hits dig the soil out: the search goes through it and uncovers the cell beyond.
    for (int i = 0; i < 3; ++i) dig(1, 4, 2);
    EXPECT_EQ(record(4, 2)->getType(), MineGridItem::kFloor);
    EXPECT_TRUE(marked(4, 2));
    EXPECT_FALSE(covered(5, 2));
    EXPECT_EQ(mine->getPickaxeNum(), 17);
    // Outside the board nothing is covered and nothing can be dug.
    EXPECT_FALSE(covered(-1, 2));
    EXPECT_FALSE(mine->canAttackByTool(1, eng::Point(9, 2)));
}

TEST_F(MineBoard, AnAwakeMonsterGuardsTheCellsAroundItButNotItsOwn) {
    Board board = boardOf({"########", "#ssssss#", "#esmsss#", "#ssssss#", "########"});
    board.monsters[0].active = true;
    applyMap(currentMap(board));
    EXPECT_FALSE(mine->isProtected(3, 2));
    EXPECT_TRUE(mine->isProtected(2, 2));
    EXPECT_TRUE(mine->isProtected(4, 1));
    EXPECT_FALSE(mine->isProtected(5, 2));
    EXPECT_FALSE(cell(2, 2)->canActack());
    EXPECT_TRUE(cell(2, 1)->getSkullAni()->isVisible());
    EXPECT_FALSE(cell(5, 2)->getSkullAni()->isVisible());
    // A footprint over the guarded cells digs only those outside the guard.
    give("tool_demolition_charge", 1);
    dig(3, 2, 2);
    EXPECT_EQ(record(1, 1)->getType(), MineGridItem::kFloor);
    EXPECT_EQ(record(1, 3)->getType(), MineGridItem::kFloor);
    for (auto [x, y] : {std::pair{2, 1}, {2, 2}, {2, 3}})
        EXPECT_EQ(record(x, y)->getNumberRequired(), 3) << x << "," << y;
}

TEST_F(MineBoard, DynamiteAtTheEdgeDigsOnlyTheCellsOfItsSquareInTheBoard) {
    applyBoard({"sss", "ses", "sss"});
    give("tool_dynamite", 1);
    EXPECT_EQ(mine->getMapSize(), 3);
    dig(2, 2, 1);
    // Its square reaches past the right edge: the covered cell above the target is dug too.
    EXPECT_EQ(record(2, 1)->getType(), MineGridItem::kFloor);
    EXPECT_EQ(record(2, 2)->getType(), MineGridItem::kFloor);
    EXPECT_EQ(record(1, 2)->getNumberRequired(), 3);
    EXPECT_EQ(stock("tool_dynamite"), 0);
}

TEST_F(MineBoard, UsesAreBatchedAndTheSixthOrAPaidOneSendsTheBatchAtOnce) {
    applyBoard({"SSSSSSS", "eSSSSSS"});
    for (int i = 0; i < 5; ++i) dig(1, 1, 0);
    EXPECT_EQ(countSent(cmd::kUseListToolMineMap), 0u);
    ASSERT_NE(mine->getToolBatch(), nullptr);
    EXPECT_EQ(mine->getToolBatch()->size(), 5);
    dig(1, 1, 0);
    EXPECT_EQ(mine->getToolBatch(), nullptr);
    ASSERT_EQ(sent(cmd::kUseListToolMineMap).size(), 1u);
    const Bytes batch = sent(cmd::kUseListToolMineMap)[0];
    standin::WireReader in(batch);
    EXPECT_EQ(in.i16(), 6);
    // With no dynamite the dialog offers one; paying for it digs and sends the batch of one at once.
    dig(2, 1, 0);
    ASSERT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_EQ(guiMgr->infoItemMiss->getItems(), (std::map<std::string, int>{{"tool_dynamite", 1}}));
    EXPECT_EQ(countSent(cmd::kUseListToolMineMap), 1u);
    dataMgr->getMyInfo()->setXu(50);
    buyWithRuby();
    ASSERT_EQ(sent(cmd::kUseListToolMineMap, 2).size(), 2u);
    const Bytes paid = sent(cmd::kUseListToolMineMap, 2)[1];
    EXPECT_EQ(paid.front(), 0);
    EXPECT_EQ(paid[1], 1);      // one use
    EXPECT_EQ(paid.back(), 1);  // bought with ruby
    EXPECT_EQ(stock("tool_dynamite"), 0);
}

// A reconnect or a return home cleans the session: uses not sent yet belong to the map being left and
// never go out on the next connection.
TEST_F(MineBoard, TheSessionCleanDropsTheBatchNotSentYet) {
    applyBoard({"SSSSSSS", "eSSSSSS"});
    for (int i = 0; i < 3; ++i) dig(1, 1, 0);
    ASSERT_NE(mine->getToolBatch(), nullptr);
    game->clean();
    EXPECT_EQ(mine->getToolBatch(), nullptr);
    for (int i = 0; i < 40; ++i) frame();  // well past the batch's delay
    EXPECT_EQ(countSent(cmd::kUseListToolMineMap), 0u);
}

TEST_F(MineBoard, WithoutPickaxesATapOffersTenAndThePurchaseDigsTheSameCell) {
    applyMap(currentMap(boardOf({"es", "ss"}), 9, 0));
    dig(1, 1, 1);
    ASSERT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_EQ(guiMgr->infoItemMiss->getItems(), (std::map<std::string, int>{{"tool_pickaxe", 10}}));
    EXPECT_EQ(record(1, 1)->getNumberRequired(), 3);
    dataMgr->getMyInfo()->setXu(3);
    buyWithRuby();
    EXPECT_EQ(record(1, 1)->getNumberRequired(), 2);
    EXPECT_EQ(mine->getPickaxeNum(), 9);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 2);  // ten pickaxes a ruby
    const Bytes batch = sent(cmd::kUseListToolMineMap)[0];
    standin::WireReader in(batch);
    EXPECT_EQ(in.i16(), 1);
    EXPECT_EQ(in.text(), "tool_pickaxe");
    EXPECT_EQ(sent(cmd::kUseListToolMineMap)[0].back(), 1);
    // The pickaxes held are not paid again: only the shortfall is priced, ten a ruby.
    EXPECT_EQ(config->calculateGemFromItem("tool_pickaxe", 9), 0);
    EXPECT_EQ(config->calculateGemFromItem("tool_pickaxe", 25), 2);
}

// The game's frames: the one-second tick adds the delta of the frame that completed the second, so at
// 40 frames a second the batch goes out on the sixth tick since the last flush, whenever its uses came.
TEST_F(MineBoard, TheOneSecondTickSendsTheBatchOnItsSixthSecond) {
    applyBoard({"eSSS"});
    // The game seconds that pass until the batch goes, with a use of the batch 100 frames on.
    const auto secondsUntilSent = [&](bool useOnTheWay) {
        const long long start = game->currentTime;
        for (int i = 0; i < 40 * 10 && mine->getToolBatch(); ++i) {
            frame();
            if (i == 6) {
                EXPECT_NE(mine->getToolBatch(), nullptr) << "0.175 s on, the batch waits for the tick";
            }
            if (i == 100 && useOnTheWay) dig(1, 1, 0);
        }
        return game->currentTime - start;
    };
    dig(1, 1, 0);
    EXPECT_EQ(secondsUntilSent(true), 6) << "a later use joins the batch and does not put it off";
    ASSERT_EQ(mine->getToolBatch(), nullptr);
    const Bytes batch = sent(cmd::kUseListToolMineMap)[0];
    standin::WireReader in(batch);
    EXPECT_EQ(in.i16(), 2);
    // The count starts again at the flush.
    dig(1, 1, 0);
    EXPECT_EQ(secondsUntilSent(false), 6);
    EXPECT_EQ(countSent(cmd::kUseListToolMineMap), 2u);
}

// The server has every use before it is asked to end the map or to feed a monster.
TEST_F(MineBoard, AFinishAndAFeedingSendThePendingUsesFirst) {
    struct Case {
        const char* what;
        int command;
        std::function<void()> act;
    };
    GuiMonsterMineMap* feeding = guiMgr->monsterMineMap;
    const Case cases[] = {
        {"leaving with the map done", cmd::kFinishMineMap, [&] { mine->checkFinish(); }},
        {"the monster's feeding screen", cmd::kFeedMonsterMineMap,
         [&] {
             give("crop_wheat", 5);
             feeding->showWithMonster(cell(2, 1));
             EXPECT_EQ(mine->getToolBatch(), nullptr) << "its opening sent the batch";
             feeding->onButtonRelease(GuiMonsterMineMap::BTN_FEED, nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::clearRequests(server);
        applyBoard({"e.m", "Sss"});
        dig(1, 0, 0);
        ASSERT_NE(mine->getToolBatch(), nullptr);
        c.act();
        sent(c.command);
        std::vector<int> order;
        for (const auto& r : server.requests())
            if (r.commandId == cmd::kUseListToolMineMap || r.commandId == c.command)
                order.push_back(r.commandId);
        EXPECT_EQ(order, (std::vector<int>{cmd::kUseListToolMineMap, c.command}));
    }
}

TEST_F(MineBoard, OpeningAChestSendsThePendingUsesFirstAndStoresItsGifts) {
    applyBoard({"cs", "es"});
    dig(1, 1, 0);
    const int gold = stock("gold");
    cell(0, 1)->doSelected(nullptr);
    ASSERT_TRUE(guiMgr->receiveGift->isVisible());
    guiMgr->receiveGift->onButtonRelease(GUIReiceiveGift::BTN_RECEIVE, nullptr);
    EXPECT_EQ(stock("gold"), gold + 50);
    EXPECT_EQ(record(0, 1)->getType(), MineGridItem::kFloor);
    EXPECT_EQ(mine->getNumberGiftLeft(), 0);
    sent(cmd::kReceiveGiftMineMap);
    std::vector<int> order;
    for (const auto& r : server.requests())
        if (r.commandId == cmd::kUseListToolMineMap || r.commandId == cmd::kReceiveGiftMineMap)
            order.push_back(r.commandId);
    EXPECT_EQ(order, (std::vector<int>{cmd::kUseListToolMineMap, cmd::kReceiveGiftMineMap}));
    EXPECT_EQ(sent(cmd::kReceiveGiftMineMap)[0], (Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
    // The answer announces pickaxes, credited once when the popup closes.
    EXPECT_TRUE(offer(cmd::kReceiveGiftMineMap, standin::WireWriter().text("").i32(12).bytes()));
    GuiEndMineMapAnnounce* popup = guiMgr->endMineMapAnnounce;
    ASSERT_TRUE(popup->isVisible());
    const int pickaxes = mine->getPickaxeNum();
    popup->hide();
    popup->hide();
    EXPECT_EQ(mine->getPickaxeNum(), pickaxes + 12);
}

TEST_F(MineBoard, RefusedActionsGiveBackWhatTheyTookAndPutTheBoardBack) {
    applyBoard({"eSSmc"});
    // A refused batch gives back its tools.
    give("tool_shovel", 1);
    dig(4, 1, 0);
    EXPECT_EQ(record(2, 0)->getType(), MineGridItem::kFloor);
    mine->sendListToolUse();
    EXPECT_EQ(stock("tool_shovel"), 0);
    EXPECT_TRUE(offer(cmd::kUseListToolMineMap, {}, 3));
    EXPECT_EQ(stock("tool_shovel"), 1);
    // A refused feeding gives back the food and the hungry monster.
    give("crop_wheat", 5);
    cell(3, 0)->feed();
    EXPECT_EQ(stock("crop_wheat"), 3);
    EXPECT_EQ(record(3, 0)->getNumberRequired(), 0);
    EXPECT_EQ(sent(cmd::kFeedMonsterMineMap)[0], (Bytes{0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_TRUE(offer(cmd::kFeedMonsterMineMap, {}, 1));
    EXPECT_EQ(stock("crop_wheat"), 5);
    EXPECT_TRUE(record(3, 0)->isMonster());
    EXPECT_EQ(record(3, 0)->getNumberRequired(), 2);
    // A refused chest goes back into the chest.
    const int gold = stock("gold");
    mine->doGetGiftAt(4, 0);
    EXPECT_EQ(stock("gold"), gold + 50);
    EXPECT_TRUE(offer(cmd::kReceiveGiftMineMap, {}, 2));
    EXPECT_EQ(stock("gold"), gold);
    EXPECT_TRUE(record(4, 0)->isGiftBox());
    EXPECT_EQ(mine->getNumberGiftLeft(), 1);
    EXPECT_FALSE(guiMgr->endMineMapAnnounce->isVisible());
    // A refused call-now gives back its ruby.
    dataMgr->getMyInfo()->setXu(40);
    mine->doGetMineMapNow();
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 30);
    EXPECT_EQ(mine->getCallNowState(), MineMapWorld::kCallPaid);
    EXPECT_TRUE(offer(cmd::kGetDataMineMap, {}, 4));
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 40);
    EXPECT_EQ(mine->getCallNowState(), MineMapWorld::kCallNone);
}

TEST_F(MineBoard, AnswersFarBehindStillMatchTheirRequestsAndThePlayerWaitsForThem) {
    applyBoard({"eSSmc"});
    dataMgr->getMyInfo()->setXu(40);
    mine->doGetMineMapNow();  // paid with 10 rubies
    ASSERT_EQ(dataMgr->getMyInfo()->getXu(), 30);
    for (int i = 0; i < 70; ++i) mine->sendGetDataMineMap(false, false);
    // So many requests wait that a feeding is not taken: nothing leaves the storage, nothing is sent.
    give("crop_wheat", 5);
    cell(3, 0)->feed();
    EXPECT_EQ(stock("crop_wheat"), 5);
    EXPECT_EQ(record(3, 0)->getNumberRequired(), 2);
    // The first answer is the paid call's, however many came after it: refused, its rubies come back.
    EXPECT_TRUE(offer(cmd::kGetDataMineMap, {}, 4));
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 40);
    for (int i = 0; i < 10; ++i) offer(cmd::kGetDataMineMap, {}, 4);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 40);
    // Once the server has caught up, the feeding goes.
    cell(3, 0)->feed();
    EXPECT_EQ(stock("crop_wheat"), 3);
    EXPECT_EQ(countSent(cmd::kFeedMonsterMineMap), 1u);
}

TEST_F(MineBoard, ServerDropsFlyFromTheirCellAndNothingIsNothing) {
    applyBoard({"es"});
    const int gold = stock("gold");
    EXPECT_TRUE(
        offer(cmd::kDropItemMineMap, standin::WireWriter().text("gold").i32(7).i32(1).i32(0).bytes()));
    EXPECT_EQ(stock("gold"), gold + 7);
    for (const char* none : {"null", ""}) {
        EXPECT_TRUE(
            offer(cmd::kDropItemMineMap, standin::WireWriter().text(none).i32(7).i32(1).i32(0).bytes()));
        EXPECT_EQ(stock("gold"), gold + 7);
    }
}

TEST_F(MineBoard, OnlyTheLatestMapIsAppliedOnEntryAndAWideOneIsCutToTheBoard) {
    std::vector<std::string> wide(3, std::string(40, 's'));
    wide[2][0] = 'e';
    ASSERT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(currentMap(boardOf({"es"})))));
    ASSERT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(currentMap(boardOf(wide)))));
    game->initMineMap();
    EXPECT_EQ(mine->getMapSize(), 32);
    EXPECT_TRUE(record(31, 2)->isDat());
    EXPECT_TRUE(record(31, 5)->isWall());  // rows the reply did not send
    // Entering again without a new reply keeps the board as the player left it.
    mine->attackByTool(1, eng::Point(1, 0));
    game->initMineMap();
    EXPECT_EQ(record(1, 0)->getNumberRequired(), 2);
}

TEST_F(MineBoard, TheExpeditionFollowsItsTimesAndAFinishClearsTheBoard) {
    applyBoard({"ec"});
    // The arrival passes on the own farm: the data is asked for again.
    ASSERT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody([] {
                          PlayerMine next = currentMap(boardOf({"ec"}));
                          next.arrival = kNow + 10;
                          return next;
                      }())));
    const size_t asked = server.requestsFor(cmd::kGetDataMineMap).size();
    tick(11);
    EXPECT_EQ(mine->getTimeArrive(), 0);
    EXPECT_EQ(sent(cmd::kGetDataMineMap, asked + 1).back(), (Bytes{0, 1}));
    // Opening the only chest and then leaving by the train finishes the map.
    mine->doGetGiftAt(1, 0);
    mine->checkFinish();
    sent(cmd::kFinishMineMap);
    EXPECT_TRUE(offer(cmd::kFinishMineMap, standin::WireWriter().i64(kNow + 500).bytes()));
    EXPECT_FALSE(mine->hasMineMapCurrent());
    EXPECT_EQ(mine->getTimeArrive(), kNow + 500);
    EXPECT_EQ(cell(0, 0)->getGridItem(), nullptr);
    // With no current map, leaving sends no finish.
    mine->checkFinish();
    EXPECT_EQ(countSent(cmd::kFinishMineMap), 1u);
}

TEST_F(MineBoard, OnAFriendsFarmTheDepartureStillSendsTheTrainAwayButAsksNothing) {
    applyBoard({"es"});
    UserInfo friendInfo;
    friendInfo.setUId(777);
    dataMgr->getMyInfo()->setUId(100);
    dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(friendInfo));
    const size_t asked = countSent(cmd::kGetDataMineMap);
    tick(3601);
    EXPECT_FALSE(mine->hasMineMapCurrent());
    EXPECT_EQ(countSent(cmd::kGetDataMineMap), asked);
    dataMgr->showOwnFarm();
}

}  // namespace
