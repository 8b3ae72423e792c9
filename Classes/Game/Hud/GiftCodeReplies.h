#pragma once
// The answer to a gift code the player typed.
#include "Network/ReplyTable.h"

const ReplyTable& giftCodeReplies();
