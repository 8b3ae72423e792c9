#include "Game/EditMap.h"

void EditMap::start() {}

std::vector<EditMapItem> EditMap::getItemList() const {
    return {};
}

void EditMap::clearBuffer() {}
