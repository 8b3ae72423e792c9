#pragma once
// The shop-facing settings of one decoration kind.
#include <string>

struct DecoData {
    int gold = 0;
    int ruby = 0;
    int ticketBlue = 0;
    int ticketGreen = 0;
    int ticketPurple = 0;
    int ticketOrange = 0;
    int ticketAnimal1 = 0;
    int ticketAnimal2 = 0;
    int level = 0;
    int priority = 0;
    // The shop icon file; empty when the decoration has none.
    std::string iconShop;
};
