// The singleton registry destroys every singleton once, in first-use order, those first made during
// the sweep included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SingletonBase.h"

namespace {

std::vector<std::string> destroyed;

class Probe : public SingletonBase {
  public:
    explicit Probe(std::string name, bool spawn = false, Probe* takes = nullptr)
        : name_(std::move(name)), spawn_(spawn), takes_(takes) {}
    void destroy() override {
        destroyed.push_back(name_);
        // A singleton first used during the sweep (a destructor that asks for another one).
        if (spawn_) {
            (new Probe("late"))->autoDestroy();
        }
        // A destroy that ends another singleton with it.
        if (takes_) takes_->destroy();
        delete this;
    }

  private:
    std::string name_;
    bool spawn_;
    Probe* takes_;
};

TEST(SingletonBase, DestroysInRegistrationOrderThenThoseBornDuringTheSweep) {
    SingletonBase::destroyAll();  // start from an empty registry
    destroyed.clear();

    (new Probe("first", true))->autoDestroy();
    (new Probe("second"))->autoDestroy();
    SingletonBase::destroyAll();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"first", "second", "late"}));
    EXPECT_EQ(SingletonBase::listSingletonClass, nullptr);

    destroyed.clear();
    SingletonBase::destroyAll();  // none: nothing to do
    EXPECT_TRUE(destroyed.empty());
}

TEST(SingletonBase, ASingletonDeletedOnItsOwnOrByAnotherIsDestroyedOnce) {
    SingletonBase::destroyAll();
    destroyed.clear();
    auto* purged = new Probe("purged");
    purged->autoDestroy();
    (new Probe("kept"))->autoDestroy();
    purged->destroy();  // as a purge does
    destroyed.clear();
    SingletonBase::destroyAll();
    EXPECT_EQ(destroyed, std::vector<std::string>{"kept"});

    // The sweep reaches the owner first; the one it took with it is not visited again.
    destroyed.clear();
    auto* taken = new Probe("taken");
    (new Probe("owner", false, taken))->autoDestroy();
    taken->autoDestroy();
    (new Probe("last"))->autoDestroy();
    SingletonBase::destroyAll();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"owner", "taken", "last"}));
}

}  // namespace
