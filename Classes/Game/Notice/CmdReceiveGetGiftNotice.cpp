/*
 * Reads the header first, then one int kept as the index.
 */
#include "Game/Notice/CmdReceiveGetGiftNotice.h"

void CmdReceiveGetGiftNotice::readData() {
    parseHeader();
    index = getInt();
}
