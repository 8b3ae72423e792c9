#pragma once
// The session's own replies: handshake, login, errors, player information, the account and identity
// pushes, balances, the inventory, the event information and the missing-item buy.
#include "Network/ReplyTable.h"

const ReplyTable& sessionReplies();
