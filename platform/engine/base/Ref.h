#pragma once
// Reference-counted base of every engine object and of the game's plain objects that the scheduler,
// the action manager or the containers keep alive.

namespace eng {

class Ref {
  public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Hands one reference to the pool, which releases it at the end of the current frame.
    Ref* autorelease();
    int getReferenceCount() const { return refCount_; }

    // The per-frame update entry of the scheduler calls this (Scheduler::scheduleUpdate).
    virtual void update(float dt) {}

  private:
    int refCount_ = 1;
};

// Increments a pointer's count and releases the previous value; safe when both are the same.
template <class T>
void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

}  // namespace eng

// The engine's factory convention: allocate, init, autorelease; null when init fails.
#define ENG_CREATE_FUNC(Type)   \
    static Type* create() {     \
        Type* obj = new Type(); \
        if (obj->init()) {      \
            obj->autorelease(); \
            return obj;         \
        }                       \
        delete obj;             \
        return nullptr;         \
    }
