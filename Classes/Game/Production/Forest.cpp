#include "Game/Production/Forest.h"

Forest* Forest::create(int typeCode, const std::string& typeId) {
    auto* item = new Forest();
    item->init(typeCode, typeId);
    return item;
}

void Forest::idle() {}
