// Placing and moving objects with the finger, checked at a server: the hold after 0.25 s and the
// overlay's animation, the drag tile by tile, the commit with command 9002, nothing sent when nothing
// changed, an occupied spot putting the object back, and a shop drop with command 9001 and its reply.
#include <chrono>
#include <thread>

#include "Animation/FlashAnimationMgr.h"
#include "Game/InputHandler.h"
#include "Game/MapLayer.h"
#include "Game/net/ReceivePlaceObject.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CommandId.h"
#include "Preloader.h"
#include "WorldFixture.h"
#include "server/standin/FrameServer.h"
#include "support/ServerRequests.h"

namespace {

using eng::Point;
using Bytes = standin::Bytes;

// Packs an int as four bytes, highest first, as the messages carry it: 4711 is 0x1267 and gives 00
// 00 12 67, while -3 gives FF FF FF FD.
Bytes be32(int v) {
    return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
}

// Plays a finger against the real input handler and map with a live local server behind them, so a
// test can check both the object on the grid and the exact bytes sent. Game time moves only
// through frames(), which lets a test stop just before or after the hold delay.
class PlacementTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadTables();
        // The connection has to stand before the first commit, because the tests count the
        // requests that reach this server.
        ASSERT_TRUE(testsupport::startAndConnect(server));
        input = InputHandler::create();
        layerMgr->getLayerByIndex(2)->addChild(input);
        inputHandler = input;
        step();
    }
    void TearDown() override {
        // The global pointer is cleared first so nothing reaches the handler through it during the
        // rest of the teardown. The client then goes before the server it is connected to.
        inputHandler = nullptr;
        SocketClientMgr::destroyInstance();
        server.stop();
        WorldFixture::TearDown();
    }
    eng::TouchDispatcher* touches() { return eng::Director::getInstance()->getTouchDispatcher(); }
    // Advances the input handler and the world by hand in steps of 25 ms, each followed by an
    // engine step. A call with 0.1 s is about four rounds.
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.025f) {
            input->updateTime(0.025f);
            world->updateTime(0.025f);
            step();
        }
    }
    // The hold arrow's one-shot animation ends.
    void arrowDone() { guiMgr->moveGui->onAnimationEvent(0, "select"); }
    // Presses on the tile and holds until the object is held for moving.
    void holdAt(Point tile) {
        // The two waits lie on either side of the 0.25 s delay: 0.2 s is too early for the
        // overlay, and 0.3 s in total is enough. The object is only held once the arrow's end is
        // reported, which arrowDone() does without a loaded animation.
        touches()->touchesBegan({{1, screenOfTile(tile.x, tile.y)}});
        frames(0.2f);
        EXPECT_FALSE(guiMgr->moveGui->isVisible()) << "the overlay waits for 0.25 s";
        frames(0.1f);
        EXPECT_TRUE(guiMgr->moveGui->isVisible());
        arrowDone();
        frames(0.05f);
    }
    void dragTo(Point tile) {
        touches()->touchesMoved({{1, screenOfTile(tile.x, tile.y)}});
        frames(0.05f);
    }
    void release(Point tile) { touches()->touchesEnded({{1, screenOfTile(tile.x, tile.y)}}); }
    // A tap far from every object: commits the held one.
    void tapElsewhere() {
        // Uses a second finger id and lets no game time pass between press and release, so this
        // touch cannot grow into a hold of its own.
        touches()->touchesBegan({{2, screenOfTile(20, 20)}});
        touches()->touchesEnded({{2, screenOfTile(20, 20)}});
    }
    // Waits a bounded time for the server to have that many requests of the command.
    std::vector<standin::Request> requestsFor(int command, size_t count, int waitMs = 60000) {
        // The result of the wait is ignored: after a timeout the list is simply shorter, and the
        // caller's check on its size fails. A test that expects no request passes a short wait, or
        // it would sit out the full minute.
        server.waitForCommand(command, count, waitMs);
        return server.requestsFor(command);
    }

    standin::FrameServer server;
    InputHandler* input = nullptr;
};

TEST_F(PlacementTest, HoldDragAndCommitSendsTheMove) {
    Model* machine = place(5, "bakery", 2, 2);
    // The move message names the object by this id, so it gets a value that is easy to find in the
    // bytes.
    machine->setAutoId(4711);
    holdAt(Point(2, 2));
    ASSERT_EQ(world->getCurControlModel(), machine);
    EXPECT_TRUE(machine->isMoving());
    EXPECT_EQ(world->getModelByPosLogic(Point(2, 2), false), nullptr);  // its tiles are free while held
    dragTo(Point(3, 2));
    EXPECT_EQ(machine->getPosLogic(), Point(3, 2));
    dragTo(Point(4, 3));
    EXPECT_EQ(machine->getPosLogic(), Point(4, 3));
    EXPECT_EQ(machine->getPosition(), world->getMapLayer()->logicToLocation(Point(4, 3)));
    release(Point(4, 3));
    EXPECT_EQ(world->getCurControlModel(), machine);  // stays held where it may stand
    tapElsewhere();
    EXPECT_FALSE(machine->isMoving());
    EXPECT_EQ(world->getModelByPosLogic(Point(4, 3), false), machine);
    auto moves = requestsFor(cmd::kMoveObject, 1);
    ASSERT_EQ(moves.size(), 1u);
    // The body has 14 bytes: the type 5 given to place(), then id, x and y with four bytes each,
    // then the rotation byte, 0 for an object that was not turned.
    Bytes expected = {5};
    for (int v : {4711, 4, 3}) {
        Bytes b = be32(v);
        expected.insert(expected.end(), b.begin(), b.end());
    }
    expected.push_back(0);
    EXPECT_EQ(moves[0].body, expected);
}

TEST_F(PlacementTest, ACommitWithoutChangeSendsNothingAndARotationSendsTheToggle) {
    Model* machine = place(5, "bakery", 2, 2);
    holdAt(Point(2, 2));
    release(Point(2, 2));
    tapElsewhere();
    EXPECT_EQ(world->getModelByPosLogic(Point(2, 2), false), machine);

    // Holds, turns and drops the object by direct calls on its own tile, so the rotation is the
    // only change that can cause a message.
    world->holdModel(machine);
    machine->rotate(false);
    world->moveModel(machine->getPosLogic(), machine);
    auto moves = requestsFor(cmd::kMoveObject, 1);
    ASSERT_EQ(moves.size(), 1u);  // only the rotation went out
    // A message from the first commit would be caught either way: as a second request, or as the
    // only one seen, ending in 0 instead of 1.
    EXPECT_EQ(moves[0].body.back(), 1);
}

TEST_F(PlacementTest, AnOccupiedSpotPutsTheObjectBack) {
    Model* machine = place(5, "bakery", 2, 2);
    Model* field = place(2, "empty_field", 5, 2);
    holdAt(Point(2, 2));
    dragTo(Point(5, 2));
    // Dragging does not check the tile, so the object may hover over the field; the spot is judged
    // on release.
    EXPECT_EQ(machine->getPosLogic(), Point(5, 2));
    release(Point(5, 2));
    EXPECT_EQ(machine->getPosLogic(), Point(2, 2));  // back at the hold origin
    EXPECT_TRUE(machine->isMoving());                // still held, pulsing
    EXPECT_EQ(world->getModelByPosLogic(Point(5, 2), false), field);
    tapElsewhere();
    EXPECT_EQ(world->getModelByPosLogic(Point(2, 2), false), machine);
    // The object ends where it began, so the commit has nothing to report. The wait is only 100 ms
    // because no request should come.
    EXPECT_TRUE(requestsFor(cmd::kMoveObject, 1, 100).empty());
}

TEST_F(PlacementTest, ACancelledTouchDisarmsTheHold) {
    place(5, "bakery", 2, 2);
    touches()->touchesBegan({{1, screenOfTile(2, 2)}});
    frames(0.1f);
    touches()->touchesCancelled({{1, screenOfTile(2, 2)}});
    // With the 0.1 s before the cancel this makes 0.5 s, well past the delay, so a hold that was
    // still armed would have opened the overlay by now.
    frames(0.4f);
    EXPECT_FALSE(input->isHoldArmed());
    EXPECT_FALSE(guiMgr->moveGui->isVisible());
    EXPECT_EQ(input->getMovingTouch(), nullptr);
    EXPECT_EQ(world->getCurControlModel(), nullptr);
}

TEST_F(PlacementTest, TheFirstHoldOfASessionPlaysTheArrowAndEndsByItself) {
    // The animation data has to be loaded before initAnimation(), which sets up the arrow. Here
    // the arrow really plays, whereas holdAt() reports its end by hand.
    animationMgr = new FlashAnimationMgr();
    animationMgr->loadData();
    guiMgr->moveGui->initAnimation(world->getOverlayLayer());
    QELAnimation* arrow = guiMgr->moveGui->getArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->isVisible()) << "the arrow waits for a hold";
    Model* machine = place(5, "bakery", 2, 2);
    touches()->touchesBegan({{1, screenOfTile(2, 2)}});
    frames(0.3f);
    ASSERT_TRUE(guiMgr->moveGui->isVisible());
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->getCurrentAnimationId(), "select");
    // The movement's own end completes the hold; nothing else is called.
    for (int i = 0; i < 400 && world->getCurControlModel() != machine; ++i) frames(0.025f);
    // The loop above gives up after 400 rounds of 25 ms, about 10 s of game time, so an animation
    // that never ends fails here instead of hanging the test.
    EXPECT_EQ(world->getCurControlModel(), machine);
    EXPECT_FALSE(arrow->isVisible());
}

TEST_F(PlacementTest, ATouchEndingWhileTheMapIsHiddenLeavesNoFingerInThePinchLayer) {
    MapLayer* map = world->getMapLayer();
    touches()->touchesBegan({{1, screenOfTile(20, 20)}});
    // The map is hidden between press and release, so the release arrives while it is not showing.
    // The finger must still be taken off its list.
    map->setVisible(false);
    touches()->touchesEnded({{1, screenOfTile(20, 20)}});
    map->setVisible(true);
    EXPECT_TRUE(map->gettouches().empty());
    // So the next finger alone pans.
    const Point start = screenOfTile(18, 18);
    const Point before = map->getPosition();
    touches()->touchesBegan({{2, start}});
    touches()->touchesMoved({{2, start + Point(60, 0)}});
    // A finger left in the list would make this one the second of a pair, and the map would not go
    // into the one-finger state.
    EXPECT_EQ(map->getGestureState(), 1);
    EXPECT_NE(map->getPosition(), before);
    touches()->touchesEnded({{2, start + Point(60, 0)}});
    // The same while the loading screen shows.
    touches()->touchesBegan({{3, start}});
    preloader.setVisible(true);
    touches()->touchesEnded({{3, start}});
    preloader.setVisible(false);
    EXPECT_TRUE(map->gettouches().empty());
}

TEST_F(PlacementTest, AShopDropSendsThePlacementAndTheReplyNamesTheTile) {
    Model* bought = world->createModel(ModelKind::Machine, "bakery");
    // The negative y checks that the sign survives in both directions, in the request and in the
    // reply.
    bought->setPosLogic(Point(6, -3));
    bought->setPostionFromLogicPos(Point(6, -3));
    ASSERT_TRUE(world->addModel(bought));
    world->sendPlaceObject(bought, false);
    auto places = requestsFor(cmd::kPlaceObject, 1);
    ASSERT_EQ(places.size(), 1u);
    // The body has 18 bytes: type 5, the name's length in two bytes (0, 6), the six letters, x and
    // y with four bytes each, and the rotation byte. There is no id, as the server has yet to give
    // one.
    Bytes expected = {5, 0, 6, 'b', 'a', 'k', 'e', 'r', 'y'};
    for (int v : {6, -3}) {
        Bytes b = be32(v);
        expected.insert(expected.end(), b.begin(), b.end());
    }
    expected.push_back(0);
    EXPECT_EQ(places[0].body, expected);

    // The reply: controller 1, command 9001, error 0, then id, x, y.
    Bytes payload = {1, 0x23, 0x29, 0};
    // The bytes 0x23 0x29 are 9001 with the high byte first. Three ints follow the four header
    // bytes, 16 bytes in all.
    for (int v : {321, 6, -3}) {
        Bytes b = be32(v);
        payload.insert(payload.end(), b.begin(), b.end());
    }
    ReceivePlaceObject reply(reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size()));
    ASSERT_TRUE(readReply(reply, ReplyBody::wholeOrRefused));
    // The reply carries neither type nor name, so the object is found by its tile (6, -3) and must
    // already stand on the map.
    world->processPlaceObjCmd(&reply);
    EXPECT_EQ(bought->getAutoId(), 321);
    ReceivePlaceObject again(reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size()));
    ASSERT_TRUE(readReply(again, ReplyBody::wholeOrRefused));
    // The id is changed by hand so that a second assignment would show as 321.
    bought->setAutoId(9);
    world->processPlaceObjCmd(&again);  // an object that has its id keeps it
    EXPECT_EQ(bought->getAutoId(), 9);
}

}  // namespace
