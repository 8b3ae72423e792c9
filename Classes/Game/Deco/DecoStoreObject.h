#pragma once
// A decoration kind in the player's decoration store, as the decorations reply (15001) gives it.
#include <string>

struct DecoStoreObject {
    std::string typeId;
    int count = 0;
};
