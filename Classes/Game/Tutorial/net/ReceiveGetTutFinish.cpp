/*
 * Reads the header first, then the single flag byte after it.
 */
#include "Game/Tutorial/net/ReceiveGetTutFinish.h"

void ReceiveGetTutFinish::readData() {
    parseHeader();
    finished = getByte() != 0;
}
