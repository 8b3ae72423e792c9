#pragma once
// One decoration or fence kind: its row of the decoration or fence table and the player's counts of it
// (in the decoration store, and standing on the farm being shown).
#include <string>

#include "Utility/Saturating.h"

struct DecoData {
    int width = 0;
    int height = 0;
    int gold = 0;
    int ruby = 0;
    int ticketBlue = 0;
    int ticketGreen = 0;
    int ticketPurple = 0;
    int ticketOrange = 0;
    int ticketAnimal1 = 0;
    int ticketAnimal2 = 0;
    // Gold added to the price for every one of the kind already owned.
    int priceIncrease = 0;
    int level = 0;
    bool canMoveIn = false;
    // The shop icon file; empty when the icon falls back to the map picture.
    std::string iconShop;
    bool isFence = false;
    bool useAnimation = false;
    int countInStore = 0;
    int countOnMap = 0;
    int priority = 0;
    bool onShop = true;
    bool isFloor = false;

    // One more on the map; a decoration the player placed is taken from the store when it holds one.
    void addToMap(bool fromServer);
    void addToStore(int n) { sat::addTo(countInStore, n); }
    // One from the map back into the store; nothing when none is counted on the map.
    void store();
    void clear() { countInStore = countOnMap = 0; }
};
