/*
 * Reads the new weight, then lets readFood vet the next food.
 */
#include "Game/EventVereDaz/net/ReceiveFeedVereDaz.h"

#include "Game/EventVereDaz/net/VereDazWire.h"

void ReceiveFeedVereDaz::readData() {
    parseHeader();
    weight = getInt();
    veredaz::readFood(*this, food, foodWeight);
}
