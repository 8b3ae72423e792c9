#include "SingletonBase.h"

#include "engine/base/Log.h"

std::vector<SingletonBase*>* SingletonBase::listSingletonClass = new std::vector<SingletonBase*>();

void SingletonBase::autoDestroy() {
    if (!listSingletonClass) listSingletonClass = new std::vector<SingletonBase*>();
    listSingletonClass->push_back(this);
}

void SingletonBase::destroyAll() {
    if (!listSingletonClass) return;
    // Singletons first created while this runs are not visited: the count is read once.
    const size_t count = listSingletonClass->size();
    for (size_t i = 0; i < count; ++i) {
        eng::log("destroy %d ", static_cast<int>(i));
        (*listSingletonClass)[i]->destroy();
    }
    listSingletonClass->clear();
    delete listSingletonClass;
    listSingletonClass = nullptr;
}
