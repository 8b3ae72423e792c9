#pragma once
// The zoo gate's unlock state.
using StateUnlockModel = int;

namespace ZooState {
constexpr StateUnlockModel kLocked = 1;
constexpr StateUnlockModel kUnlocking = 2;
constexpr StateUnlockModel kUnlocked = 3;
constexpr StateUnlockModel kOpen = 4;
// A state the server sends outside 1-4 is taken as locked.
inline StateUnlockModel fromWire(int value) {
    return value >= kLocked && value <= kOpen ? value : kLocked;
}
}  // namespace ZooState
