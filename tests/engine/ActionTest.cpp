/*
 * Runs actions on nodes in the fixture's scene, advances the game by hand with step and then reads
 * the node's position, scale, colour or count of running actions. A plain step is 0.025 s, so the
 * expected values follow from the time elapsed. Mid-course values are compared with a tolerance,
 * end states mostly exactly, because a finished action must leave no rounding behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using eng::Point;

using ActionTest = EngineTest;

eng::ColorNode* onStage(eng::Scene* scene) {
    eng::ColorNode* n = eng::ColorNode::create();
    scene->addChild(n);
    return n;
}

TEST_F(ActionTest, IntervalActionAddsEveryTickAndEndsExactlyOnItsEndState) {
    eng::ColorNode* n = onStage(scene);
    n->runAction(eng::MoveTo::create(0.3f, Point(120, 0)));
    std::vector<float> xs;
    // Entry i holds the position after i + 1 ticks. The move covers 120 in twelve ticks, so 10 a
    // tick: 10 in xs[0], 60 in xs[5].
    for (int i = 0; i < 12; ++i) {
        step();
        xs.push_back(n->getPositionX());
    }
    EXPECT_NEAR(xs[0], 10, 1e-3);  // the first tick counts
    EXPECT_NEAR(xs[5], 60, 1e-3);
    EXPECT_EQ(xs[11], 120);  // twelve frames of 0.025 s reach 0.3 s
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceHandsLeftoverTimeOnAndMembersReadTheirStartWhenTheyStart) {
    eng::ColorNode* n = onStage(scene);
    std::vector<float> xAtCall;
    n->runAction(eng::Sequence::create(eng::ScaleTo::create(0.05f, 2),
                                       eng::CallFunc::create([&] { xAtCall.push_back(n->getPositionX()); }),
                                       eng::MoveTo::create(0.05f, Point(10, 10)), nullptr));
    step(0.03f);
    EXPECT_NEAR(n->getScale(), 1.6f, 1e-5);
    n->setPosition(-10, -10);  // read by the move-to when it starts
    step(0.03f);               // 0.05 s reached: 0.01 s goes on to the move-to after the callback
    EXPECT_EQ(n->getScale(), 2);
    ASSERT_EQ(xAtCall.size(), 1u);
    EXPECT_EQ(xAtCall[0], -10);
    // 0.01 s of 0.05 s is 0.2 of the way from -10 to 10, so y is -6; the next step brings it to
    // 0.04 s, or 0.8, and x to 6.
    EXPECT_NEAR(n->getPositionY(), -10 + 20 * 0.2f, 1e-3);
    step(0.03f);
    EXPECT_NEAR(n->getPositionX(), -10 + 20 * 0.8f, 1e-3);
    step(0.03f);
    EXPECT_EQ(n->getPosition(), Point(10, 10));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ZeroLengthActionsFinishOnTheNextTickAndCanAllCompleteInOne) {
    eng::ColorNode* n = onStage(scene);
    int calls = 0;
    struct Runner : eng::Ref {
        eng::Node* node;
        void tick(float) { node->runAction(eng::MoveTo::create(0, Point(5, 5))); }
    };
    auto* runner = new Runner();
    runner->node = n;
    director()->getScheduler()->schedule(runner, &Runner::tick, 100, false);
    step(100);  // runs the move-to inside this step's tick: not stepped yet
    EXPECT_EQ(n->getPosition(), Point(0, 0));
    director()->getScheduler()->unscheduleAll();
    step();
    EXPECT_EQ(n->getPosition(), Point(5, 5));

    // Both callbacks and the fade take no time, so one step has to run through all three instead
    // of one member a tick. The braced list needs no closing nullptr.
    n->runAction(eng::Sequence::create({eng::CallFunc::create([&] { ++calls; }), eng::FadeTo::create(0, 0),
                                        eng::CallFunc::create([&] { ++calls; })}));
    step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(n->getOpacity(), 0);
    runner->release();
}

TEST_F(ActionTest, RepeatForeverWithAReverseCarriesTimeAcrossRounds) {
    eng::ColorNode* n = onStage(scene);
    // Takes 255 to 128 in 0.75 s and its reverse goes back, so a round lasts 1.5 s. After 0.5 s,
    // 127 × 0.5 / 0.75 = 84.7 is gone, leaving 170. The second step must hand 0.25 s on to the
    // reverse: 128 + 42.3 is 170 again.
    eng::TintBy* tint = eng::TintBy::create(0.75f, -127, -127, -127);
    n->runAction(eng::RepeatForever::create(eng::Sequence::create(tint, tint->reverse(), nullptr)));
    std::vector<int> reds;
    for (int i = 0; i < 5; ++i) {
        step(0.5f);
        reds.push_back(n->getColor().r);
    }
    // 0.5: a third of the way down; 1.0: down (128), then 0.25 back up; 1.5: back to 255;
    // 2.0: the next round, 0.5 into it.
    EXPECT_EQ(reds, (std::vector<int>{170, 170, 255, 170, 170}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatSpawnAndScaleByReverse) {
    eng::ColorNode* n = onStage(scene);
    eng::ScaleBy* grow = eng::ScaleBy::create(0.1f, 1.25f);
    // A round is 0.1 s up and 0.1 s down, eight frames, so two rounds end at frame 16, together
    // with the spawn's 0.4 s delay.
    n->runAction(eng::Repeat::create(eng::Sequence::create(grow, grow->reverse(), nullptr), 2));
    n->runAction(eng::Spawn::create(eng::RotateBy::create(0.2f, 90), eng::DelayTime::create(0.4f), nullptr));
    director()->stepFrames(4);
    EXPECT_NEAR(n->getScale(), 1.25f, 1e-5);
    EXPECT_NEAR(n->getRotation(), 45, 1e-3);
    director()->stepFrames(4);
    EXPECT_NEAR(n->getScale(), 1.0f, 1e-5);
    EXPECT_EQ(n->getRotation(), 90);
    // The rotation is over, but the spawn lasts as long as its longest member. Each composite
    // counts as one action, whatever it holds.
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    director()->stepFrames(8);
    EXPECT_NEAR(n->getScale(), 1.0f, 1e-5);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, StopByTagStopsTheFirstAndCallbacksMayStopTheirOwnNode) {
    eng::ColorNode* n = onStage(scene);
    eng::Action* a = eng::MoveBy::create(1, Point(100, 0));
    a->setTag(123);
    eng::Action* b = eng::RotateBy::create(1, 90);
    b->setTag(123);
    n->runAction(a);
    n->runAction(b);
    EXPECT_EQ(n->getActionByTag(123), a);
    n->stopActionByTag(123);
    EXPECT_EQ(n->getActionByTag(123), b);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    n->stopAllActions();

    int after = 0;
    n->setPosition(0, 0);
    // The callback stops its own sequence while that is being stepped, then starts a move. The
    // second callback and the delayed one below must both stay silent, hence one shared counter.
    n->runAction(eng::Sequence::create(eng::CallFunc::create([&] {
                                           n->stopAllActions();
                                           n->runAction(eng::MoveBy::create(0.1f, Point(0, 40)));
                                       }),
                                       eng::CallFunc::create([&] { ++after; }), nullptr));
    n->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([&] { ++after; }),
                                       nullptr));
    step();
    EXPECT_EQ(after, 0);              // the stopped sequences take no further step
    EXPECT_EQ(n->getPositionY(), 0);  // the new move waits for the next tick
    step();
    EXPECT_NEAR(n->getPositionY(), 10, 1e-3);
    director()->stepFrames(40);
    EXPECT_EQ(after, 0);
}

// Every step goes through the node's own setter, so an override (a clamp) acts on each one.
struct Clamped : eng::Node {
    ENG_CREATE_FUNC(Clamped)
    int calls = 0;
    // Counts the calls and caps x at 50. The qualified call reaches the base version; an
    // unqualified one would recurse without end.
    void setPosition(const Point& p) override {
        ++calls;
        Node::setPosition(Point(std::min(p.x, 50.0f), p.y));
    }
};

TEST_F(ActionTest, ActionsWriteThroughVirtualSettersAndFadesSkipPlainNodes) {
    Clamped* c = Clamped::create();
    scene->addChild(c);
    c->runAction(eng::Ease::easeOut(eng::MoveBy::create(0.1f, Point(100, 0)), 2.5f));
    c->runAction(eng::FadeTo::fadeOut(0.1f));  // not colour-capable: nothing happens
    director()->stepFrames(4);
    // One call for each of the four ticks that make 0.1 s. The move ends at x = 100, which the
    // clamp cuts to 50.
    EXPECT_EQ(c->calls, 4);
    EXPECT_EQ(c->getPositionX(), 50);
    EXPECT_EQ(c->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, EasingCurvesAtChosenInstants) {
    using C = eng::Ease::Curve;
    const float pi = static_cast<float>(M_PI);
    // The rate acts as an exponent: In gives 0.5² = 0.25, Out takes the root, 0.25^(1/2) = 0.5,
    // and InOut joins two halves, 0.5 × (2 × 0.25)² = 0.125. Rows with rate 0 expect values that
    // do not depend on it.
    struct Case {
        C curve;
        float rate, t, expected;
    } cases[] = {
        {C::In, 2, 0.5f, 0.25f},
        {C::In, 1, 0.3f, 0.3f},
        {C::Out, 2, 0.25f, 0.5f},
        {C::InOut, 2, 0.25f, 0.125f},
        {C::InOut, 2, 0.75f, 0.875f},
        {C::InOut, 0.25f, 0.5f, 0.5f},
        {C::SineIn, 0, 0.5f, 1 - std::cos(pi / 4)},
        {C::SineOut, 0, 0.5f, std::sin(pi / 4)},
        {C::BackOut, 0, 0.5f, 1 + 0.125f * (-2.70158f + 2 * 1.70158f) * 1},
        {C::BackIn, 0, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {C::ExponentialIn, 0, 0.5f, 1.0f / 32},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(eng::Ease::value(c.curve, c.t, c.rate), c.expected, 1e-5)
            << "curve " << static_cast<int>(c.curve) << " at " << c.t;
        // The ends must be exact, not merely near: the plain exponential formula 2^(10(t - 1))
        // would give about 0.001 at 0.
        EXPECT_EQ(eng::Ease::value(c.curve, 0, c.rate), 0);
        EXPECT_EQ(eng::Ease::value(c.curve, 1, c.rate), 1);
    }
}

TEST_F(ActionTest, BackOutPopInOvershootsAndSettlesOnItsLastFrame) {
    eng::ColorNode* screen = onStage(scene);
    screen->setScale(0);
    screen->runAction(eng::Ease::backOut(eng::ScaleTo::create(0.46f, 1.0f)));
    float peak = 0;
    for (int i = 0; i < 18; ++i) {
        step();
        peak = std::max(peak, screen->getScale());
    }
    EXPECT_GT(peak, 1.05f);  // the slight overshoot
    // 18 × 0.025 s is 0.45 s, just short of 0.46 s, so the curve is still slightly above 1.
    EXPECT_NE(screen->getScale(), 1.0f);
    step();  // 19 × 0.025 s passes 0.46 s
    EXPECT_EQ(screen->getScale(), 1.0f);
    EXPECT_EQ(screen->getNumberOfRunningActions(), 0u);
}

}  // namespace
