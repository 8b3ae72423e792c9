/*
 * Reads the header first, then the notice's index, in wire order.
 */
#include "Game/Notice/net/CmdReceiveGetGiftNotice.h"

void CmdReceiveGetGiftNotice::readData() {
    parseHeader();
    index = getInt();
}
