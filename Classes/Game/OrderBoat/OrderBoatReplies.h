#pragma once
// The replies of the order boat and its dock.
#include "Network/ReplyTable.h"

const ReplyTable& orderBoatReplies();
