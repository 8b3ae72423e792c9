#pragma once
// The replies of the lucky-money event: the draw, the purchase of an event item, the exchange for an
// envelope and the player's event stock.
#include "Network/ReplyTable.h"

const ReplyTable& luckyMoneyReplies();
