#pragma once
// Frame times are decimal seconds summed in binary: twelve steps of 0.025 s must reach 0.3 s.

namespace eng {

constexpr double kTimeSlack = 1e-5;

inline bool reachedDuration(double elapsed, double duration) {
    return elapsed + kTimeSlack >= duration;
}

}  // namespace eng
