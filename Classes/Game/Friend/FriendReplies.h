#pragma once
// The friend lists: the players and the neighbours shown on the friend bar.
#include "Network/ReplyTable.h"

const ReplyTable& friendReplies();
