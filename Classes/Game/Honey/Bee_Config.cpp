/*
 * Prices a bee by tree level; with keys 1 to 3, level 5 pays the price under 3.
 */
#include "Game/Honey/Bee_Config.h"

int Bee_Config::getPrice(int lev) const {
    auto it = price.find(lev);
    if (it != price.end()) return it->second;
    it = price.find(static_cast<int>(price.size()));
    return it == price.end() ? 0 : it->second;
}
