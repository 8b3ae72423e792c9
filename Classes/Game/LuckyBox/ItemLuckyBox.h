#pragma once
// The lucky box the server offers on the farm on screen; an empty item means no box.
#include <string>

struct ItemLuckyBox {
    std::string item;
    short count = 0;
    bool needRuby = false;
    int rubyPrice = 0;

    void clear() { *this = ItemLuckyBox(); }
    bool hasItem() const { return !item.empty(); }
};
