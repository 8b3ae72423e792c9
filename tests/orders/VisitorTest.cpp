// The visitors: who comes onto the farm and when, their walk in, wander and walk out, and the order
// dialog that a tap on one opens.
#include <cstdlib>

#include "Game/Hud/GUIGoldInfo.h"
#include "Game/MapLayer.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "OrderFixture.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

namespace ordertest {
namespace {

// An avatar number is one below the number of the character who brings the order: order(1) is
// brought by visitor(2). By default it asks for two wheat and is open for delivery.
std::string order(int avatar, int count = 2, int available = 1) {
    return R"({"require":{"crop_wheat":)" + std::to_string(count) +
           R"(},"reward":{"gold":120,"exp":15},"avaiable":)" + std::to_string(available) +
           R"(,"timeRenew":0,"isGreen":0,"avatar":)" + std::to_string(avatar) + "}";
}

// Cases load visitor orders as list 1, which brings characters onto the farm, then step frames to
// let them walk or call the dialog's handlers directly. What a visitor may do follows from its
// state: one that walks in or out takes no tap, and one that stands wandering does.
class VisitorTest : public OrderTest {
  protected:
    void SetUp() override {
        OrderTest::SetUp();
        dialog = guiMgr->npcOrder;
    }
    // Three visitor orders, brought by characters 2, 3 and 4.
    void loadThree() {
        loadList(R"({"0":)" + order(1) + R"(,"1":)" + order(2) + R"(,"2":)" + order(3) + "}", 1);
    }
    // The reply carries the order's text, then list 1 and the slot. newOrder(1, 2) fills slot 1
    // with an order brought by visitor(3).
    void newOrder(int slot, int avatar, int available = 1) {
        reply(cmd::kGetNewOrder, 0, WireWriter().text(order(avatar, 2, available)).u8(1).u8(slot).bytes());
    }
    // Frames until the character stands still (bounded).
    bool arrive(HumanOrderNPC* npc) {
        // The limit is 4000 frames of 0.05 s, or 200 s. A frame runs before the first look, and a
        // character already standing still gives true at once, so call this only after checking
        // that it has set off.
        for (int i = 0; i < 4000; ++i) {
            frames(1, 0.05f);
            if (!npc->isMoving()) return true;
        }
        return false;
    }
    // Calls the dialog's handler directly with a button id, so no touch position is involved.
    void press(int id) { dialog->onButtonRelease(id, nullptr); }

    // Borrowed from guiMgr in SetUp and not deleted here.
    GUINpcOrder* dialog = nullptr;
};

TEST_F(VisitorTest, AtMostTwoVisitorsComeOnAndTheSecondWalksIn) {
    loadThree();
    EXPECT_TRUE(visitor(2)->isVisible());
    EXPECT_TRUE(visitor(2)->isFreeMotion());  // placed at once, wandering
    EXPECT_FALSE(visitor(2)->isMoving());
    EXPECT_FALSE(visitor(3)->isVisible());
    EXPECT_EQ(npcOrderMgr->getVisitingSlots(), std::vector<int>{0});

    // Loading the list placed one visitor though three orders were open. A second comes when a new
    // order arrives, and it has to walk in from the start of its entry path.
    newOrder(1, 2);
    HumanOrderNPC* second = visitor(3);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->isMoving());
    EXPECT_FALSE(second->isNpcTouchable());
    const eng::Point start = second->getPosition();
    EXPECT_EQ(start, second->getEntryPath().front());
    frames(78, 0.05f);  // 3.9 s: still waiting for its 4 s
    EXPECT_EQ(second->getPosition(), start);
    // Ten more frames make 4.4 s, past the 4 s wait, so the walk must have begun.
    frames(10, 0.05f);
    EXPECT_NE(second->getPosition(), start);
    EXPECT_EQ(npcOrderMgr->getVisitingSlots(), (std::vector<int>{0, 1}));

    // Both places are taken as soon as the second visitor sets off, not when it arrives, so the
    // third stays hidden even while the second is still walking.
    newOrder(2, 3);
    EXPECT_FALSE(visitor(4)->isVisible());
    ASSERT_TRUE(arrive(second));
    EXPECT_TRUE(second->isNpcTouchable());
    EXPECT_TRUE(second->isFreeMotion());
}

TEST_F(VisitorTest, AHiddenOrWalkingVisitorTakesNoTap) {
    loadThree();
    // The touch is put exactly on the character's own position on the screen, so a refusal comes
    // from the character's state and not from a tap that missed.
    auto tapOn = [&](HumanOrderNPC* npc) {
        const eng::Point at = world->getMapLayer()->locationToScreen(npc->getPosition());
        eng::Touch touch(1);
        touch.setTouchInfo(at, at);
        return npc->isTouched(&touch);
    };
    EXPECT_FALSE(tapOn(visitor(5)));  // off the farm, waiting hidden at the map's origin
    newOrder(1, 2);
    EXPECT_FALSE(tapOn(visitor(3)));  // walking in
}

TEST_F(VisitorTest, TheDialogShowsTheOrderAndDeliversIt) {
    loadThree();
    HumanOrderNPC* npc = visitor(2);
    give("crop_wheat", 3);
    npc->doSelected(nullptr);
    ASSERT_TRUE(dialog->isVisible());
    // The portrait goes by the character and not the avatar number: avatar 1 shows "Npc_2".
    EXPECT_TRUE(dialog->getPortrait("Npc_2")->isVisible());
    EXPECT_FALSE(dialog->getPortrait("Npc_1")->isVisible());
    EXPECT_EQ(dialog->getLabelBM(GUINpcOrder::LABEL_COUNT)->getString(), "2");
    EXPECT_EQ(dialog->getLabelBM(GUINpcOrder::LABEL_HELD)->getString(), "3");
    EXPECT_EQ(dialog->getLabelBM(GUINpcOrder::LABEL_REWARD)->getString(), "120");
    EXPECT_TRUE(dialog->getButton(GUINpcOrder::BTN_DELETE)->isEnable());

    const int gold = stock("gold");
    world->getMapLayer()->moveViewPointToCenter(npc->getPosition());  // its movements run while on screen
    press(GUINpcOrder::BTN_DELIVER);
    EXPECT_FALSE(dialog->isVisible());
    // The bytes are the list, the slot and a last one that is 0 for items taken from storage; the
    // delivery after the miss dialog sends 1 there.
    EXPECT_EQ(sent(cmd::kDeliverOrder).at(0), (Bytes{1, 0, 0}));
    // The reward is in the stock as soon as the request is sent; no reply has been fed in.
    EXPECT_EQ(stock("gold"), gold + 120);
    EXPECT_EQ(npc->getAnimation()->getCurrentAnimationId(), "Happy");
    EXPECT_FALSE(npc->isNpcTouchable());
    // The visitor lets go of its order at once, while "Happy" still plays, so a tap during the
    // walk out has nothing to deliver.
    EXPECT_EQ(npc->getOrder(), nullptr);
    // After "Happy" it walks out and, carrying nothing, disappears at the exit.
    for (int i = 0; i < 200 && !npc->isLeaving(); ++i) frames(1, 0.05f);
    EXPECT_TRUE(npc->isLeaving());
    // Leaving ends at the exit. No new order came for the slot, so the visitor is hidden there
    // instead of turning back.
    ASSERT_TRUE(arrive(npc));
    EXPECT_FALSE(npc->isVisible());
}

TEST_F(VisitorTest, ShortItemsOpenTheMissDialogAndPayingDeliversTheSameOrder) {
    loadThree();
    HumanOrderNPC* npc = visitor(2);
    npc->doSelected(nullptr);
    press(GUINpcOrder::BTN_DELIVER);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(guiMgr->infoItemMiss->isVisible());
    // Running short must send nothing yet: the order stays open and the visitor keeps its place
    // until the missing items are settled.
    EXPECT_EQ(countSent(cmd::kDeliverOrder), 0u);
    // The visitor still stands on the farm: with a second one there, a third new order lets none in.
    EXPECT_EQ(npcOrderMgr->getVisitingSlots(), std::vector<int>{0});
    newOrder(1, 2);
    EXPECT_EQ(npcOrderMgr->getVisitingSlots(), (std::vector<int>{0, 1}));
    newOrder(2, 3);
    EXPECT_FALSE(visitor(4)->isVisible());
    EXPECT_EQ(npcOrderMgr->getVisitingSlots(), (std::vector<int>{0, 1}));
    give("crop_wheat", 2);
    // The two wheat are put into storage by the line above, and the listener then delivers the
    // order that the miss dialog was opened for, without the visitor being tapped again.
    npcOrderMgr->onDoMissItemListener({{"crop_wheat", 2}});
    EXPECT_EQ(sent(cmd::kDeliverOrder).at(0), (Bytes{1, 0, 1}));
    EXPECT_EQ(npc->getAnimation()->getCurrentAnimationId(), "Happy");
    EXPECT_EQ(npcOrderMgr->getVisitingSlots(), std::vector<int>{1}) << "the delivery sent frees its place";
}

TEST_F(VisitorTest, ADeletedVisitorComesBackWhenItsSlotHasANewOrder) {
    loadThree();
    HumanOrderNPC* npc = visitor(2);
    npc->doSelected(nullptr);
    press(GUINpcOrder::BTN_DELETE);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(sent(cmd::kDeleteOrder).at(0), (Bytes{1, 0}));
    EXPECT_TRUE(npc->isLeaving());
    EXPECT_FALSE(npc->isNpcTouchable());
    newOrder(0, 1);  // replaces the slot's object while the visitor walks out
    // The new order does not cut the walk out short. Only when the visitor has reached the exit
    // does it take up the slot's new order, and then it stays visible and walks in again.
    for (int i = 0; i < 4000 && npc->isLeaving(); ++i) frames(1, 0.05f);
    EXPECT_FALSE(npc->isLeaving());
    EXPECT_TRUE(npc->isVisible());
    EXPECT_TRUE(npc->isMoving());  // straight back in
    ASSERT_NE(npc->getOrder(), nullptr);
    EXPECT_TRUE(npc->getOrder()->getAvaiable());
    ASSERT_TRUE(arrive(npc));
    EXPECT_TRUE(npc->isNpcTouchable());
}

TEST_F(VisitorTest, LaterResumesWanderingAndAnEmptiedSlotOpensNothing) {
    loadThree();
    HumanOrderNPC* npc = visitor(2);
    // The touch alone already stops the wandering, before the dialog opens, so Later has to start
    // it again or the visitor would stand still.
    npc->onModelTouch(nullptr);
    EXPECT_FALSE(npc->isFreeMotion());
    npc->doSelected(nullptr);
    press(GUINpcOrder::BTN_LATER);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(npc->isFreeMotion());

    // Emptying the order leaves the visitor on the farm with nothing to ask for. Neither a tap nor
    // a direct call to deliver may then open the dialog or send a request.
    npcOrderMgr->getOrder(1, 0)->clean();
    npc->doSelected(nullptr);
    EXPECT_FALSE(dialog->isVisible());
    dialog->doDeliveOrder(0, true);
    EXPECT_EQ(countSent(cmd::kDeliverOrder), 0u);
}

TEST_F(VisitorTest, TheTutorialLeavesOnlyDelivering) {
    loadThree();
    visitor(2)->doSelected(nullptr);
    // The dialog is already open here, so the switch has to act on buttons that are showing, and
    // turning it off has to give them back.
    dialog->setTutorial(true);
    EXPECT_FALSE(dialog->getButton(GUINpcOrder::BTN_DELETE)->isEnable());
    EXPECT_FALSE(dialog->getButton(GUINpcOrder::BTN_LATER)->isEnable());
    EXPECT_TRUE(dialog->getButton(GUINpcOrder::BTN_DELIVER)->isEnable());
    dialog->setTutorial(false);
    EXPECT_TRUE(dialog->getButton(GUINpcOrder::BTN_LATER)->isEnable());
}

TEST_F(VisitorTest, TheSameIdleIsNeverPlayedTwiceInARow) {
    loadThree();
    HumanOrderNPC* npc = visitor(2);
    // A fixed seed makes the draws taken from the drand48 family repeat from run to run.
    srand48(7);
    int idles = 0;
    for (int i = 0; i < 300; ++i) {
        // Each round starts from standing: a walk begun in the round before is stopped, so that
        // isMoving() below tells what this round chose.
        npc->stopActionByTag(BaseNPC::kLegTag);
        npc->setMovingState(BaseNPC::kIdle);
        const int before = npc->getLastIdle();
        npc->playFreeMotion();
        if (npc->isMoving()) continue;  // it walked to another wander point
        ++idles;
        EXPECT_NE(npc->getLastIdle(), before);
        EXPECT_GE(npc->getLastIdle(), 1);
        EXPECT_LE(npc->getLastIdle(), 4);
    }
    // Rounds that chose a walk check nothing, so the test would pass idly if nearly all did. More
    // than 50 of the 300 must have played an idle.
    EXPECT_GT(idles, 50);
}

// A node's box in world points, as the screenshots' node dumps give it.
eng::Rect worldBox(const eng::Node* node) {
    // A bounding box is given in the parent's space, so it is the parent's transform that takes it
    // to world points. The node must therefore have a parent.
    return node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox());
}

TEST_F(VisitorTest, TheQuoteShowsTheFirstWantedProductInsideTheBubbleOverTheVisitorsHead) {
    loadList(
        R"({"0":{"require":{"crop_wheat":1,"crop_corn":2},"reward":{"gold":5},"avaiable":1,"timeRenew":0,)"
        R"("isGreen":0,"avatar":1},"1":{"require":{},"reward":{"gold":5},"avaiable":1,"timeRenew":0,)"
        R"("isGreen":0,"avatar":2}})",
        1);
    HumanOrderNPC* npc = visitor(2);
    npc->showQuote();
    EXPECT_TRUE(npc->getQuote()->isVisible());
    ASSERT_NE(npc->getQuoteProduct(), nullptr);
    ASSERT_NE(npc->getQuote()->getSprite(), nullptr);
    ASSERT_NE(npc->getQuoteProduct()->getSprite(), nullptr);
    const eng::Rect bubble = worldBox(npc->getQuote()->getSprite());
    const eng::Rect wheat = worldBox(npc->getQuoteProduct()->getSprite());
    EXPECT_GT(wheat.size.width, 0);
    // Both boxes are upright rectangles, so two opposite corners inside the bubble put the whole
    // product inside it.
    EXPECT_TRUE(bubble.containsPoint(wheat.origin) &&
                bubble.containsPoint(eng::Point(wheat.getMaxX(), wheat.getMaxY())))
        << "the wheat (" << wheat.origin.x << "," << wheat.origin.y << ") stands out of its bubble ("
        << bubble.origin.x << "," << bubble.origin.y << " " << bubble.size.width << "x" << bubble.size.height
        << ")";
    QELAnimation* body = npc->getAnimation();
    ASSERT_NE(body, nullptr);
    // The figure's bound is in the animation's own space, so it takes the node's own transform,
    // unlike the boxes from worldBox.
    const eng::Rect figure = body->getNodeToWorldTransform().apply(body->getBound());
    // y grows upwards, so the bubble's lower edge must not lie below the top of the figure. The
    // 0.01 takes up float rounding.
    EXPECT_GE(bubble.getMinY() + 0.01f, figure.getMaxY()) << "the bubble covers the visitor";
    // An order with nothing to ask for shows the bubble alone.
    HumanOrderNPC* other = visitor(3);
    // The order is set by hand, because loading a list brings on just the first visitor.
    other->setOrder(npcOrderMgr->getOrder(1, 1));
    other->showQuote();
    EXPECT_TRUE(other->getQuote()->isVisible());
    EXPECT_EQ(other->getQuoteProduct(), nullptr);
}

TEST_F(VisitorTest, TheBubbleKeepsClearOfTheCountersAndTheFramesEdgeWhereverTheMapTakesTheVisitor) {
    // The HUD's counters and their buttons along the frame's top right.
    auto* counters = new GUIGoldInfo();
    counters->initWithParent(2, false);
    // Lent to guiMgr for this test, so that hudBoxes() has counters to report. The test still owns
    // the object.
    guiMgr->goldInfo = counters;
    loadList(R"({"0":{"require":{"crop_wheat":1},"reward":{"gold":5},"avaiable":1,"timeRenew":0,)"
             R"("isGreen":0,"avatar":1}})",
             1);
    HumanOrderNPC* npc = visitor(2);
    MapLayer* map = world->getMapLayer();
    const eng::Size frame = eng::Director::getInstance()->getVisibleSize();
    // The map dragged so that the visitor's feet stand at a point of the frame.
    auto dragTo = [&](const eng::Point& at) {
        // Moves the map by the gap between where the feet are and where they should be. With feet
        // at (300, 200) and a target of (100, 250) the gap is (200, -50), so the map shifts by
        // (-200, 50).
        map->setPosition(map->getPosition() - (map->locationToScreen(npc->getPosition()) - at));
    };
    auto expectClear = [&] {
        // A failed assertion leaves only this lambda, and the test then goes on with its next
        // step.
        ASSERT_TRUE(npc->getQuote()->isVisible());
        const eng::Rect bubble = worldBox(npc->getQuote()->getSprite());
        EXPECT_GE(bubble.getMinX(), 0);
        EXPECT_GE(bubble.getMinY(), 0);
        EXPECT_LE(bubble.getMaxX(), frame.width);
        EXPECT_LE(bubble.getMaxY(), frame.height);
        for (const eng::Rect& hud : guiMgr->hudBoxes())
            EXPECT_FALSE(bubble.intersectsRect(hud))
                << "over the HUD's widget at (" << hud.origin.x << "," << hud.origin.y << ")";
    };
    struct Case {
        const char* what;
        eng::Point at;
    };
    // "in the open" has to stay last, since the checks after the loop read the bubble as that row
    // left it.
    const Case cases[] = {
        {"under the counters", eng::Point(frame.width - 60, frame.height - 140)},
        {"by the top edge", eng::Point(frame.width / 2, frame.height - 30)},
        {"by the left edge", eng::Point(10, frame.height / 2)},
        {"in the open", eng::Point(frame.width / 2, frame.height / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dragTo(c.at);
        npc->showQuote();
        expectClear();
    }
    // In the open, it stands over the visitor's head and to its right.
    const eng::Rect open = worldBox(npc->getQuote()->getSprite());
    EXPECT_GT(open.getMidX(), frame.width / 2);
    EXPECT_GT(open.getMinY(), frame.height / 2);
    // Dragged on under the counters while it shows, it moves off them with the next frame's motion.
    dragTo(eng::Point(frame.width - 60, frame.height - 140));
    // No time passes, so the visitor does not walk on. showQuote() is not called again either, so
    // the motion update itself must move the bubble clear.
    npc->updateMotion(0);
    expectClear();
    // The pointer is taken back before the delete, so that guiMgr is not left pointing at a freed
    // object.
    guiMgr->goldInfo = nullptr;
    delete counters;
}

}  // namespace
}  // namespace ordertest
