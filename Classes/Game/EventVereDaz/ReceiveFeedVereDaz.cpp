/*
 * Reads the goat's weight before the food, as sent.
 */
#include "Game/EventVereDaz/ReceiveFeedVereDaz.h"

#include "Game/EventVereDaz/VereDazWire.h"

void ReceiveFeedVereDaz::readData() {
    parseHeader();
    weight = getInt();
    veredaz::readFood(*this, food, foodWeight);
}
