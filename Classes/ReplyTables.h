#pragma once
// The composition root of the replies: every table the game reads, the session's own and each
// feature's, listed once (ReplyTables.cpp). The dispatcher is handed it at start-up
// (GameClientListener::hooks.tables, set by Game::wireLowerLayers).
#include <vector>

#include "Network/ReplyTable.h"

std::vector<const ReplyTable*> replyTables();
