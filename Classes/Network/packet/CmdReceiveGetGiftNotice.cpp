/*
 * Reads the reply header, then one int as the index.
 */
#include "Network/packet/CmdReceiveGetGiftNotice.h"

void CmdReceiveGetGiftNotice::readData() {
    parseHeader();
    index = getInt();
}
