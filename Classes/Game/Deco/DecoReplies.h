#pragma once
// The replies of the decorations (their data, their dynamic data, a collected reward), of the
// storage buildings' positions and of the farm's mine building.
#include "Network/ReplyTable.h"

const ReplyTable& decoReplies();
