#pragma once
// The replies of the notices: their list, a content and a notice's gift.
#include "Network/ReplyTable.h"

const ReplyTable& noticeReplies();
