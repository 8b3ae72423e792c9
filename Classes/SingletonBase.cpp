#include "SingletonBase.h"

#include <algorithm>

#include "engine/base/Log.h"

std::vector<SingletonBase*>* SingletonBase::listSingletonClass = new std::vector<SingletonBase*>();

SingletonBase::~SingletonBase() {
    // A singleton destroyed on its own (a purge) leaves no stale entry for the exit sweep.
    if (!listSingletonClass) return;
    auto& list = *listSingletonClass;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void SingletonBase::autoDestroy() {
    if (!listSingletonClass) listSingletonClass = new std::vector<SingletonBase*>();
    listSingletonClass->push_back(this);
}

void SingletonBase::destroyAll() {
    if (!listSingletonClass) return;
    // The sweep takes entries off the front of the live registry: a destroy() that destroys another
    // singleton takes that one's entry out with it (its destructor), and a singleton first made
    // during the sweep joins the end and is destroyed in turn, so each is destroyed exactly once.
    // Destructors that keep making singletons would never let it end: it stops after a bound.
    std::vector<SingletonBase*>& registry = *listSingletonClass;
    const size_t bound = registry.size() * 4 + 64;
    size_t index = 0;
    while (!registry.empty() && index < bound) {
        SingletonBase* next = registry.front();
        registry.erase(registry.begin());
        eng::log("destroy %d ", static_cast<int>(index++));
        next->destroy();
    }
    if (!registry.empty())
        eng::log("destroyAll: %d singletons keep being made during the sweep; left alive",
                 static_cast<int>(registry.size()));
    delete listSingletonClass;
    listSingletonClass = nullptr;
}
