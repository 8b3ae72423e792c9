#pragma once
// The farm's opened land, part of the farm-load chain.
#include "Network/ReplyTable.h"

const ReplyTable& expansionReplies();
