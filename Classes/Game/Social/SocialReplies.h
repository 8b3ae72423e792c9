#pragma once
// The replies of the linked social accounts: their friends, and the link of an account set.
#include "Network/ReplyTable.h"

const ReplyTable& socialReplies();
