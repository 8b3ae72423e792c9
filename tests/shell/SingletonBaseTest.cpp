// The singleton registry destroys in first-use order, once, and skips what is born during the sweep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SingletonBase.h"

namespace {

std::vector<std::string> destroyed;
SingletonBase* late = nullptr;

class Probe : public SingletonBase {
public:
    explicit Probe(std::string name, bool spawn = false) : name_(std::move(name)), spawn_(spawn) {}
    void destroy() override {
        destroyed.push_back(name_);
        // A singleton first used during the sweep registers but is not visited by it.
        if (spawn_) {
            late = new Probe("late");
            late->autoDestroy();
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
    delete late;  // dropped with the registry, never destroyed

    // The registry is gone; an empty one destroys nothing, and the next use starts a new one.
    EXPECT_EQ(SingletonBase::listSingletonClass, nullptr);
    destroyed.clear();
    SingletonBase::destroyAll();
    EXPECT_TRUE(destroyed.empty());
    (new Probe("again"))->autoDestroy();
    SingletonBase::destroyAll();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"again"}));
}

}  // namespace
