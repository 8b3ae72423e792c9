/*
 * Reads the header, then one byte, non-zero when finished.
 */
#include "Network/packet/ReceiveGetTutFinish.h"

void ReceiveGetTutFinish::readData() {
    parseHeader();
    finished = getByte() != 0;
}
