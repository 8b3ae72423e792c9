#pragma once
// Declared for the food tooltip; the weekly feeding event feature builds it.
class VereDazManager {
public:
    static VereDazManager* share();
    int getCombo();
    int getFoodWeight();
    int getIncreasePercent();
};
