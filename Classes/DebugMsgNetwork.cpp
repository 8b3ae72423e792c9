/*
 * Defines the shared pointer; it starts as null, with no object behind it.
 */
#include "DebugMsgNetwork.h"

DebugMsgNetwork* debugMsgNetwork = nullptr;
