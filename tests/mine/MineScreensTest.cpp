// The mine's screens: the HUD's tools, chests and clock, the next-map timetable, the end-of-map popup,
// the feed screen, the monster context popup and the help page; buttons pressed through the engine's
// touch dispatch.
#include <climits>

#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/MineBox/ContextMonster.h"
#include "Game/MineBox/GuiEndMineMapAnnounce.h"
#include "Game/MineBox/GuiMineMain.h"
#include "Game/MineBox/GuiMineMapNext.h"
#include "Game/MineBox/GuiMineMapTutorial.h"
#include "Game/MineBox/GuiMonsterMineMap.h"
#include "Game/MineBox/ItemRequiredMineMap.h"
#include "Gui/BaseButton.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ScrollView.h"
#include "mine/MineFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace minetest;

// Adds to the mine fixture what a player does: entering a map from server data, pressing a button
// at its drawn place and dragging a tool. Input goes through the touch dispatcher, so a button
// that is covered or misplaced fails a test that calling its handler would pass.
class MineScreens : public MineTest {
  protected:
    // The data is offered before the visit so that the map has a board to show, and the frames let
    // the screens settle. A failed ASSERT here leaves this helper but not the test that called it.
    void enter(const PlayerMine& data) {
        ASSERT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(data)));
        game->visitMineMap(true);
        frames(20);
    }
    // Each string is a row y and each character a column x: in {"em"} the monster is at (1, 0).
    void enter(const std::vector<std::string>& rows) { enter(currentMap(boardOf(rows))); }
    static eng::TouchDispatcher* touches() { return eng::Director::getInstance()->getTouchDispatcher(); }
    // An image's position is relative to its parent, so the parent does the conversion to world
    // space.
    static eng::Point centreOf(Image* image) {
        return image->getParent()->convertToWorldSpace(image->getPosition());
    }
    // The frames run before the centre is taken, so a button still moving into place is touched
    // where it ends up. Began and ended share touch id 1 and the same point, which makes it a tap
    // and not a drag.
    void press(BaseButton* button) {
        frames(20);
        const eng::Point at = centreOf(button->image);
        touches()->touchesBegan({{1, at}});
        touches()->touchesEnded({{1, at}});
        frame();
    }
    // A tool pulled out of the tray by the finger to a screen point, then released there.
    void dragTool(int slot, const eng::Point& to, bool release = true) {
        BaseButton* tool = hud()->getToolButton(slot);
        const eng::Point from = centreOf(tool->image);
        // The start point was taken above, before the touch, since the tool's image moves with the
        // finger from here on.
        touches()->touchesBegan({{1, from}});
        touches()->touchesMoved({{1, to}});
        // With release false the finger stays down, and the test has to end touch 1 itself, as the
        // drag test does.
        if (release) touches()->touchesEnded({{1, to}});
        frame();
    }
    // Half a cell is added to reach the middle: cell (2, 1) is touched at (2.5, 1.5), away from
    // the borders where rounding could pick a neighbour.
    eng::Point screenOf(float x, float y) {
        return mine->getMineMap()->logicToScreen(eng::Point(x + 0.5f, y + 0.5f));
    }
    GuiMineMain* hud() { return guiMgr->mineMain; }
    // A missing label reads as "(none)", so a comparison fails with a readable text instead of
    // crashing on null.
    static std::string text(LabelBM* label) { return label ? label->getString() : "(none)"; }
};

TEST_F(MineScreens, PressingAToolSelectsItForTheNextTapAndShowingTheHudSelectsThePickaxe) {
    enter({"esss"});
    give("tool_dynamite", 2);
    press(hud()->getToolButton(1));
    EXPECT_EQ(mine->getSelectedTool(), 1);
    // Frame 2.png marks the chosen slot and 1.png the others; both are checked, since the old mark
    // has to go when the new one appears.
    EXPECT_EQ(hud()->getSlotFrame(1), "mineMap/2.png");
    EXPECT_EQ(hud()->getSlotFrame(0), "mineMap/1.png");
    // The tap names no tool. The cell takes the one selected in the mine, which ties the HUD press
    // to the digging.
    cell(1, 0)->doSelected(nullptr);
    EXPECT_EQ(record(1, 0)->getType(), MineGridItem::kFloor);  // dynamite: ten hits
    EXPECT_EQ(stock("tool_dynamite"), 1);
    // Dynamite is still selected when the HUD closes, so the selection of 0 below can come only
    // from hiding and showing it.
    hud()->hide();
    hud()->show();
    EXPECT_EQ(mine->getSelectedTool(), 0);
    EXPECT_EQ(hud()->getSlotFrame(0), "mineMap/2.png");
}

TEST_F(MineScreens, ADraggedToolShowsItsSquareOnlyOncePulledOutOfTheTrayAndDigsWhereItIsDropped) {
    enter({"SSSS", "SeSS", "SSSS"});
    give("tool_demolition_charge", 1);
    // Drag distances are given as shares of the tray's width, so the test does not depend on the
    // size of the artwork.
    const float tray = hud()->getTray()->getContentSize().width;
    // Pulled a little: no preview, and the release digs nothing.
    BaseButton* tool = hud()->getToolButton(2);
    const eng::Point from = centreOf(tool->image);
    dragTool(2, from + eng::Point(0.1f * tray, 0));
    // Still the full ten hits, so the short pull did not count as a tap on the map either.
    EXPECT_EQ(record(2, 1)->getNumberRequired(), 10);
    frames(10);  // back in its slot
    EXPECT_EQ(tool->image->getPosition(), hud()->getToolHome(2));
    EXPECT_TRUE(tool->image->isVisible());
    // Pulled onto the map: the cells it would dig light up under the finger, and the release digs there.
    dragTool(2, screenOf(2, 1), false);
    // (3, 2) touches the target cell only at a corner, which shows that the preview is a square
    // and not a cross; (0, 0) lies two columns away and must stay dark.
    EXPECT_TRUE(cell(2, 1)->getEffectSprite()->isVisible());
    EXPECT_TRUE(cell(3, 2)->getEffectSprite()->isVisible());
    EXPECT_FALSE(cell(0, 0)->getEffectSprite()->isVisible());
    // Released apart from the drag, because the preview can be seen only while the finger is down.
    touches()->touchesEnded({{1, screenOf(2, 1)}});
    frame();
    EXPECT_FALSE(cell(2, 1)->getEffectSprite()->isVisible());
    EXPECT_EQ(record(2, 1)->getType(), MineGridItem::kFloor);
    EXPECT_EQ(record(3, 2)->getType(), MineGridItem::kFloor);
    // One charge opened several cells: the cost is per use, not per cell dug.
    EXPECT_EQ(stock("tool_demolition_charge"), 0);
    EXPECT_EQ(text(hud()->getToolCountLabel(2)), "0");
}

TEST_F(MineScreens, ThePickaxeCountShowsOnceTheTutorialHasPassedItsGift) {
    for (int step : {2, 3}) {
        // Both rounds send 20 pickaxes and differ in the step alone. At step 2 the HUD must show 0
        // although the data already holds 20.
        enter(currentMap(boardOf({"es"}), step, 20));
        hud()->refresh();
        EXPECT_EQ(text(hud()->getToolCountLabel(0)), step < 3 ? "0" : "20") << step;
        // Leaves the map so that the next round enters afresh with its own step.
        game->visitMineMap(false);
    }
}

TEST_F(MineScreens, TheChestCounterCountsTheMapsOwnChestsAndTheLastOneCallsTheTrain) {
    // Four chests in the first row and three in the second. The assertion after it keeps the
    // expected "1/7" and "7/7" tied to this drawing.
    Board board = boardOf({"ecccc", "ccc.."});
    ASSERT_EQ(board.chests.size(), 7u);
    // An opened chest is recorded twice, in the chest list and as a hit done on its cell, and the
    // two have to agree before the body is built.
    board.chests[0].opened = true;
    board.at(board.chests[0].x, board.chests[0].y)->done = 1;
    enter(currentMap(board));
    EXPECT_EQ(text(hud()->getGiftLabel()), "1/7");
    EXPECT_TRUE(hud()->getGiftBox()->isVisible());
    EXPECT_FALSE(hud()->getTrainButton()->getVisible());
    // Goes through all seven, including the one already opened. The label must end at 7/7, so a
    // chest taken again may not be counted twice.
    for (const auto& chest : board.chests) mine->doGetGiftAt(chest.x, chest.y);
    hud()->refreshGiftBox();
    EXPECT_EQ(text(hud()->getGiftLabel()), "7/7");
    EXPECT_FALSE(hud()->getGiftBox()->isVisible());
    // An ASSERT, because pressing a hidden train button below would say nothing about the train.
    ASSERT_TRUE(hud()->getTrainButton()->getVisible());
    press(hud()->getTrainButton());
    EXPECT_FALSE(mine->getMineMap()->isVisible());
    EXPECT_EQ(sent(cmd::kFinishMineMap).size(), 1u);
}

TEST_F(MineScreens, TheClockCountsToTheDepartureAndAVisitWithoutAMapEndsWithAMessage) {
    enter({"es"});
    hud()->updateTime();
    EXPECT_EQ(text(hud()->getTimeLabel()), "1:00:00");
    // 100 seconds past the departure: the clock must stop at "0" and not run into negative time.
    game->currentTime += 3700;
    hud()->updateTime();
    EXPECT_EQ(text(hud()->getTimeLabel()), "0");
    PlayerMine gone = currentMap(boardOf({"es"}));
    // A departure of 0 with an arrival still ahead stands for having no map. The clock is at kNow
    // + 3700, so the arrival is 300 seconds away.
    gone.departure = 0;
    gone.arrival = kNow + 4000;
    // Sent while the player is on the map, so the reply itself has to close it and bring up the
    // message.
    ASSERT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(gone)));
    EXPECT_FALSE(mine->getMineMap()->isVisible());
    EXPECT_TRUE(guiMgr->textInfo->isVisible());
    EXPECT_EQ(guiMgr->textInfo->getInfoType(), TEXT_INFO_CLOSE);
}

TEST_F(MineScreens, TheTimetableListsTheFoodOfTheAwakeMonstersAndATipWhenThereIsNone) {
    GuiMineMapNext* next = guiMgr->mineMapNext;
    Board board = boardOf({"emmmmm"});
    // The timetable lists the food of awake monsters, so all five are woken to get five entries.
    for (auto& monster : board.monsters) monster.active = true;
    enter(currentMap(board));
    next->show();
    ASSERT_EQ(next->getCells().size(), 5u);
    const float noteW = next->getCells()[0]->getWidth();
    const float gap = next->getCells()[1]->image->getPositionX() - next->getCells()[0]->image->getPositionX();
    // Entries are placed one and a tenth widths apart, leaving a tenth of a width between
    // neighbours.
    EXPECT_NEAR(gap, 1.1f * noteW, 0.01f);
    // None of the food in storage against a need of two.
    EXPECT_EQ(text(next->getCells()[0]->getCountLabel()), "0/2");
    EXPECT_EQ(next->getCells()[0]->getIconFrame(), "product/crop_wheat.png");
    EXPECT_TRUE(next->getNeedTitle()->isVisible());
    // Fed monsters leave the list: a refresh with fewer entries leaves nothing of the first behind.
    for (int x = 2; x <= 5; ++x) record(x, 0)->setType(MineGridItem::kFloor);
    next->refresh();
    ASSERT_EQ(next->getCells().size(), 1u);
    EXPECT_EQ(next->getListNode()->getChildrenCount(), 2u);  // the title and the one cell
    record(1, 0)->setType(MineGridItem::kFloor);
    next->refresh();
    EXPECT_TRUE(next->getCells().empty());
    EXPECT_FALSE(next->getNeedTitle()->isVisible());
    // This has to come before the text check: text() turns a null label into "(none)", which is
    // not empty and would let the next line pass.
    ASSERT_NE(next->getTipLabel(), nullptr);
    EXPECT_FALSE(text(next->getTipLabel()).empty());
}

TEST_F(MineScreens, TheTimetableCountsDownToTheArrivalAndCallsTheNextMapForRuby) {
    GuiMineMapNext* next = guiMgr->mineMapNext;
    PlayerMine waiting = currentMap(boardOf({"es"}));
    waiting.departure = 0;
    // 90 seconds ahead gives the "1m 30s " below; the trailing space belongs to the formatted
    // text.
    waiting.arrival = kNow + 90;
    ASSERT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(waiting)));
    next->show();
    next->updateTime();
    EXPECT_EQ(text(next->getCountdownLabel()), "1m 30s ");
    EXPECT_TRUE(next->getButton(GuiMineMapNext::BTN_CALL_NOW)->getVisible());
    EXPECT_FALSE(next->getListNode()->isVisible());
    // Exactly the arrival time, the edge case: with zero seconds left the countdown must already
    // be gone.
    game->currentTime = kNow + 90;
    next->updateTime();
    EXPECT_FALSE(next->getCountdownLabel()->isVisible());
    dataMgr->getMyInfo()->setXu(25);
    // Earlier requests of this kind are counted first, so that the wait below is for one more and
    // back() is the one the button sent.
    const size_t asked = server.requestsFor(cmd::kGetDataMineMap).size();
    next->onButtonRelease(GuiMineMapNext::BTN_CALL_NOW, nullptr);
    // The call costs 10 ruby: 25 before, 15 after.
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 15);
    // Both flags are set, the body of the paid call.
    EXPECT_EQ(sent(cmd::kGetDataMineMap, asked + 1).back(), (Bytes{1, 1}));
    next->show();
    // The call is still pending, so opening the screen again must not offer a second purchase.
    EXPECT_FALSE(next->getButton(GuiMineMapNext::BTN_CALL_NOW)->isEnable());
    // Too little ruby: nothing is bought.
    mine->setCallNowState(MineMapWorld::kCallNone);
    // 3 is below the price of 10. The call state was reset just above, so the refusal comes from
    // the ruby and not from the pending call.
    dataMgr->getMyInfo()->setXu(3);
    next->onButtonRelease(GuiMineMapNext::BTN_CALL_NOW, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 3);
    EXPECT_EQ(mine->getCallNowState(), MineMapWorld::kCallNone);
}

TEST_F(MineScreens, TheEndOfMapPopupCreditsItsPickaxesOnceAndNothingForZero) {
    GuiEndMineMapAnnounce* popup = guiMgr->endMineMapAnnounce;
    enter({"es"});
    // The count on entering is the base for every check below, so the test does not depend on what
    // the map data grants.
    const int pickaxes = mine->getPickaxeNum();
    popup->setNumProduct(0);
    popup->show();
    EXPECT_EQ(text(popup->getCountLabel()), "0");
    popup->hide();
    EXPECT_EQ(mine->getPickaxeNum(), pickaxes);
    popup->setNumProduct(30);
    popup->show();
    // Its frame is hidden: any tap closes it.
    frames(20);
    touches()->touchesBegan({{1, eng::Point(10, 10)}});
    touches()->touchesEnded({{1, eng::Point(10, 10)}});
    frame();
    EXPECT_FALSE(popup->isVisible());
    // The popup is already closed by the tap. Hiding everything once more must not add the 30
    // again.
    guiMgr->hideAll();
    EXPECT_EQ(mine->getPickaxeNum(), pickaxes + 30);
}

TEST_F(MineScreens, AMapGiftOfANegativePickaxeCountTakesNone) {
    GuiEndMineMapAnnounce* popup = guiMgr->endMineMapAnnounce;
    enter({"ecc"});
    const int pickaxes = mine->getPickaxeNum();
    testsupport::LogCapture log;
    // Advances with each round, since a chest can be opened once: (1, 0) takes the answer of -1
    // and (2, 0) that of INT_MIN.
    int chest = 1;
    // INT_MIN has no positive counterpart in an int, so handling that flips the sign or subtracts
    // the count would overflow where -1 still works.
    for (int count : {-1, INT_MIN}) {
        // The answer to a chest opened.
        cell(chest++, 0)->doSelected(nullptr);
        guiMgr->receiveGift->onButtonRelease(GUIReiceiveGift::BTN_RECEIVE, nullptr);
        deliver(cmd::kReceiveGiftMineMap, standin::WireWriter().text("").i32(count).bytes());
        // A refused count does not suppress the popup: it opens and shows 0, and closing it
        // credits nothing.
        ASSERT_TRUE(popup->isVisible());
        EXPECT_EQ(text(popup->getCountLabel()), "0");
        popup->hide();
        EXPECT_EQ(mine->getPickaxeNum(), pickaxes);
    }
    EXPECT_TRUE(log.has("mine map gift of -1 pickaxes, refused"));
}

TEST_F(MineScreens, TheFeedScreenShowsTheMonsterItsFoodAndTheStockAgainstTheNeed) {
    Board board = boardOf({"em"});
    *board.at(1, 0) = {11, 0, 2000};
    enter(currentMap(board));
    GuiMonsterMineMap* screen = guiMgr->monsterMineMap;
    // 500 short of the 2000 needed, which is what turns the stock label red.
    give("crop_wheat", 1500);
    screen->showWithMonster(cell(1, 0));
    ASSERT_TRUE(screen->isVisible());
    // The picture number is the cell type less 6: type 11 shows monster 5 and hides the other
    // four.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(screen->getMonsterImage(k)->isVisible(), k == 5) << k;
    EXPECT_EQ(text(screen->getLabelBM(GuiMonsterMineMap::LABEL_STOCK)), "1.500 / ");
    EXPECT_EQ(screen->getLabelBM(GuiMonsterMineMap::LABEL_STOCK)->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_EQ(text(screen->getLabelBM(GuiMonsterMineMap::LABEL_NEED)), "2.000");
    EXPECT_EQ(screen->getFoodFrame(), "product/crop_wheat.png");
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // rest of the key open.
    EXPECT_EQ(screen->getTalkKey().rfind("Text_talk_info_monster_", 0), 0u);
    // The monster, drawn at 0.7, stands in the lower left corner with its left edge on the screen's;
    // the need ends at the left edge of the food's own picture, whatever the first picture was.
    Image* monster = screen->getMonsterImage(5);
    EXPECT_FLOAT_EQ(monster->getPositionX(), monster->getWidth() / 2);
    BaseButton* food = screen->getButton(GuiMonsterMineMap::BTN_FOOD);
    EXPECT_FLOAT_EQ(screen->getLabelBM(GuiMonsterMineMap::LABEL_NEED)->getPositionX(),
                    food->image->getPositionX() - food->image->getWidth() / 2);
    // Brings the stock to 2000, exactly the need. Equal is enough, so the label must turn white.
    give("crop_wheat", 500);
    screen->showWithMonster(cell(1, 0));
    EXPECT_EQ(screen->getLabelBM(GuiMonsterMineMap::LABEL_STOCK)->getColor(), eng::Color3B(255, 255, 255));
    // A cell that cannot eat closes the screen at once.
    screen->showWithMonster(cell(0, 0));
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(MineScreens, FeedingTakesTheNeedAndBuyingTheShortfallFeedsTheWholeNeedFromStorage) {
    enter({"emm"});
    GuiMonsterMineMap* screen = guiMgr->monsterMineMap;
    give("crop_wheat", 2);
    screen->showWithMonster(cell(1, 0));
    press(screen->getButton(GuiMonsterMineMap::BTN_FEED));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(stock("crop_wheat"), 0);
    // x 1, y 0 and the 2 units taken from storage, each as four bytes.
    EXPECT_EQ(sent(cmd::kFeedMonsterMineMap)[0], (Bytes{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2}));
    // A second feeding within a second does nothing.
    record(1, 0)->setNumberRequired(2);
    // Need and food are both in place again, so the unchanged stock of 2 can only be due to the
    // time since the first feeding.
    give("crop_wheat", 2);
    cell(1, 0)->feed();
    EXPECT_EQ(stock("crop_wheat"), 2);
    // One of two: the dialog asks for the full need; paying buys the one missing and sends 0, and the
    // monster eats both, the bought one and the player's own, as the server counts it.
    dataMgr->getMyInfo()->setXu(50);
    // Two were left over from the refused feeding; taking one makes the shortfall exactly one.
    dataMgr->addItemInventory("crop_wheat", -1, false);
    cell(2, 0)->feed();
    ASSERT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_EQ(guiMgr->infoItemMiss->getItems(), (std::map<std::string, int>{{"crop_wheat", 2}}));
    guiMgr->infoItemMiss->onButtonRelease(GUIInfoItemMiss::BTN_RUBY, nullptr);
    EXPECT_EQ(sent(cmd::kFeedMonsterMineMap, 2)[1], (Bytes{0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stock("crop_wheat"), 0);
    EXPECT_EQ(record(2, 0)->getNumberRequired(), 0);
    // The monster eats, then leaves the floor open behind a puff of smoke.
    EXPECT_EQ(cell(2, 0)->getMonsterAni()->getCurrentAnimationId(), "eat");
    // The cell becomes floor only after the eating animation, so the test steps frames until then
    // instead of checking at once.
    ASSERT_TRUE(nettest::stepUntil([&] { return record(2, 0)->getType() == MineGridItem::kFloor; }));
}

TEST_F(MineScreens, AMonsterWhoseFoodIsNoItemIdIsNeitherDrawnWithItNorFed) {
    // The map arrives through the dispatcher with the monster's food a path, not an item id.
    Board board = boardOf({"em"});
    // A path in place of an id: used unchecked, it would become part of the name of the picture to
    // load.
    board.monsters[0].food = "../../evil";
    testsupport::LogCapture log;
    deliver(cmd::kGetDataMineMap, standin::MineScenario::dataBody(currentMap(board)));
    EXPECT_TRUE(log.has("reply 7005: monster food with an unusable item id, left out"));
    game->visitMineMap(true);
    frames(20);
    // Only the food is dropped. The monster keeps its cell, so every place that uses its food must
    // cope with an empty id.
    ASSERT_TRUE(record(1, 0)->isMonster());
    EXPECT_EQ(record(1, 0)->getFoodRequired(), "");
    GuiMonsterMineMap* screen = guiMgr->monsterMineMap;
    screen->showWithMonster(cell(1, 0));
    EXPECT_EQ(screen->getFoodFrame(), "");
    EXPECT_FALSE(screen->getButton(GuiMonsterMineMap::BTN_FOOD)->image->isVisible());
    const int wheat = stock("crop_wheat");
    // The screen may stay open or close for such a monster. If it is open, its feed button is
    // tried as well; the direct feed() below runs either way.
    if (screen->isVisible()) press(screen->getButton(GuiMonsterMineMap::BTN_FEED));
    cell(1, 0)->feed();
    EXPECT_TRUE(log.has("mine monster without a usable food, not fed"));
    EXPECT_EQ(stock("crop_wheat"), wheat);
    EXPECT_EQ(countSent(cmd::kFeedMonsterMineMap), 0u);
    // The missing food must not be offered for ruby either, as there is no item to buy.
    EXPECT_FALSE(guiMgr->infoItemMiss->isVisible());
}

TEST_F(MineScreens, TheMonsterPopupNamesItsMonsterSitsOnScreenAndFeedsByDrag) {
    Board board = boardOf({"em"});
    *board.at(1, 0) = {9, 0, 4};
    enter(currentMap(board));
    ContextMonster* popup = guiMgr->contextMonster;
    give("crop_wheat", 1);
    popup->initWithGrid(cell(1, 0));
    ASSERT_TRUE(popup->isVisible());
    // Type 9 less 6 is monster 3, the same numbering as the pictures of the feed screen.
    EXPECT_EQ(text(popup->getNameLabel()), CCLocalizedString("mine_map_monster_3_name"));
    EXPECT_EQ(text(popup->getOwnedLabel()), "1");
    EXPECT_EQ(popup->getOwnedLabel()->getColor(), eng::Color3B(255, 0, 0));
    // Owned and needed are separate labels, so the red of a shortfall colours the 1 and not the
    // "/4".
    EXPECT_EQ(text(popup->getNeededLabel()), "/4");
    EXPECT_EQ(popup->getItem().icon, "product/crop_wheat.png");
    // Near the left edge of the screen the popup is pushed right so that its doubled bubble fits.
    mine->getMineMap()->setPosition(eng::Point(20, 240));
    popup->setPosbyGrid(cell(0, 0));
    Image* bubble = popup->getImage(ContextMonster::IMG_BUBBLE);
    // The bubble is drawn at twice its size, so its left edge lies two widths times the anchor
    // left of the popup. It may not pass 0; the 0.01 absorbs float rounding.
    EXPECT_GE(popup->getPos().x - 2 * bubble->getWidth() * bubble->getAnchorPointImage().x, -0.01f);
    // Dragged over a monster that needs nothing more, the icon only closes the popup.
    record(1, 0)->setNumberRequired(0);
    // The cell under the finger is set by hand, because this touch goes straight to the popup and
    // not through the dispatcher.
    mine->setCurForcusGrid(cell(1, 0));
    eng::Touch over(1);
    over.setTouchInfo(screenOf(1, 0) + eng::Director::getInstance()->getVisibleOrigin(), screenOf(1, 0));
    popup->doDragItem(&over);
    EXPECT_FALSE(popup->isVisible());
    // Closing is not feeding: with nothing needed, no request may go out.
    EXPECT_EQ(countSent(cmd::kFeedMonsterMineMap), 0u);
}

TEST_F(MineScreens, TheHelpPageShowsTheFourToolsSquaresAndScrollsItsColumn) {
    GuiMineMapTutorial* help = guiMgr->mineMapTutorial;
    std::vector<std::string> counts;
    // The labels sit two levels down, inside the children of the content node. Those starting with
    // 'x' are collected in child order, so the order of the tools is checked too.
    for (eng::Node* child : help->getContent()->getChildren())
        for (eng::Node* inner : child->getChildren())
            if (auto* label = dynamic_cast<LabelBM*>(inner); label && label->getString()[0] == 'x')
                counts.push_back(label->getString());
    // The cells of squares with sides 1 to 4.
    EXPECT_EQ(counts, (std::vector<std::string>{"x1", "x4", "x9", "x16"}));
    // Taken before the page opens, to compare with the offset after it has closed.
    const eng::Point top = help->getScrollView()->getContentOffset();
    // Opened through the timetable's help button, which covers that link between the two screens
    // as well.
    guiMgr->mineMapNext->onButtonRelease(GuiMineMapNext::BTN_HELP, nullptr);
    ASSERT_TRUE(help->isVisible());
    frames(20);
    // A tap outside the panel is not the page's.
    eng::Touch outside(1);
    outside.setTouchInfo(eng::Point(2, 2), eng::Point(2, 638));
    // False means the page does not claim the touch.
    EXPECT_FALSE(help->onTouchBegan(&outside, nullptr));
    help->onButtonRelease(GuiMineMapTutorial::BTN_CLOSE, nullptr);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(help->getScrollView()->getContentOffset(), top);
}

}  // namespace
