/*
 * Any non-zero byte after the header counts as finished.
 */
#include "Game/Tutorial/ReceiveGetTutFinish.h"

void ReceiveGetTutFinish::readData() {
    parseHeader();
    finished = getByte() != 0;
}
