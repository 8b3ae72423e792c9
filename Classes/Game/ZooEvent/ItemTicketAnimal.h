#pragma once
// One ticket button of the zoo key panel: its id, picture, item id and the count shown.
#include <string>

struct ItemTicketAnimal {
    int id = 0;
    std::string imageName;
    std::string name;
    int count = 0;
};
