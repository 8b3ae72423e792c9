#pragma once
// The replies of the newspaper: its listings, its offers and the purchase of an offer.
#include "Network/ReplyTable.h"

const ReplyTable& newspaperReplies();
