#pragma once
// One layer of the map decor file: its items in file order (owned by the loader).
#include <string>
#include <vector>

#include "Game/MapItem.h"

struct LayerProperty {
    std::vector<MapItem*> items;
    std::string name;
    bool flag = false;
};
