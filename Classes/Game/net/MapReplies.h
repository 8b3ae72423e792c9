#pragma once
// The replies of the farm map itself: an object placed, an item dropped, and the map's items in
// the farm-load chain.
#include "Network/ReplyTable.h"

const ReplyTable& mapReplies();
