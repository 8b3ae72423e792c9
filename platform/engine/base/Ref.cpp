/*
 * A new object starts with a count of one that belongs to its creator, and a later release or
 * autorelease gives that reference up.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace eng {

Ref::~Ref() = default;

void Ref::retain() {
    ENG_ASSERT(refCount_ > 0, "retain of a released object");
    ++refCount_;
}

void Ref::release() {
    ENG_ASSERT(refCount_ > 0, "release of a released object");
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

}  // namespace eng
