/*
 * Reads the candy only on success; a refusal leaves it as it was, 0 in a new reply.
 */
#include "Game/ChristmasEvent/net/ReceiveNoelFeedItemResult.h"

void ReceiveNoelFeedItemResult::readData() {
    parseHeader();
    if (getErrorCode() != 0) return;
    candy = getInt();
}
