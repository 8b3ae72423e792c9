#pragma once
// One animal-ticket kind: its numeric id, item id (`name`), picture and prices.
#include <string>

struct ItemAnimalTicket {
    int id = 0;
    std::string imageName;
    std::string name;
    int rubyPrice = 0;
    int exp = 0;
};
