#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "EngineFixture.h"

namespace {

struct Counted : eng::Ref {
    explicit Counted(int* deaths) : deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }
    int* deaths_;
};

struct Derived : Counted {
    using Counted::Counted;
};

using RefPtrTest = EngineTest;

TEST_F(RefPtrTest, CopiesRetainMovesDoNotAndTheLastHolderReleases) {
    int deaths = 0;
    auto* object = new Counted(&deaths);
    {
        eng::RefPtr<Counted> first(object);
        EXPECT_EQ(object->getReferenceCount(), 2);
        eng::RefPtr<Counted> copy = first;
        EXPECT_EQ(object->getReferenceCount(), 3);
        eng::RefPtr<Counted> moved = std::move(copy);
        EXPECT_EQ(object->getReferenceCount(), 3);
        EXPECT_EQ(copy.get(), nullptr);
        EXPECT_EQ(moved.get(), object);

        eng::RefPtr<Counted> assigned;
        assigned = first;
        EXPECT_EQ(object->getReferenceCount(), 4);
        assigned = std::move(moved);  // the reference it held is dropped, the moved one taken over
        EXPECT_EQ(object->getReferenceCount(), 3);
        EXPECT_EQ(moved.get(), nullptr);
    }
    EXPECT_EQ(object->getReferenceCount(), 1);
    EXPECT_EQ(deaths, 0);
    object->release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(RefPtrTest, SelfAssignmentAndResetToTheSameObjectKeepItAlive) {
    int deaths = 0;
    auto* object = new Counted(&deaths);
    eng::RefPtr<Counted> held(object);
    object->release();  // the holder's reference is the only one
    ASSERT_EQ(object->getReferenceCount(), 1);

    auto& alias = held;
    held = alias;
    held = std::move(alias);
    held.reset(object);
    held = object;
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(held.get(), object);
    EXPECT_EQ(object->getReferenceCount(), 1);

    held.reset();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(held.get(), nullptr);
    held.reset();  // an empty holder has nothing to release
    EXPECT_EQ(deaths, 1);
}

TEST_F(RefPtrTest, ResetReleasesTheOldObjectAfterTheSlotHoldsTheNewOne) {
    // A dying object may look at the holder that kept it (a manager's member): it must find the
    // successor there, never itself.
    struct Watcher : eng::Ref {
        eng::RefPtr<Watcher>* slot = nullptr;
        Watcher** seen = nullptr;
        ~Watcher() override {
            if (seen) *seen = slot->get();
        }
    };
    eng::RefPtr<Watcher> slot;
    Watcher* seen = nullptr;
    auto* old = new Watcher();
    old->slot = &slot;
    old->seen = &seen;
    slot = old;
    old->release();
    auto* next = new Watcher();
    slot.reset(next);
    next->release();
    EXPECT_EQ(seen, next);
    EXPECT_EQ(next->getReferenceCount(), 1);
}

TEST_F(RefPtrTest, AutoreleasedObjectHeldInAContainerOutlivesTheFrameAndGoesWithIt) {
    int deaths = 0;
    std::vector<eng::RefPtr<Counted>> list;
    for (int n = 0; n < 3; ++n) {
        auto* made = new Derived(&deaths);
        made->autorelease();  // as create() hands it over
        list.emplace_back(made);
    }
    eng::RefPtr<Counted> fromDerived = eng::RefPtr<Derived>::adopt(new Derived(&deaths));
    EXPECT_EQ(fromDerived->getReferenceCount(), 1);  // adopting takes over the reference of new
    step();
    step();
    EXPECT_EQ(deaths, 0);
    for (const auto& held : list) EXPECT_EQ(held->getReferenceCount(), 1);

    Counted* raw = list[1];  // where a raw pointer is expected
    list.erase(list.begin());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(list.front().get(), raw);
    list.clear();
    EXPECT_EQ(deaths, 3);
    fromDerived = nullptr;
    EXPECT_EQ(deaths, 4);
}

}  // namespace
