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
    // The sweep walks the registry as it stands; singletons first made during it register anew
    // and wait for the next sweep.
    std::vector<SingletonBase*>* registry = listSingletonClass;
    listSingletonClass = nullptr;
    for (size_t i = 0; i < registry->size(); ++i) {
        eng::log("destroy %d ", static_cast<int>(i));
        (*registry)[i]->destroy();
    }
    delete registry;
}
