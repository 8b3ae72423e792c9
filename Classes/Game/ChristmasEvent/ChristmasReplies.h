#pragma once
// The replies of the Christmas reindeer event: its state, the player's score, the foods, the food pick,
// the feeding, the gift bags and the ranking.
#include "Network/ReplyTable.h"

const ReplyTable& christmasReplies();
