/*
 * Reads the header first, then the food and feeding weight.
 */
#include "Game/EventVereDaz/net/ReceiveChangeVereDazFood.h"

#include "Game/EventVereDaz/net/VereDazWire.h"

void ReceiveChangeVereDazFood::readData() {
    parseHeader();
    veredaz::readFood(*this, food, foodWeight);
}
