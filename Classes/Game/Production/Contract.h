#pragma once
// The growth timer of a producing map object: the time of the current crop, feeding or fruit. It has no
// clock of its own; its owner asks it, usually once a frame, whether it has finished and what is left.
// All arithmetic is in whole seconds of the game clock.
#include <string>

#include "Utility/Saturating.h"

class Contract {
  public:
    Contract() = default;
    // The duration from the tables for that kind; starts now on the game clock. The discount stays.
    void init(int typeCode, const std::string& typeId);
    // A start from the server is bounded so that the sums with the duration and the clock cannot
    // overflow.
    void setStartTime(long long start) { startTime = sat::boundTime(start); }
    long long getStartTime() const { return startTime; }
    // A percent off the duration; the start does not move, so the remaining time shrinks at once.
    void setDiscountTime(int percent) { discount = percent; }
    int getDiscountTime() const { return discount; }
    void setDuration(int seconds) { duration = seconds; }
    // The duration less the discount.
    int getContractTime() const;
    // Effective duration + start - now; zero or negative once the time is up. Not clamped.
    int getTimeRemain() const;
    // True once strictly more than the effective duration has passed since the start.
    bool checkFinishContract() const;
    // Moves the start back so that the contract finishes two seconds from now.
    void setFinishContract();

  private:
    long long startTime = 0;
    int duration = 0;
    int discount = 0;
};
