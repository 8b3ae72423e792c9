#pragma once
// The replies of the achievements: their progress, a claimed reward and a detail.
#include "Network/ReplyTable.h"

const ReplyTable& achievementReplies();
