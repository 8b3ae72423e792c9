// The singleton registry destroys in first-use order, once, and skips what is born during the sweep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SingletonBase.h"

namespace {

std::vector<std::string> destroyed;

class Probe : public SingletonBase {
  public:
    explicit Probe(std::string name, bool spawn = false) : name_(std::move(name)), spawn_(spawn) {}
    void destroy() override {
        destroyed.push_back(name_);
        // A singleton first used during the sweep registers but is not visited by it.
        if (spawn_) {
            (new Probe("late"))->autoDestroy();
        }
        delete this;
    }

  private:
    std::string name_;
    bool spawn_;
};

TEST(SingletonBase, DestroysInRegistrationOrderAndSkipsSingletonsBornDuringTheSweep) {
    SingletonBase::destroyAll();  // start from an empty registry
    destroyed.clear();

    (new Probe("first", true))->autoDestroy();
    (new Probe("second"))->autoDestroy();
    SingletonBase::destroyAll();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"first", "second"}));

    // The late one waits in a new registry for the next sweep.
    destroyed.clear();
    SingletonBase::destroyAll();
    EXPECT_EQ(destroyed, std::vector<std::string>{"late"});
    EXPECT_EQ(SingletonBase::listSingletonClass, nullptr);
    destroyed.clear();
    SingletonBase::destroyAll();  // none: nothing to do
    EXPECT_TRUE(destroyed.empty());
}

TEST(SingletonBase, ASingletonDeletedOnItsOwnLeavesTheRegistry) {
    SingletonBase::destroyAll();
    destroyed.clear();
    auto* purged = new Probe("purged");
    purged->autoDestroy();
    (new Probe("kept"))->autoDestroy();
    purged->destroy();  // as a purge does
    destroyed.clear();
    SingletonBase::destroyAll();
    EXPECT_EQ(destroyed, std::vector<std::string>{"kept"});
}

}  // namespace
