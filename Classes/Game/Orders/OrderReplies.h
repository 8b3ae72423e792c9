#pragma once
// The replies of the orders and the truck the order manager reads.
#include "Network/ReplyTable.h"

const ReplyTable& orderReplies();
