/*
 * Lets time-driven objects be advanced and deleted through one base type.
 */
#pragma once

namespace qel {

class IAnimatable {
  public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(float seconds) = 0;
};

}  // namespace qel
