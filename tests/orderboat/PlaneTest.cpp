// The order plane: flying in, landing and taxiing to its stand; starting, taxiing out and climbing away;
// a boat paid for while it leaves; taps while it moves or is hidden.
#include "BoatFixture.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "engine/director/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"

// Drives the plane through its phases by calling its order methods, feeding it animation events
// and letting time run, then compares phase, flags and drawn place. The plane needs a loaded boat,
// so SetUp loads a record with one crate before any test touches it. Flying in and leaving are
// separate sequences that meet in the boat's call state, which decides whether a departed plane
// hides or turns round.
class PlaneTest : public BoatFixture {
  protected:
    void SetUp() override {
        BoatFixture::SetUp();
        load(boatWith({crate("crop_wheat", 1)}));
        ASSERT_NE(plane(), nullptr);
    }
    // The column stays at 43, so the checked points differ only in row: the approach starts from
    // row -10 and the stand is at row 12.
    Point location(float row) { return world->getMapLayer()->logicToLocation(Point(43, row)); }
    // Where the plane's picture is drawn on the map.
    Point pictureAt() { return plane()->getPosition() + plane()->getAnimation()->getPosition(); }
    void expectNear(const Point& a, const Point& b) {
        EXPECT_NEAR(a.x, b.x, 0.5f);
        EXPECT_NEAR(a.y, b.y, 0.5f);
    }
};

TEST_F(PlaneTest, ItFliesInLandsAndStandsAtTheDock) {
    boat()->setCallNowState(OrderBoatMgr::kCallPaid);
    plane()->doGetOrder();
    EXPECT_TRUE(plane()->isVisible());
    EXPECT_TRUE(plane()->isMoving());
    EXPECT_EQ(plane()->getPhase(), Plane::kApproaching);
    // The approach starts 300 above row -10, and this offset is in the plane's own position, not
    // in its picture's.
    expectNear(plane()->getPosition(), location(-10) + Point(0, 300));
    frames(6.6f);
    EXPECT_EQ(plane()->getPhase(), Plane::kLandingRun);
    EXPECT_TRUE(plane()->isMoving());
    frames(2.6f);
    EXPECT_EQ(plane()->getPhase(), Plane::kAtStand);
    EXPECT_FALSE(plane()->isMoving());
    expectNear(pictureAt(), location(12));
    EXPECT_EQ(boat()->getCallNowState(), OrderBoatMgr::kCallLanded);
}

TEST_F(PlaneTest, ItLeavesAndHides) {
    plane()->doPayOrder();
    EXPECT_EQ(plane()->getPhase(), Plane::kStartingEngines);
    EXPECT_TRUE(plane()->isMoving());
    // The departure waits for a named event, so another movement's event must leave the phase
    // alone.
    plane()->onAnimationEvent(0, "fly1");
    EXPECT_EQ(plane()->getPhase(), Plane::kStartingEngines) << "only the start movement moves it on";
    plane()->onAnimationEvent(0, "start");
    EXPECT_EQ(plane()->getPhase(), Plane::kTaxiingOut);
    frames(2.6f);
    EXPECT_EQ(plane()->getPhase(), Plane::kClimbingAway);
    const Point shadowStart = plane()->getShadow()->getPosition();
    frames(3.6f);
    EXPECT_FALSE(plane()->isVisible());
    EXPECT_FALSE(plane()->isMoving());
    // The shadow stayed on the ground while the plane climbed.
    EXPECT_NEAR(plane()->getShadow()->getPosition().y - shadowStart.y + 300,
                plane()->getAnimation()->getPosition().y, 1.0f);
}

TEST_F(PlaneTest, ABoatPaidForWhileItLeavesBringsItStraightBack) {
    plane()->doPayOrder();
    plane()->onAnimationEvent(0, "start");
    boat()->setCallNowState(OrderBoatMgr::kCallPaid);
    // This is the same 6.2 after which the unpaid plane above is hidden. The call already reads
    // landed while the plane is still approaching, so that state doesn't mean it has touched down.
    frames(2.6f + 3.6f);
    EXPECT_TRUE(plane()->isVisible());
    EXPECT_EQ(plane()->getPhase(), Plane::kApproaching);
    EXPECT_EQ(boat()->getCallNowState(), OrderBoatMgr::kCallLanded);
}

TEST_F(PlaneTest, OnlyAStandingPlaneTakesATapAndItOpensTheBoard) {
    auto* touch = new eng::Touch(1);
    const Point at = world->getMapLayer()->locationToScreen(pictureAt()) +
                     eng::Director::getInstance()->getVisibleOrigin();
    touch->setTouchInfo(at, at);
    plane()->setVisible(false);
    EXPECT_FALSE(plane()->isTouched(touch));
    plane()->setVisible(true);
    plane()->doGetOrder();
    EXPECT_FALSE(plane()->isTouched(touch));
    touch->release();
    plane()->doSelected(nullptr);
    EXPECT_TRUE(board()->isVisible());
}

TEST_F(PlaneTest, ARecordWithoutTheFlightPutsAFlyingPlaneAtItsStand) {
    plane()->doGetOrder();
    frames(3);
    load(boatWith({crate("crop_wheat", 1)}, false));
    EXPECT_FALSE(plane()->isMoving());
    EXPECT_EQ(plane()->getPhase(), Plane::kAtStand);
    expectNear(pictureAt(), location(12));
    // The old flight would need 9.2 in all to reach the stand; 3 + 7 outlasts it, so any leftover
    // movement would show here.
    frames(7);
    expectNear(pictureAt(), location(12));
}
