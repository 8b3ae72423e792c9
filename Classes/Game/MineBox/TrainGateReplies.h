#pragma once
// The train gate's unlock and built-done answers.
#include "Network/ReplyTable.h"

const ReplyTable& trainGateReplies();
