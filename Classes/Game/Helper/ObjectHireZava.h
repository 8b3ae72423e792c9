#pragma once
// One hire offer of the helper: its ruby price before the discount, the hire length and its slot.
#include <climits>

#include "Utility/Saturating.h"

struct ObjectHireZava {
    int priceRuby = 0;
    int hours = 0;
    int discount = 0;
    short index = 0;

    // An offer the player can take: a price of no fewer than 0 rubies, at least an hour whose seconds
    // an int holds, and a discount of 0 to 100 percent. The server's values are not trusted; an offer
    // out of that sense is neither drawn nor hired.
    bool isSound() const {
        return priceRuby >= 0 && hours >= 1 && hours <= INT_MAX / 3600 && discount >= 0 && discount <= 100;
    }
    // The discounted price, whole rubies truncated toward zero, and never below 1; the product is taken
    // in 64 bits, where a price times a percent cannot overflow.
    int getPriceHire() const {
        const long long off = static_cast<long long>(priceRuby) * discount / 100;
        const int price = sat::toInt(priceRuby - off);
        return price < 1 ? 1 : price;
    }
    int getTimeSecondService() const { return sat::mul(hours, 3600); }
};
