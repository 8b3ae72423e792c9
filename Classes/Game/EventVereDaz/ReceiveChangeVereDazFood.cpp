/*
 * Reads the header first, then the food and its weight.
 */
#include "Game/EventVereDaz/ReceiveChangeVereDazFood.h"

#include "Game/EventVereDaz/VereDazWire.h"

void ReceiveChangeVereDazFood::readData() {
    parseHeader();
    veredaz::readFood(*this, food, foodWeight);
}
