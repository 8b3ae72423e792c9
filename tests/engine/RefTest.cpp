#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {

struct Tracked : eng::Ref {
    explicit Tracked(int* deaths) : deaths_(deaths) {}
    ~Tracked() override { ++*deaths_; }
    int* deaths_;
};

struct Failing : eng::Node {
    ENG_CREATE_FUNC(Failing)
    bool init() override { return false; }
};

using RefTest = EngineTest;

TEST_F(RefTest, AutoreleasedObjectLivesUntilTheEndOfTheStepUnlessRetained) {
    int deaths = 0;
    auto* dropped = new Tracked(&deaths);
    dropped->autorelease();
    auto* kept = new Tracked(&deaths);
    kept->autorelease();
    kept->retain();
    EXPECT_EQ(kept->getReferenceCount(), 2);

    step();  // objects autoreleased before the first step go at the end of it
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1);
    step();
    EXPECT_EQ(deaths, 1);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, AutoreleasedDuringAStepIsDrainedAtItsEndNotInTheMiddle) {
    int deaths = 0;
    struct Maker : eng::Ref {
        int* deaths = nullptr;
        Tracked* made = nullptr;
        int deathsSeenLater = -1;
        void make(float) {
            made = new Tracked(deaths);
            made->autorelease();
        }
        void useLater(float) { deathsSeenLater = *deaths; }
    };
    auto* maker = new Maker();
    maker->deaths = &deaths;
    eng::Scheduler* s = director()->getScheduler();
    s->schedule(maker, &Maker::make, 10, false);
    s->schedule(maker, &Maker::useLater, 10, false);
    step(10);
    ASSERT_NE(maker->made, nullptr);
    EXPECT_EQ(maker->deathsSeenLater, 0);  // still alive for the second timer of the same tick
    EXPECT_EQ(deaths, 1);                  // and gone at the end of the step
    s->unscheduleAllForTarget(maker);
    EXPECT_EQ(maker->getReferenceCount(), 1);  // the scheduler's references are dropped
    maker->release();
}

TEST_F(RefTest, FailedFactoryReturnsNullAndChildrenAreReleasedWithTheirParent) {
    EXPECT_EQ(Failing::create(), nullptr);
    int deaths = 0;
    struct Child : eng::Node {
        int* d;
        ~Child() override { ++*d; }
    };
    auto* parent = new eng::Node();
    auto* child = new Child();
    child->d = &deaths;
    parent->addChild(child);
    child->release();  // the parent's reference is the only one
    EXPECT_EQ(child->getReferenceCount(), 1);
    parent->release();
    EXPECT_EQ(deaths, 1);
}

}  // namespace
