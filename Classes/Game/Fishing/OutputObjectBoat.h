#pragma once
// One entry of a boat's catch, as the server names it.
#include <string>

struct OutputObjectBoat {
    std::string itemId;
    int count = 0;
};
