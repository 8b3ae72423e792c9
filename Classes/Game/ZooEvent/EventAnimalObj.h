#pragma once
// An event animal's record: the level it opens at, and what it asks for (one food item and how many).
#include <string>

struct EventAnimalObj {
    std::string animalId;
    int unlockLevel = 1000;
    std::string itemId;
    int count = 0;
};
