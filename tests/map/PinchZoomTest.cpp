// The pan and pinch-zoom layer: clamping, pinch limits, flings and animated camera moves.
#include <gtest/gtest.h>

#include <vector>

#include "Game/CLayerPinchZoom.h"
#include "engine/eng.h"

namespace {

// Builds a 960 by 640 view with one running scene and a pan and zoom layer in it, then drives the
// layer by hand. Tests make touches with finger(), move them with moveTo() and pass them to a
// touch handler through send(), while step() advances the clock that flings and camera moves run
// on. A gesture therefore needs its calls in order: began, then moved, then ended or cancelled,
// with steps between them where speed matters. SetUp leaves the layer at scale 1 and position
// (-500, -500), and the expected numbers in the tests are worked out from that start.
class PinchZoom : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Engine::reset();
        eng::GLView* view = eng::GLView::create();
        view->setFrameSize(960, 640);
        eng::Director::getInstance()->setGLView(view);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        layer = CLayerPinchZoom::create();
        // The arguments are x, y, width and height: the right edge lies at -1000 + 4800 = 3800.
        layer->setPanBound(-1000, 0, 4800, 3200);
        layer->setViewBound(0, 0, 960, 640);
        layer->setMaxZoom(2.0f);
        layer->setMinZoom(0.2f);
        layer->setScale(1.0f);
        layer->setPosition(eng::Point(-500, -500));
        scene->addChild(layer);
        step();
    }
    void TearDown() override {
        // The fixture owns the reference each touch got from new and gives it up here, before the
        // engine is reset.
        for (eng::Touch* t : fingers) t->release();
        eng::Engine::reset();
    }
    // The default is 1/40 s, so 20 steps make half a second.
    static void step(float dt = 0.025f) { eng::Director::getInstance()->step(dt); }

    // The touch stays alive until TearDown, so a test can send the same finger through several
    // handlers.
    eng::Touch* finger(int id, eng::Point at) {
        auto* t = new eng::Touch(id);
        t->setTouchInfo(at, at);
        fingers.push_back(t);
        return t;
    }
    // Calls the handler directly through a member pointer, with no touch dispatch and a null
    // event. Only the fingers listed are in the set, as when a single finger of two moves or
    // lifts.
    void send(void (CLayerPinchZoom::*handler)(eng::TouchSet*, eng::Event*),
              std::vector<eng::Touch*> touches) {
        eng::TouchSet* set = eng::TouchSet::create();
        for (eng::Touch* t : touches) set->addObject(t);
        (layer->*handler)(set, nullptr);
    }
    static void moveTo(eng::Touch* t, eng::Point at) { t->setTouchInfo(at, at); }
    eng::Point pos() const { return layer->getPosition(); }

    eng::Scene* scene = nullptr;
    CLayerPinchZoom* layer = nullptr;
    std::vector<eng::Touch*> fingers;
};

TEST_F(PinchZoom, PanStopsAtTheEdgeOfTheContent) {
    // Content spans x -1000..3800 and y 0..3200: the layer may sit between x 1000 - 3800 + 960 ... 1000.
    struct {
        eng::Point request, expected;
    } cases[] = {
        {{-500, -500}, {-500, -500}}, {{5000, 5000}, {1000, 0}}, {{-9000, -9000}, {960 - 3800, 640 - 3200}}};
    // At scale 1 the request (5000, 5000) is cut to 1000, where the content's left edge -1000
    // meets screen x 0, and to y 0. The request (-9000, -9000) is cut to 960 - 3800 = -2840 and
    // 640 - 3200 = -2560, where the far edges meet the view's.
    for (const auto& c : cases) {
        layer->setPosition(c.request);
        EXPECT_FLOAT_EQ(pos().x, c.expected.x);
        EXPECT_FLOAT_EQ(pos().y, c.expected.y);
    }
    // A drag past the edge stops there.
    layer->setPosition(eng::Point(-500, -500));
    eng::Touch* t = finger(1, {100, 100});
    send(&CLayerPinchZoom::ccTouchesBegan, {t});
    // The finger travels 2900, which would take the layer from -500 to 2400 without the limit.
    moveTo(t, {3000, 100});
    send(&CLayerPinchZoom::ccTouchesMoved, {t});
    EXPECT_FLOAT_EQ(pos().x, 1000);
    // The view area follows: the viewport's left edge shows the content's left edge.
    EXPECT_FLOAT_EQ(layer->getViewArea().getMinX(), -1000);
}

TEST_F(PinchZoom, ContentNarrowerThanTheViewIsCentred) {
    layer->setPanBound(0, 0, 400, 3200);
    layer->setScale(1.0f);
    layer->setPosition(eng::Point(-300, -100));
    // The middle of the content, 200, goes to the middle of the view, 480, so x is 280 whatever
    // was asked. The height of 3200 still exceeds the view, so y pans as usual.
    EXPECT_FLOAT_EQ(pos().x, 480 - 200);
    EXPECT_FLOAT_EQ(pos().y, -100);
}

TEST_F(PinchZoom, PinchZoomsAboutTheFingersWithinItsLimits) {
    eng::Touch* a = finger(1, {400, 300});
    eng::Touch* b = finger(2, {500, 300});
    send(&CLayerPinchZoom::ccTouchesBegan, {a, b});
    EXPECT_EQ(layer->getGestureState(), 2);
    // Spread to 1.5 times: scale 1.5, the midpoint (450, 300) stays put.
    const eng::Point before = layer->screenToLocation({450, 300});
    // The fingers go from 100 apart to 150 apart, both about x 450.
    moveTo(a, {375, 300});
    moveTo(b, {525, 300});
    send(&CLayerPinchZoom::ccTouchesMoved, {a, b});
    EXPECT_FLOAT_EQ(layer->getScale(), 1.5f);
    const eng::Point after = layer->screenToLocation({450, 300});
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    // Beyond 2.0 or below 0.2 (of the scale the pinch began at) nothing changes.
    for (float spread : {250.0f, 9.0f}) {
        moveTo(a, {450 - spread, 300});
        moveTo(b, {450 + spread, 300});
        send(&CLayerPinchZoom::ccTouchesMoved, {a, b});
        EXPECT_FLOAT_EQ(layer->getScale(), 1.5f) << spread;
    }
}

TEST_F(PinchZoom, FlingAfterAFastDragComesToRest) {
    eng::Touch* t = finger(1, {500, 300});
    send(&CLayerPinchZoom::ccTouchesBegan, {t});
    for (int i = 1; i <= 8; ++i) {
        moveTo(t, {500.0f - 10 * i, 300});
        send(&CLayerPinchZoom::ccTouchesMoved, {t});
        // A frame must pass between moves, since the release speed comes from distance over time.
        step();
    }
    send(&CLayerPinchZoom::ccTouchesEnded, {t});
    EXPECT_NEAR(layer->getVelocity().x, -400, 1.0);  // 10 units per 0.025 s
    const float released = pos().x;
    int frames = 0;
    float last = pos().x;
    // The bound of 100 frames makes a layer that does not come to rest fail the checks below
    // instead of hanging the test. Rest means both an unchanged position and zero velocity, so the
    // count includes the last, motionless frame.
    while (frames < 100) {
        step();
        ++frames;
        if (pos().x == last && layer->getVelocity().x == 0) break;
        last = pos().x;
    }
    EXPECT_NEAR(frames * 0.025f, MOVE_TIME, 0.1f);
    // Linear deceleration from 400 to 0 over 0.8 s covers about 160.
    EXPECT_NEAR(released - pos().x, 160, 12);
}

TEST_F(PinchZoom, NoFlingAfterHoldingStillOrACancel) {
    // The two rounds share one layer: the drags take x from -500 to -600 and on to -700, well
    // inside the limits, so a clamp cannot be what holds it still.
    for (bool cancel : {false, true}) {
        eng::Touch* t = finger(cancel ? 2 : 1, {500, 300});
        send(&CLayerPinchZoom::ccTouchesBegan, {t});
        moveTo(t, {400, 300});
        send(&CLayerPinchZoom::ccTouchesMoved, {t});
        if (!cancel) {
            for (int i = 0; i < 8; ++i) step();  // 0.2 s without moving
            send(&CLayerPinchZoom::ccTouchesEnded, {t});
        } else {
            step();
            step();
            step();
            step();
            send(&CLayerPinchZoom::ccTouchesCancelled, {t});
        }
        // Taken once the finger is gone; half a second later the layer must be exactly there.
        const eng::Point at = pos();
        for (int i = 0; i < 20; ++i) step();
        EXPECT_EQ(pos(), at) << (cancel ? "cancel" : "hold");
    }
}

TEST_F(PinchZoom, LiftingOneOfTwoFingersPansOnWithoutAJump) {
    eng::Touch* a = finger(1, {400, 300});
    eng::Touch* b = finger(2, {600, 300});
    send(&CLayerPinchZoom::ccTouchesBegan, {a, b});
    send(&CLayerPinchZoom::ccTouchesEnded, {b});
    const eng::Point at = pos();
    // This move of 50 only sets a new starting point for the pan. Counting it from the pinch's
    // data would make the map jump; the next move of 10 shifts the layer by exactly 10.
    moveTo(a, {350, 300});
    send(&CLayerPinchZoom::ccTouchesMoved, {a});  // switches back to panning from here
    EXPECT_EQ(pos(), at);
    moveTo(a, {340, 300});
    send(&CLayerPinchZoom::ccTouchesMoved, {a});
    EXPECT_FLOAT_EQ(pos().x, at.x - 10);
}

TEST_F(PinchZoom, CameraMoveBringsALocationToAScreenPointAndANewTouchStopsIt) {
    // At scale 1 this needs the position (480 - 1200, 320 - 900) = (-720, -580), which lies inside
    // the pan limits, so clamping does not spoil the result.
    const eng::Point target(1200, 900);
    layer->moveViewPointTo(target, {480, 320}, 0.5f);
    for (int i = 0; i < 20; ++i) step();
    const eng::Point shown = layer->locationToScreen(target);
    EXPECT_NEAR(shown.x, 480, 0.5);
    EXPECT_NEAR(shown.y, 320, 0.5);

    // Two steps cover 0.05 s of a move lasting 1 s, so the touch lands while the camera is still
    // under way.
    layer->moveViewPointTo({0, 0}, {480, 320}, 1.0f);
    step();
    step();
    eng::Touch* t = finger(3, {10, 10});
    send(&CLayerPinchZoom::ccTouchesBegan, {t});
    const eng::Point at = pos();
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(pos(), at);
}

}  // namespace
