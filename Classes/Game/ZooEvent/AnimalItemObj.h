#pragma once
// A shop item of the animal shop and its prices in animal tickets (ticket id -> price).
#include <map>
#include <string>

struct AnimalItemObj {
    std::string itemId;
    std::map<std::string, int> ticketPrices;
};
