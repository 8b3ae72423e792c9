/*
 * Collects raw pointers that are each owed one release and pays them off in batches.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace eng {

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    // Emptied before the loop, because a release can run a destructor that autoreleases more, and
    // growing the vector being walked would invalidate its iterators.
    batch.swap(objects_);
    for (Ref* obj : batch) obj->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace eng
