#pragma once
// The one pool of autoreleased objects, drained by the director at the end of every step.
#include <cstddef>
#include <vector>

namespace eng {

class Ref;

class AutoreleasePool {
  public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object added so far, once per add. Objects autoreleased while draining wait
    // for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

  private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
};

}  // namespace eng
