#pragma once
// Arithmetic on counts that come from the server. The sum, difference or product is taken in 64 bits,
// where two ints cannot overflow, and brought back into the int range at its nearer end: a reward of
// 2147483647 gold leaves the player at the most an int holds instead of wrapping to a debt.
#include <climits>

namespace sat {

inline int toInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

inline int add(int a, int b) {
    return toInt(static_cast<long long>(a) + b);
}
inline int sub(int a, int b) {
    return toInt(static_cast<long long>(a) - b);
}
inline int mul(int a, int b) {
    return toInt(static_cast<long long>(a) * b);
}
inline int neg(int a) {
    return toInt(-static_cast<long long>(a));
}

// a += b, saturated.
inline void addTo(int& a, int b) {
    a = add(a, b);
}

// A time of the game clock from the server (whole seconds, in 64 bits) brought within +-2^62, where
// its sum or difference with the clock, another such time or an int duration cannot overflow.
inline long long boundTime(long long t) {
    constexpr long long kLimit = 1LL << 62;
    return t > kLimit ? kLimit : t < -kLimit ? -kLimit : t;
}

}  // namespace sat
