#pragma once
// One shop catalogue entry: what is bought, its prices, from which level and how many may be owned.
#include <map>
#include <string>

struct itemShop {
    std::string id;
    int type = 0;
    std::string name;
    std::string icon;
    std::string detail;
    int max = 0;
    int price = 0;
    int level = 0;
    int ruby = 0;
    int priority = 0;
    std::map<std::string, int> tickets;
    std::map<std::string, int> animalTickets;

    bool needAnimalTicket() const {
        for (const auto& entry : animalTickets) {
            if (entry.second > 0) return true;
        }
        return false;
    }
};
