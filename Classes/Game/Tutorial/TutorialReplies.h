#pragma once
// The tutorial steps the server keeps as finished.
#include "Network/ReplyTable.h"

const ReplyTable& tutorialReplies();
