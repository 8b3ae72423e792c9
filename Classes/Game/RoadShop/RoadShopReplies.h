#pragma once
// The replies of the road-side shops and of the shop lock.
#include "Network/ReplyTable.h"

const ReplyTable& roadShopReplies();
