/*
 * Drives the scheduler with hand-picked frame times and checks when interval timers and per-frame
 * updates fire. Targets record their calls, and a step sends one frame through whatever is
 * scheduled. The tests also cover changes made from inside a callback, the references held on
 * targets, and how a node's schedules follow its enter, exit and cleanup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

// Keeps the time passed to each firing, so both the count and the accumulated time can be checked.
struct Clock : eng::Ref {
    std::vector<float> fired;
    void tick(float dt) { fired.push_back(dt); }
};

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, IntervalTimerOverUnevenFramesFiresOncePerTickWithTheAccumulatedTime) {
    auto* c = new Clock();
    director()->getScheduler()->schedule(c, &Clock::tick, 1.0f, false);
    // The total after three frames is 1.2, which fires and restarts from zero, not from 0.2.
    // Otherwise the second firing would come at 0.9 and not at 1.05.
    for (float dt : {0.3f, 0.5f, 0.4f, 0.9f, 0.05f, 0.1f, 2.5f}) step(dt);
    ASSERT_EQ(c->fired.size(), 3u);
    EXPECT_NEAR(c->fired[0], 1.2f, 1e-5);   // 0.3 + 0.5 + 0.4; the remainder is dropped
    EXPECT_NEAR(c->fired[1], 1.05f, 1e-5);  // 0.9 + 0.05 + 0.1
    EXPECT_NEAR(c->fired[2], 2.5f, 1e-5);   // a long frame fires once
    // Drops the scheduler's hold on the target, so the release below is the last one.
    director()->getScheduler()->unscheduleAllForTarget(c);
    c->release();
}

TEST_F(SchedulerTest, FortyFramesOfAFortiethMakeOneSecondAndTinyIntervalsFireEveryFrame) {
    auto* second = new Clock();
    auto* fast = new Clock();
    eng::Scheduler* s = director()->getScheduler();
    s->schedule(second, &Clock::tick, 1.0f, false);
    s->schedule(fast, &Clock::tick, 0.001f, false);
    // 39 × 0.025 = 0.975, just short of the interval; the next frame completes the second even
    // though float sums of 0.025 are not exact.
    director()->stepFrames(39);
    EXPECT_TRUE(second->fired.empty());
    step();
    EXPECT_EQ(second->fired.size(), 1u);
    // An interval shorter than the frame fires once a frame, not 25 times to catch up.
    EXPECT_EQ(fast->fired.size(), 40u);
    EXPECT_FLOAT_EQ(fast->fired[0], 0.025f);
    s->unscheduleAll();
    second->release();
    fast->release();
}

// Hold-to-repeat: the callback reschedules itself with a shorter interval, counted from that firing.
struct Repeater : eng::Ref {
    float interval = 0.2f;
    int repeats = 0;
    void fire(float) {
        ++repeats;
        interval = std::max(0.05f, interval - 0.01f);
        // Same target and method as the running timer, so its interval is changed in place and no
        // second entry appears.
        eng::Director::getInstance()->getScheduler()->schedule(this, &Repeater::fire, interval, false);
    }
};

TEST_F(SchedulerTest, ReschedulingFromTheOwnCallbackOnlyChangesTheInterval) {
    auto* r = new Repeater();
    eng::Scheduler* s = director()->getScheduler();
    s->schedule(r, &Repeater::fire, 0.2f, false);
    director()->stepFrames(20);  // 0.5 s: fires at 0.2 s and at 0.4 s (0.19 s later, on a frame boundary)
    // The next interval is 0.18 s counted from 0.4 s, which lies past the 0.5 s covered here.
    EXPECT_EQ(r->repeats, 2);
    EXPECT_EQ(s->entryCount(r), 1u);
    s->unscheduleAll();
    r->release();
}

TEST_F(SchedulerTest, UpdatesRunByPriorityAndEntriesMadeDuringATickWaitForTheNextStep) {
    std::vector<std::string> log;
    struct Named : eng::Ref {
        std::vector<std::string>* log;
        std::string name;
        Named* toAdd = nullptr;
        Named* toRemove = nullptr;
        // Logs first and then makes its changes, once: the pointers are cleared so later ticks
        // leave the schedule alone.
        void update(float) override {
            log->push_back(name);
            auto* sch = eng::Director::getInstance()->getScheduler();
            if (toAdd) sch->scheduleUpdate(toAdd, -10, false);
            if (toRemove) sch->unscheduleUpdate(toRemove);  // at once, though it is due later in this tick
            toAdd = toRemove = nullptr;
        }
    };
    auto make = [&](const std::string& name) {
        auto* n = new Named();
        n->log = &log;
        n->name = name;
        return n;
    };
    Named *late = make("late"), *early = make("early"), *tie = make("tie"), *mid = make("mid"),
          *added = make("added");
    eng::Scheduler* s = director()->getScheduler();
    s->scheduleUpdate(late, 5, false);
    s->scheduleUpdate(early, -1, false);
    s->scheduleUpdate(tie, 5, false);  // equal priority: after the one scheduled first
    s->scheduleUpdate(mid, 0, false);
    mid->toAdd = added;
    mid->toRemove = tie;
    step();
    // tie is missing although it was due after mid, and added is missing although its priority of
    // -10 would put it first.
    EXPECT_EQ(log, (std::vector<std::string>{"early", "mid", "late"}));
    log.clear();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"added", "early", "mid", "late"}));
    s->unscheduleAll();
    for (eng::Ref* r : std::vector<eng::Ref*>{late, early, tie, mid, added}) {
        // Back to the test's own reference for each target, including the one removed and the one
        // added in mid-tick.
        EXPECT_EQ(r->getReferenceCount(), 1);
        r->release();
    }
}

struct Ticker : eng::Node {
    int ticks = 0;
    ENG_CREATE_FUNC(Ticker)
    void tick(float) { ++ticks; }
};

TEST_F(SchedulerTest, NodeSchedulesWaitForEnterPauseOnExitAndGoWithCleanup) {
    Ticker* t = Ticker::create();
    t->schedule(&Ticker::tick, 0);
    // The node has no parent yet; the schedule's reference keeps it alive when this step drains
    // the pool.
    step();
    EXPECT_EQ(t->ticks, 0);  // not running: paused
    scene->addChild(t);
    step();
    EXPECT_EQ(t->ticks, 1);
    director()->stopAnimation();
    step();
    EXPECT_EQ(t->ticks, 1);
    director()->startAnimation();
    t->retain();
    t->removeFromParentAndCleanup(false);
    step();
    EXPECT_EQ(t->ticks, 1);
    // Leaving without cleanup pauses the schedule but keeps it registered.
    EXPECT_TRUE(t->isScheduled(&Ticker::tick));
    t->onEnter();  // entered by hand, off stage: its schedules run
    step();
    EXPECT_EQ(t->ticks, 2);
    t->onExit();
    // Exit alone would only pause; cleanup removes the schedule and its reference, leaving the one
    // retained above.
    t->cleanup();
    EXPECT_FALSE(t->isScheduled(&Ticker::tick));
    EXPECT_EQ(t->getReferenceCount(), 1);
    t->release();
}

}  // namespace
