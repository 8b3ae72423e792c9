#pragma once
// An owning reference to a reference-counted object: it retains what it is given and releases it when
// it lets go, so a member or a container holding engine objects needs no hand-paired retain/release.
#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Takes a reference of its own: an autoreleased object from create() then outlives the frame.
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    // Takes over the reference the caller holds (the one of new) instead of taking another.
    static RefPtr adopt(T* object) {
        RefPtr held;
        held.object_ = object;
        return held;
    }
    ~RefPtr() {
        if (object_) object_->release();
    }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            T* old = object_;
            object_ = other.object_;
            other.object_ = nullptr;
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }
    RefPtr& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    // Retains the new object before releasing the old one, so resetting to the object held is safe.
    // The slot is updated before the old object goes: its destructor may look at the holder.
    void reset(T* object = nullptr) {
        if (object) object->retain();
        T* old = object_;
        object_ = object;
        if (old) old->release();
    }

    T* get() const { return object_; }
    operator T*() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

  private:
    T* object_ = nullptr;
};

// The objects of a list of holders, for the accessors that hand out plain pointers.
template <class T>
std::vector<T*> rawPointers(const std::vector<RefPtr<T>>& held) {
    return std::vector<T*>(held.begin(), held.end());
}

}  // namespace eng
