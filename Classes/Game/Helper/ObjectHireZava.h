#pragma once
// One hire offer of the helper: its ruby price before the discount, the hire length and its slot.

struct ObjectHireZava {
    int priceRuby = 0;
    int hours = 0;
    int discount = 0;
    short index = 0;

    // The discounted price, whole rubies truncated toward zero, and never below 1.
    int getPriceHire() const {
        const int price = priceRuby - (priceRuby * discount) / 100;
        return price < 1 ? 1 : price;
    }
    int getTimeSecondService() const { return hours * 3600; }
};
